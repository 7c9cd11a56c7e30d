#include "avvio.h"

#include <QApplication>

#include "common/argomenti.h"
#include "common/ui/carattere_programma.h"
#include "common/ui/message_box.h"
#include "zub/frame/ui/form1.h"

int EseguiZub(const VersioneZub& versione) {
    ImpostaCarattereProgramma();
    InstallaPresentatoreMessaggi();
    Form1 form(versione, RigaComandoDaArgomenti(QCoreApplication::arguments()));
    if (form.Load() == EsitoAvvio::Terminato) return 0;
    form.show();
    return QApplication::exec();
}
