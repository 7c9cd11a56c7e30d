#include <QCoreApplication>

#include "avviso_errore.h"
#include "common/argomenti.h"
#include "common/program_folder.h"
#include "decoder_run.h"
#include "testo_evento.h"

int main(int argc, char* argv[]) {
    // Core only: the widgets come with the box, and only a failing run shows it.
    QCoreApplication app(argc, argv);
    const StatoRolt stato = ParametriRigaComando(RigaComandoDaArgv(argc, argv));
    TestiLingua testi(kMessaggiRolt);
    if (const auto errore = Form1_Load(stato, CartellaProgramma(), testi)) {
        Mostra_Errore(stato.CodiceLingua, *errore);
        return 1;
    }
    return 0;
}
