#include "mng_zub/ui/esegui_mng_zub.h"

#include <QApplication>

#include "common/argomenti.h"
#include "common/program_folder.h"
#include "common/ui/carattere_programma.h"
#include "common/ui/message_box.h"
#include "mng_zub/istanza_mng_zub.h"
#include "mng_zub/ui/frm_archivio.h"

int EseguiMngZub(int argc, char** argv, int major, int minor, int revisione) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("mng_zub"));
    ImpostaCarattereProgramma();
    InstallaPresentatoreMessaggi();
    IstanzaMngZub istanza(CartellaProgramma());
    frmArchivio form;
    if (!form.Form_Load(RigaComandoDaArgv(argc, argv), major, minor, revisione, istanza)) return 0;
    form.show();
    return app.exec();
}
