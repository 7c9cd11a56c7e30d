// The exit question and the shut-down of zub.
#include <QCloseEvent>

#include "common/ui/message_box.h"
#include "zub/frame/avvio_attesa.h"
#include "zub/frame/avvio_manager.h"
#include "zub/frame/cliente_carica.h"
#include "zub/frame/messaggi_cliente.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/zub_timer.h"

namespace {
void Traccia(const QString& testo) { ZUB_TRACE(QStringLiteral(" >> Form1.Unload : ") + testo); }
}  // namespace

void Form1::closeEvent(QCloseEvent* evento) {
    // A second close while the shut-down waits for the logout changes nothing.
    if (chiusuraInCorso_ || chiuso_) {
        evento->ignore();
        return;
    }
    chiusuraInCorso_ = true;
    const bool chiudi = Form1_QueryUnload() && Form1_Unload();
    chiusuraInCorso_ = false;
    if (!chiudi) {
        evento->ignore();
        return;
    }
    chiuso_ = true;
    evento->accept();
    // Every other window goes with the main one.
    EsciDalCiclo();
}

bool Form1::Form1_QueryUnload() {
    return MostraMessaggio(this, QMessageBox::NoIcon, QStringLiteral("Zub"), Msg(278),
                           QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool Form1::Form1_Unload() {
    if (Zub().ModoManager) EliminaStatoManager(Zub().NumCliente);
    if (Link().Stato().AttesaLOGOUT) {
        Traccia(QStringLiteral("logout in corso"));
        MostraMessaggio(this, QMessageBox::Information, QStringLiteral("Zub"), Msg(231));
        RiprendiDopoChiusuraAnnullata();
        return false;
    }
    if (barra_->SSCommandAbilitato(2)) {
        const auto risposta = MostraMessaggio(this, QMessageBox::Question, QStringLiteral("Zub"), Msg(102),
                                              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        if (risposta == QMessageBox::Cancel) {
            // The installer's changes stay, and so does the program.
            Traccia(QStringLiteral("chiusura annullata"));
            RiprendiDopoChiusuraAnnullata();
            return false;
        }
        if (risposta == QMessageBox::Yes) {
            const EsitoSalvataggio esito = Salva_Cliente(*this);
            if (!esito.ok) {
                // Never lose the changes silently: the program stays, ready to save again.
                Traccia(QStringLiteral("salvataggio non riuscito: ") + esito.errore);
                MostraMessaggio(this, QMessageBox::Critical, QStringLiteral("Zub"),
                                Msg(kMsgSalvataggioNonRiuscito) + u'\n' + esito.errore);
                barra_->AbilitaSSCommand(2, true);
                RiprendiDopoChiusuraAnnullata();
                return false;
            }
            barra_->AbilitaSSCommand(2, false);
        }
    }
    // The handler itself: a locked console has disabled the button, and the logout must still go out.
    if (Link().Stato().Dlogin == OKTAR_SET) SSCommand_Click(4);
    if (Link().Stato().AttesaLOGOUT) {
        MostraMessaggio(this, QMessageBox::Information, QStringLiteral("Zub"), Msg(231));
        do {
            AttesaConEventi(500);
        } while (Link().Stato().AttesaLOGOUT);
    }
    Traccia(QStringLiteral("fine"));
    return true;
}

// The status file was deleted by the shut-down: the manager gets it back.
void Form1::RiprendiDopoChiusuraAnnullata() {
    if (Zub().ModoManager && ClienteStato().ClienteCaricato) TmrDatiManager->setEnabled(true);
}
