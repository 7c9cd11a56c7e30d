// The tool buttons of the command bar: configuration panel, save, report,
// camera files and event memory.
#include <QLabel>
#include <QPushButton>

#include "common/ui/message_box.h"
#include "zub/frame/cliente_carica.h"
#include "zub/frame/messaggi_cliente.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form1_colori.h"

void Form1::SSCommand_Strumento(int Index) {
    switch (Index) {
        case 1:
            SSCommand[0]->setEnabled(false);
            SSPnConfig->show();
            for (QLabel* pagina : {SSPnMappe, SSPnStatoSettori, SSPnUscite}) pagina->hide();
            for (int i : {1, 3, 5, 6}) SSCommand[i]->setEnabled(false);
            for (QPushButton* tab : {CMDMappe, CMDSettori, CMDUscite}) tab->setEnabled(false);
            for (QPushButton* b : SSCmdConfig) b->hide();
            for (int i : {0, 1, 2, 3, 13}) SSCmdConfig[i]->show();
            PannelloConfigAperto = true;
            break;
        case 2: {
            if (MostraMessaggio(this, QMessageBox::Question, QStringLiteral("Zub"), Msg(102),
                                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel) != QMessageBox::Yes)
                break;
            const EsitoSalvataggio esito = Salva_Cliente(*this);
            if (!esito.ok) {
                // Never silent, whatever the options: the changes are still only in memory.
                MostraMessaggio(this, QMessageBox::Critical, QStringLiteral("Zub"),
                                Msg(kMsgSalvataggioNonRiuscito) + u'\n' + esito.errore);
                break;
            }
            SSCommand[2]->setEnabled(false);
            break;
        }
        case 5:
        case 6:
            // The camera-file and event-memory windows come with the operator console.
            ColoreFacciaPulsante(SSCommand[5]);
            break;
        default:
            // 3: the Report window comes with the operator console.
            break;
    }
}
