// The maps tab and the configuration panel's window-size and close buttons.
#include <QLabel>
#include <QPushButton>

#include "common/ui/message_box.h"
#include "zub/frame/avvio_stato.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form1_colori.h"

void Form1::CMDMappe_Click() {
    ImpostaColoreSfondo(CMDMappe, ColoreVB(kColoreTabAttivo));
    ColoreFacciaPulsante(CMDSettori);
    ColoreFacciaPulsante(CMDUscite);
    SSPnMappe->show();
    SSPnStatoSettori->hide();
    SSPnUscite->hide();
    SSPnInfo->hide();
    const std::uint8_t numMappe = Cliente().MappaCliente.NumMappe;
    RidisegnoPanelloMappe(numMappe, false);
}

void Form1::SSCmdConfig_Click(int Index) {
    if (Index == 3) {
        const auto risposta = MostraMessaggio(this, QMessageBox::NoIcon, Msg(275), Msg(276),
                                              QMessageBox::Yes | QMessageBox::No);
        if (risposta == QMessageBox::Yes) {
            if (!PannelloConfigAperto) return;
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
        PannelloConfigAperto = false;
        if (ConfigurazioneModificata) {
            SSCommand[2]->setEnabled(true);
            SSCommand[0]->setEnabled(true);
        } else if (ClienteStato().ClienteCaricato) {
            SSCommand[2]->setEnabled(false);
            SSCommand[0]->setEnabled(true);
        }
        ModalitaPosizionamento = false;
        SSPnConfig->hide();
        SSPnMappe->show();
        for (QWidget* w : {static_cast<QWidget*>(SSCommand[1]), static_cast<QWidget*>(SSCommand[3]),
                           static_cast<QWidget*>(SSCommand[5]), static_cast<QWidget*>(SSCommand[6]),
                           static_cast<QWidget*>(CMDMappe), static_cast<QWidget*>(CMDSettori),
                           static_cast<QWidget*>(CMDUscite)})
            w->setEnabled(true);
        CMDMappe->click();
    }
    // The editors behind buttons 0 to 2 come with the configuration editors.
}
