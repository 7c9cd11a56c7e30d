// tmrCMD builds the request in the mailbox, tmrSend frames and writes it.
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/pacchetto.h"
#include "zub/link/percorsi_classici.h"
#include "zub/link/richieste.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/traccia_inviati.h"
#include "zub/link/trasporto_link.h"
#include "zub/link/vista_link.h"

namespace {
QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), static_cast<qsizetype>(v.size()));
}
}  // namespace

void Collegamento::tmrCMD_Timer() {
    timer_.tmrCMD->setEnabled(false);
    timer_.tmrCMD->setInterval(1);
    const Dati_Cliente& m = Cliente().MappaCliente;
    if (casella_.comandoTP != TP_CMD_NOACTION) {
        ContestoRichiesta contesto;
        contesto.TipoLink = m.TipoLink;
        contesto.CodiceConnessione = m.CodiceConnessione;
        contesto.SettoriAssociati = m.SettoriAssociati;
        contesto.tabelle = &tabelle_;
        Costruisci_Richiesta(casella_, contesto, stato_.NumeroSessione);
        if (m.TipoLink == Protocollo_X)
            ZUB_TRACE(QStringLiteral(" >> tmrCMD : comandoTP - ") + Nome_comandoTP(casella_.comandoTP) +
                      u' ');
    }
    timer_.tmrSend->setEnabled(true);
}

void Collegamento::tmrSend_Timer() {
    timer_.tmrSend->setEnabled(false);
    if (casella_.lung_tx == 0) {
        ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer : Uscita per lunghezza lung_tx=0 "));
        return;
    }
    const std::vector<uint8_t> txmsg = Componi_Pacchetto(casella_);
    const auto traccia = [&txmsg] {
        ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer - Dato inviato : ") + BytesTracciaInviati(txmsg));
    };

    if (Cliente().MappaCliente.TipoLink != Protocollo_X) {
        // --- classic family: its session writes the frame ---
        if (classico_) classico_->tmrSend(*this, txmsg);
        casella_.lung_tx = 0;
        traccia();
        casella_.comandoTP = TP_CMD_NOACTION;
        ZUB_TRACE(QStringLiteral(" >> tmrSend : USCITA timer "));
        return;
    }

    if (stato_.RicezioneInCorso) {
        ZUB_TRACE(QStringLiteral(" >> tmrSend_Timer : repeatTX "));
    } else {
        if (casella_.comandoTP == TP_CMD_MEM) {
            timer_.TmrScheduleX->setEnabled(false);
            Attendi(1500);
        }
        Trasporto().Scrivi(Bytes(txmsg));
        casella_.lung_tx = 0;
        traccia();
    }

    if (stato_.EseguitoComandoManuale && !stato_.RichiestaStatoInviata) {
        vista_.messaggi.ImpostaTestoMessaggio(MessaggioConSpazi(123));
        vista_.messaggi.VisibileImgAttesa(true);
        timer_.TmrScheduleX->setInterval(1);
        timer_.TmrScheduleX->setEnabled(true);
    }
    if (casella_.comandoTP == TP_CMD_LOGOUT) {
        ZUB_TRACE(QStringLiteral(" >> tmrSend : comandoTP = TP_CMD_LOGOUT "));
        stato_.Dlogin = OKTAR_RST;
        timer_.tmrCMD->setEnabled(false);
        timer_.tmrSend->setEnabled(false);
        ricezione_.reset();
        mappa_->AzzeraZonaApertaConSettoreAcceso();
        casella_.lung_tx = 0;
        Attendi(1000);
        stato_.ContatoreInfoLogout = 5;
        stato_.AttesaLOGOUT = true;
    }
    if (!stato_.EseguitoComandoManuale) casella_.comandoTP = TP_CMD_NOACTION;
    ZUB_TRACE(QStringLiteral(" >> tmrSend : USCITA timer "));
}
