// The protocol X poll step TmrScheduleX: the next status request of the cycle,
// the follow-up request of a pending command, or the logout step.
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/sessione_x.h"
#include "zub/link/trasporto_link.h"
#include "zub/link/vista_link.h"

namespace {

constexpr int kAttesaMassimaConferma = 250;  // poll ticks before the count starts again

QString NomeAsk(uint8_t ask) {
    switch (ask) {
        case TP_ASK_STATO_ZONE:
            return QStringLiteral("ZONE");
        case TP_ASK_STATO_ZONE_ADD:
            return QStringLiteral("ZONE ADD");
        case TP_ASK_STATO_SETT:
            return QStringLiteral("SETTORI");
        case TP_ASK_USCITA_OC:
            return QStringLiteral("USCITE");
        default:
            return QStringLiteral("SYSTEM");
    }
}

}  // namespace

void SessioneX::TmrScheduleX_Timer() {
    ZubTimer* schedule = timer_.TmrScheduleX;
    schedule->setEnabled(false);
    schedule->setInterval(1);
    const int attesa = link_.Trasporto().Tempi().attesaPassoPoll;
    if (attesa > 0) link_.Attendi(attesa);

    if (stato_.Dlogin == OKTAR_SET) {
        if (stato_.EseguitoComandoManuale || stato_.AggiornamentoImmagine) {
            if (stato_.AttesaRispostaComandoManuale > kAttesaMassimaConferma) {
                ZUB_TRACE(QStringLiteral(
                    " >> TmrScheduleX_Timer : EseguitoComandoManuale > Forzato azzeramento "
                    "AttesaRispostaComandoManuale perchè il valore del contatore è superiore a 250"));
                stato_.ArrivataRispostaComandoManuale = false;
                stato_.AttesaRispostaComandoManuale = 0;
            } else {
                ++stato_.AttesaRispostaComandoManuale;
                if (!timer_.tmrCMD->isEnabled()) {
                    switch (casella_.comandoTPX) {
                        case TP_CMD_ESCLS:
                            casella_.comandoTP = TP_ASK_STATO_ZONE;
                            break;
                        case TP_CMD_ACCEN:
                            casella_.comandoTP = TP_ASK_STATO_SETT;
                            break;
                        case TP_CMD_USCOC:
                            casella_.comandoTP = TP_ASK_USCITA_OC;
                            break;
                        case TP_CMD_MEM:
                            // The poll pauses while the event memory is read.
                            schedule->setEnabled(false);
                            return;
                        default:
                            return;
                    }
                }
                stato_.RichiestaStatoInviata = true;
            }
            timer_.tmrCMD->setInterval(1);
            timer_.tmrCMD->setEnabled(true);
        } else {
            if (stato_.InizioSchedulazioneASK) {
                stato_.ProssimaASK = TP_ASK_STATO_ZONE;
                stato_.InizioSchedulazioneASK = false;
                stato_.AttivaSchedulazioneASK = true;
                stato_.FineSchedulazioneASK = false;
            }
            const uint8_t passo = stato_.ProssimaASK;
            casella_.comandoTP = passo;
            ZUB_TRACE(QStringLiteral(" >> TmrScheduleX_Timer : Invio ASK_STATO - ") + NomeAsk(passo) + u' ');
            switch (passo) {
                case TP_ASK_STATO_ZONE:
                    stato_.ProssimaASK =
                        link_.Versione().Ask_Byte_Zone_ADD ? TP_ASK_STATO_ZONE_ADD : TP_ASK_STATO_SETT;
                    break;
                case TP_ASK_STATO_ZONE_ADD:
                    stato_.ProssimaASK = TP_ASK_STATO_SETT;
                    break;
                case TP_ASK_STATO_SETT:
                    stato_.ProssimaASK = TP_ASK_USCITA_OC;
                    break;
                case TP_ASK_USCITA_OC:
                    stato_.ProssimaASK = TP_ASK_SYSTEM;
                    break;
                default:
                    stato_.AttivaSchedulazioneASK = false;
                    stato_.FineSchedulazioneASK = true;
                    stato_.ContatoreAttesaScheduleX = 0;
                    break;
            }
            timer_.tmrCMD->setInterval(1);
            timer_.tmrCMD->setEnabled(true);
        }
    }
    if (stato_.Dlogin == OKTAR_RST && stato_.AttesaLOGOUT) link_.PassoLogout();
}
