// The three tabs of the left column, the info panel's right click and the
// configuration panel's window-size and close buttons.
#include "common/ui/message_box.h"
#include "zub/frame/avvio_stato.h"
#include "zub/frame/layout_settori.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/editore_provvisorio.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form1_form2.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/pagina_settori.h"
#include "zub/frame/ui/pannello_configurazione.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/stato_sistema_x.h"
#include "zub/maps/catena_mappe.h"

void Form1::CMDMappe_Click() {
    mappe_->SchedaMappeAttiva();
    info_->hide();
    const std::uint8_t numMappe = Cliente().MappaCliente.NumMappe;
    RidisegnoPanelloMappe(numMappe, false);
}

void Form1::CMDSettori_Click() {
    ZUB_TRACE(QStringLiteral(" >> CMDSettori_Click : INIZIO "));
    const Dati_Cliente& m = Cliente().MappaCliente;
    const bool x = m.TipoLink == Protocollo_X;
    mappe_->SchedaSettoriAttiva(x);
    if (x) {
        info_->hide();
        mappe_->Settori().Disponi(CalcolaPannelloSettori(ClienteStato(), m));
    } else {
        info_->show();
        info_->MostraRigheSettori(CalcolaRigheSettoriClassici(m));
    }
    ZUB_TRACE(QStringLiteral(" >> CMDSettori_Click : FINE "));
}

void Form1::Cmdrefresh_Click() {
    Link().Stato().AttivaClearScreen = true;
    ZubTimer* timer3 = ServiziMappe().Catena().Timer3.get();
    timer3->setInterval(1);
    timer3->setEnabled(true);
}

void Form1::CMDUscite_Click() {
    mappe_->SchedaUsciteAttiva(Cliente().MappaCliente.NumRele);
    info_->hide();
}

void Form1::SSPnInfoA_ClickDestro() {
    for (DatiPeriferica& p : Link().Sistema().StatoPeriferica)
        for (int u = 0; u <= DatiPeriferica::kUnita; ++u) p.stato_ATTENZIONE_STRINGA[u].clear();
}

void Form1::SSCmdConfig_Click(int Index) {
    if (Index == 2) {
        config_->AbilitaComandi(false, Index);
        auto* contesto = findChild<ContestoForm2Finestra*>();
        if (!contesto) contesto = new ContestoForm2Finestra(*this);
        contesto->Apri();
        return;
    }
    if (Index >= 0 && Index <= 2) {
        config_->AbilitaComandi(false, Index);
        // A second press brings the loaded editor back.
        if (!editori_[std::size_t(Index)]) {
            static const char* const nomi[] = {"Form2a", "Form2b", "Form2"};
            static const int titoli[] = {50, 107, 237};
            editori_[std::size_t(Index)] = new EditoreProvvisorio(
                QLatin1String(nomi[Index]), Msg(titoli[Index]),
                [this, Index](bool memorizzato) { EditoreChiuso(Index, memorizzato); }, this);
            ModalitaPosizionamento = true;
        }
        QWidget* editore = editori_[std::size_t(Index)];
        editore->show();
        editore->raise();
        editore->activateWindow();
        return;
    }
    if (Index == 3) {
        const auto risposta = MostraMessaggio(this, QMessageBox::NoIcon, Msg(275), Msg(276),
                                              QMessageBox::Yes | QMessageBox::No);
        if (risposta == QMessageBox::Yes) {
            if (!PannelloConfigAperto()) return;
            ConfigurazioneModificata = true;
            activateWindow();
            setFocus();
            ClienteStato().RisoluzioneVideo = QStringLiteral("Ris_Resize");
            Imposta_Risoluzione();
            Avvio().DimensioniFinestraAltezza = AltezzaTwips();
            Avvio().DimensioniFinestraLarghezza = LarghezzaTwips();
        } else {
            // Puts back the size of a stored resolution.
            Imposta_Risoluzione();
        }
        return;
    }
    if (Index == 13) {
        config_->ImpostaAperto(false);
        const auto pulsantiMappe = [this](const QColor& colore) {
            const Dati_Cliente& m = Cliente().MappaCliente;
            mappe_->MostraPaginaMappe();
            for (int i = 0; i < m.NumMappe && i < kMaxMappe; ++i) {
                if (m.Mappe[i + 1].NomeFile.isEmpty()) continue;
                mappe_->VisibileCmdMappa(i, true);
                mappe_->ColoreTestoCmdMappa(i, colore);
            }
        };
        if (ConfigurazioneModificata) {
            barra_->AbilitaSSCommand(2, true);
            barra_->AbilitaSSCommand(0, true);
            pulsantiMappe(QColor(0, 128, 128));
        } else if (ClienteStato().ClienteCaricato) {
            barra_->AbilitaSSCommand(2, false);
            barra_->AbilitaSSCommand(0, true);
            pulsantiMappe(QColor(0, 128, 128));
            mappe_->ColoreTestoCmdMappa(0, QColor(255, 0, 0));
            ClienteStato().NumMappaAttiva = 1;
        }
        ModalitaPosizionamento = false;
        config_->hide();
        mappe_->MostraPaginaMappe();
        for (int i : {1, 3, 5, 6}) barra_->AbilitaSSCommand(i, true);
        mappe_->AbilitaSchede(true);
        mappe_->PremiCMDMappe();
    }
}

// No leaves the flag as an earlier Yes set it: changes already stored stay
// to be saved.
void Form1::EditoreChiuso(int Index, bool memorizzato) {
    if (memorizzato) ConfigurazioneModificata = true;
    config_->AbilitaComandi(true);
    activateWindow();
    if (Index == 2) {
        barra_->AbilitaSSCommand(1, true);
        ModalitaPosizionamento = false;
    }
    if (Index == 1 || Index == 2) mappe_->PremiCmdMappa(0);
}
