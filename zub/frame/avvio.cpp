#include "avvio.h"

#include <QApplication>

#include "common/argomenti.h"
#include "zub/frame/form1.h"

int EseguiZub(const VersioneZub& versione) {
    Form1 form(versione, RigaComandoDaArgomenti(QCoreApplication::arguments()));
    if (form.Load() == EsitoAvvio::Terminato) return 0;
    form.show();
    return QApplication::exec();
}
