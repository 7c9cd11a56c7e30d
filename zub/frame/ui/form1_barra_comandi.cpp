// The tool buttons of the command bar: configuration panel, save, report,
// camera files and event memory, and the memory window that a memory read shows.
#include "common/ui/message_box.h"
#include "zub/console/ui/form5.h"
#include "zub/console/ui/form6.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_carica.h"
#include "zub/frame/messaggi_cliente.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/apri_cartella.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form_helpers.h"
#include "zub/frame/ui/pannello_configurazione.h"

namespace {

void MostraDavanti(QWidget* finestra) {
    finestra->show();
    finestra->raise();
    finestra->activateWindow();
}

}  // namespace

void Form1::Apri_Cartella_Cliente(int Index) {
    const QString cliente = CartellaCliente(Zub().NumCliente);
    if (Index == 3 || Index == 6) ApriCartella(cliente + QStringLiteral("/Report"));
    if (Index == 5) ApriCartella(cliente + QStringLiteral("/Avi"));
}

// After a memory read the link shows it on its own, not above the main window.
void Form1::MostraForm6() {
    if (!form6_) form6_ = new Form6(CartellaCliente(Zub().NumCliente), nullptr);
    MostraDavanti(form6_);
}

void Form1::SSCommand_Strumento(int Index) {
    switch (Index) {
        case 1:
            barra_->AbilitaSSCommand(0, false);
            config_->show();
            mappe_->NascondiPagine();
            for (int i : {1, 3, 5, 6}) barra_->AbilitaSSCommand(i, false);
            mappe_->AbilitaSchede(false);
            config_->MostraComandiAperto();
            config_->ImpostaAperto(true);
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
            barra_->AbilitaSSCommand(2, false);
            break;
        }
        case 5:
            // Red since a timed recording started: seen now.
            barra_->ColoreFacciaSSCommand(5);
            if (!form5_) form5_ = new Form5(CartellaCliente(Zub().NumCliente), Apri_File, this);
            MostraDavanti(form5_);
            break;
        case 6:
            if (!form6_) form6_ = new Form6(CartellaCliente(Zub().NumCliente), this);
            MostraDavanti(form6_);
            break;
        case 3:
            if (Cliente().MappaCliente.VisualizzaLog == 1) MostraReport();
            break;
        default:
            break;
    }
}
