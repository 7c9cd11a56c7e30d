#include "common/argomenti.h"
#include "common/program_folder.h"
#include "decoder_run.h"
#include "rolt/ui/error_box.h"
#include "testo_evento.h"

int main(int argc, char* argv[]) {
    const StatoRolt stato = ParametriRigaComando(RigaComandoDaArgv(argc, argv));
    TestiLingua testi(kMessaggiRolt);
    if (const auto errore = Form1_Load(stato, CartellaProgramma(), testi)) {
        Mostra_Errore(argc, argv, stato.CodiceLingua, *errore);
        return 1;
    }
    return 0;
}
