// The protocol X session: the login sequence and Host_gest_x, which hands each
// reply burst to its parser, ends pending commands and re-arms the poll.
#include "zub/link/sessione_x.h"

#include <QCoreApplication>
#include <span>

#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/contesto_parser_x.h"
#include "zub/link/pacchetto.h"
#include "zub/link/riga_attesa.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/trasporto_link.h"
#include "zub/link/vista_link.h"
#include "zub/link/x_elabora_stati.h"
#include "zub/link/x_elabora_system.h"

namespace {

constexpr int kTracciaMassima = 220;  // longer replies are not traced byte by byte

// The reply holds inmsg(k): a shorter one would be read from the previous message's bytes.
bool Contiene(const MessaggioRx& m, int k) { return m.lun_rx >= k; }

QString NomeRisposta(uint8_t codice) {
    switch (codice) {
        case AGE_LOGIN:
            return QStringLiteral("AGE_LOGIN");
        case AGE_SYSVERSION:
            return QStringLiteral("AGE_SYSVERSION");
        case AGE_ZONE:
            return QStringLiteral("AGE_ZONE");
        case AGE_ZONE_ADD:
            return QStringLiteral("AGE_ZONE_ADD");
        case AGE_SETT:
            return QStringLiteral("AGE_SETT");
        case AGE_OC:
            return QStringLiteral("AGE_OC");
        case AGE_SYSTEM:
            return QStringLiteral("AGE_SYSTEM");
        case AGE_MEM:
            return QStringLiteral("AGE_MEM");
        default:
            return QString::number(codice);
    }
}

}  // namespace

void SessioneX::TmrSendINFO_Timer() {
    if (stato_.ContatoreSendInfo <= 0) {
        timer_.TmrSendINFO->setEnabled(false);
        return;
    }
    --stato_.ContatoreSendInfo;
    casella_.comandoTP = TP_CMD_INFO;
    timer_.tmrCMD->setEnabled(true);
}

void SessioneX::TmrLogin_Timer() {
    timer_.TmrLogin->setEnabled(false);
    if (!stato_.AttesaLOGIN) return;
    ZUB_TRACE(QStringLiteral(" >> TmrLogin_Timer : Login NON EFFETTUATA "));
    vista_.finestra.Messaggio(IconaMessaggio::Avviso, QString(), Msg(268));
    vista_.messaggi.ImpostaTestoMessaggio(QStringLiteral(" "));
    link_.PremutoTastoOFFLine();
}

// While logging in an empty reply answers TP_CMD_INFO: the first leads to the login.
void SessioneX::LoginVuoto() {
    if (!stato_.LoginInviato) {
        stato_.LoginInviato = true;
        casella_.comandoTP = TP_CMD_LOGIN;
        timer_.tmrCMD->setEnabled(true);
        timer_.TmrLogin->setEnabled(true);
        return;
    }
    casella_.comandoTP = TP_CMD_INFO;
    timer_.tmrCMD->setEnabled(true);
    vista_.messaggi.VisibileImgVisMess(false);
    vista_.messaggi.VisibileImgAttesa(true);
    vista_.messaggi.ImpostaTestoMessaggio(RigaAttesa(vista_.messaggi.TestoMessaggio()));
}

void SessioneX::RispostaLogin(const MessaggioRx& m) {
    // A result that nothing waits for is a late reply: it must not bring a session back.
    const int esito = m(10);
    if ((esito == 0 || esito == 3 || esito == 4) && !stato_.AttesaLOGIN) return;
    if (esito == 2 && !stato_.AttesaLOGIN && stato_.Dlogin != OKTAR_SET) return;
    timer_.TmrLogin->setEnabled(false);
    const ImpostazioniLink& cliente = link_.Impostazioni();
    switch (esito) {
        case 0:
            stato_.AggiornamentoImmagine = false;
            stato_.AttesaLOGIN = false;
            vista_.messaggi.VisibileImgInfo(true);
            vista_.messaggi.ImpostaTestoMessaggio(Collegamento::MessaggioConSpazi(134));
            vista_.messaggi.VisibileImgVisMess(false);
            vista_.messaggi.VisibileImgAttesa(false);
            vista_.messaggi.AbilitaTmrVisMes(true);
            stato_.NumeroSessione = m(5);
            stato_.Dlogin = OKTAR_SET;
            link_.Console().AbilitaTimer1sec(true);
            vista_.barra.AbilitaSSCommand(0, false);
            vista_.barra.AbilitaSSCommand(4, true);
            if (cliente.VisualizzaLog != 0) stato_.ReportDaAprire = true;
            link_.Console().TempoBloccoTastiera() = 1;
            if (cliente.BloccoTastieraAttivo == 1) {
                // A count below 1 (a damaged file) is no operator, as for the classic login and the unlock.
                if (cliente.NumCodiciOperatore < 1)
                    link_.Console().TmrBloccoTastiera().setEnabled(true);
                else
                    link_.Console().cmdBlocco_Click();
            }
            link_.Mappa().SequenzaAutomatica(cliente.TempoSeqAuto);
            casella_.comandoTP = TP_ASK_SYSVERSION;
            timer_.tmrCMD->setEnabled(true);
            // Logged in means watched: a version reply that never comes ends the session too.
            stato_.AttesaSYSVERSION = true;
            stato_.ContatoreConnessione = kAvvioConnessione;
            timer_.tmrConn->setEnabled(true);
            stato_.Aggiorna_Mappa = true;
            break;
        case 1:
            if (!stato_.AttesaLOGIN || stato_.AttesaLOGOUT) {
                FineConnessioneDaCentrale(stato_.Dlogin == OKTAR_SET && !stato_.AttesaLOGOUT);
            } else {
                casella_.comandoTP = TP_CMD_LOGIN;
                timer_.tmrCMD->setEnabled(true);
            }
            break;
        case 2:
            if (m(5) == stato_.NumeroSessione) {
                vista_.messaggi.ImpostaTestoMessaggio(Collegamento::MessaggioConSpazi(39));
                vista_.messaggi.VisibileImgVisMess(true);
                vista_.messaggi.AbilitaTmrVisMes(true);
                link_.PremutoTastoOFFLine();
            }
            if (stato_.AttesaLOGIN) {
                casella_.comandoTP = TP_CMD_INFO;
                timer_.tmrCMD->setEnabled(true);
            }
            break;
        case 3:
            vista_.messaggi.ImpostaTestoMessaggio(Collegamento::MessaggioConSpazi(159));
            vista_.messaggi.VisibileImgVisMess(true);
            link_.PremutoTastoOFFLine();
            break;
        case 4:
            vista_.messaggi.ImpostaTestoMessaggio(Collegamento::MessaggioConSpazi(235));
            vista_.messaggi.VisibileImgVisMess(true);
            vista_.messaggi.VisibileImgAttesa(false);
            link_.PremutoTastoOFFLine();
            break;
        default:
            break;
    }
}

// The panel ended the session (login result 1). In the middle of a session the
// program goes fully off line first, so that nothing shows a live link.
void SessioneX::FineConnessioneDaCentrale(bool inSessione) {
    if (inSessione) {
        link_.PremutoTastoOFFLine();
        // The link is closed here: no logout goes out and TmrLogout has nothing to close.
        casella_.comandoTP = TP_CMD_NOACTION;
        timer_.tmrCMD->setEnabled(false);
    }
    stato_.AttesaLOGOUT = false;
    stato_.ContatoreInfoLogout = 0;
    link_.ChiudiCollegamento();
    vista_.barra.AbilitaSSCommand(0, true);
    vista_.messaggi.AbilitaTmrVisMes(true);
    if (link_.Impostazioni().AccessoInstallatore) vista_.barra.AbilitaSSCommand(1, true);
    timer_.TmrScheduleX->setEnabled(false);
    timer_.TmrLogout->setEnabled(false);
    link_.Console().AbilitaTimer1sec(false);
}

void SessioneX::Host_gest_x(MessaggioRx& m) {
    ZUB_TRACE(QStringLiteral(" >> host_gest_X : INIZIO "));
    if (m.lun_rx <= kTracciaMassima)
        ZUB_TRACE(QStringLiteral(" >> Host_gest_x - Dato ricevuto : ") +
                  Bytes_Esadecimali(std::span<const uint8_t>(m.inmsg).subspan(1, std::size_t(m.lun_rx))));

    if (m.lun_rx == 0) {
        // An end frame alone carries no checked session: it does not reload the watchdog.
        if (!stato_.AttesaLOGIN) {
            link_.Ricezione().reset();
            m.lun_rx = 0;
            RiavviaPollX(250);
            return;
        }
        LoginVuoto();
    } else {
        // Without its header (code and session) a reply is handled as one of no known code.
        const uint8_t codice = Contiene(m, 5) ? m(4) : 0;
        const bool sessione = m(5) == stato_.NumeroSessione;
        // Only a checked reply of the session in force shows that the panel is there.
        if (Contiene(m, 5) && sessione) link_.RicaricaWatchdog();
        ContestoParserX ctx{link_.Tabelle(),          stato_.Aggiorna_Mappa,
                            stato_.AttivaClearScreen, stato_.EseguitoComandoManuale,
                            casella_.comandoTPX,      stato_.ArrivataRispostaComandoManuale};
        switch (codice) {
            case AGE_LOGIN:
                if (!Contiene(m, 10)) break;
                ZUB_TRACE(QStringLiteral(" >> host_gest_X : Ricevuto dato : AGE_LOGIN "));
                RispostaLogin(m);
                break;
            case AGE_SYSVERSION:
                if (!stato_.AttesaSYSVERSION) break;
                stato_.AttesaSYSVERSION = false;
                ZUB_TRACE(QStringLiteral(" >> host_gest_X : Ricevuto dato : AGE_SYSVERSION "));
                if (sessione) X_elabora_SysVersion(m, link_.Versione());
                stato_.ContatoreConnessione = kAvvioConnessione;
                timer_.tmrConn->setEnabled(true);
                stato_.InizioSchedulazioneASK = true;
                RiavviaPollX(0);
                break;
            case AGE_ZONE:
            case AGE_ZONE_ADD:
            case AGE_SETT:
            case AGE_OC:
                if (!sessione) {
                    if (codice == AGE_ZONE)
                        ZUB_TRACE(
                            QStringLiteral(" >> host_gest_X : Ricevuto dato : AGE_ZONE - ATTENZIONE numero "
                                           "sessione errato !!!"));
                    break;
                }
                ZUB_TRACE(QStringLiteral(" >> host_gest_X : Ricevuto dato : ") + NomeRisposta(codice) + u' ');
                if (codice == AGE_ZONE) X_elabora_zone(m, ctx);
                if (codice == AGE_ZONE_ADD) X_elabora_zone_add(m, ctx);
                if (codice == AGE_SETT) X_elabora_SETT(m, ctx, link_.Impostazioni().SettoriAbilitati);
                if (codice == AGE_OC) X_elabora_OC(m, ctx);
                break;
            case AGE_SYSTEM:
                if (!sessione) break;
                ZUB_TRACE(QStringLiteral(" >> host_gest_X : Ricevuto dato : AGE_SYSTEM "));
                X_elabora_SYSTEM(
                    m, link_.Sistema(), link_.Tabelle(),
                    AmbienteSystem{TestiZub(), link_.Impostazioni().EmailEventiTecnici, TempoZub::Ora()},
                    link_.Console());
                if (stato_.ContatoreRisposteSystem > 25) {
                    stato_.Aggiorna_Mappa = true;
                    stato_.ContatoreRisposteSystem = 0;
                } else {
                    ++stato_.ContatoreRisposteSystem;
                }
                break;
            case AGE_MEM:
                if (sessione) link_.RispostaMemoria(m);
                break;
            case AGE_ERR_ESCLS:
            case AGE_ERR_USCOC:
            case AGE_ERR_ACCEN: {
                if (!sessione || (codice == AGE_ERR_ACCEN && !Contiene(m, 9))) break;
                const int numero = codice == AGE_ERR_ACCEN ? m(9) : casella_.ParametroComando + 1;
                const int messaggio = codice == AGE_ERR_ESCLS ? 40 : codice == AGE_ERR_USCOC ? 41 : 42;
                vista_.messaggi.ImpostaTestoMessaggio(Collegamento::MessaggioConSpazi(messaggio) + u' ' +
                                                      QString::number(numero));
                stato_.RispostaNegativa = true;
                stato_.ComandoNonEseguito = true;
                break;
            }
            default:
                break;
        }
    }
    ChiusuraHost_gest_x();
    m.lun_rx = 0;
    ZUB_TRACE(QStringLiteral(" >> host_gest_X : FINE "));
}

void SessioneX::ChiusuraHost_gest_x() {
    stato_.AggiornamentoImmagine = stato_.Aggiorna_Mappa;
    if (vista_.finestra.FinestraNonNormale()) stato_.Aggiorna_Mappa = true;
    if (stato_.AttivaClearScreen) stato_.Aggiorna_Mappa = true;
    const int attesa = link_.Trasporto().Tempi().attesaFineRisposta;
    if (attesa > 0) {
        QCoreApplication::processEvents();
        link_.Attendi(attesa);
    }

    ZubTimer* schedule = timer_.TmrScheduleX;
    if (stato_.EseguitoComandoManuale && !stato_.ArrivataRispostaComandoManuale) {
        if (stato_.ComandoNonEseguito) {
            if (stato_.RispostaNegativa) {
                stato_.RispostaNegativa = false;
                vista_.messaggi.AbilitaTmrVisMes(true);
            } else if (stato_.AttesaRispostaComandoManuale > 3) {
                vista_.messaggi.VisibileImgAttesa(false);
                vista_.messaggi.ImpostaTestoMessaggio(u' ' + Msg(128));
                vista_.messaggi.VisibileImgVisMess(true);
                vista_.messaggi.AbilitaTmrVisMes(true);
            }
            stato_.ComandoNonEseguito = false;
            stato_.EseguitoComandoManuale = false;
            stato_.ArrivataRispostaComandoManuale = false;
            stato_.AttesaRispostaComandoManuale = 0;
            timer_.TmrNONEseguitoComandoManuale->setEnabled(false);
            timer_.TmrNONEseguitoComandoManuale->setInterval(Collegamento::kAttesaMappa);
            RiavviaPollX(0);
            vista_.finestra.PuntatoreNormale();
        } else {
            RiavviaPollX(0);
            vista_.messaggi.VisibileImgVisMess(false);
        }
    } else if (stato_.EseguitoComandoManuale) {
        stato_.Aggiorna_Mappa = false;
        stato_.AggiornamentoImmagine = true;
        stato_.EseguitoComandoManuale = false;
        stato_.ArrivataRispostaComandoManuale = false;
        stato_.AttesaRispostaComandoManuale = 0;
        timer_.TmrNONEseguitoComandoManuale->setEnabled(false);
        vista_.messaggi.ImpostaTestoMessaggio(QString());
        vista_.messaggi.VisibileImgAttesa(false);
        vista_.finestra.PuntatoreNormale();
        link_.Mappa().AvviaTimer2();
    } else {
        if (stato_.Aggiorna_Mappa) {
            stato_.Aggiorna_Mappa = false;
            stato_.AggiornamentoImmagine = true;
            vista_.finestra.PuntatoreNormale();
            link_.Mappa().AvviaTimer2();
        } else if (stato_.Premuto_ONLINE) {
            stato_.Premuto_ONLINE = false;
            vista_.finestra.PuntatoreNormale();
        }
        if (stato_.FineSchedulazioneASK) {
            stato_.InizioSchedulazioneASK = true;
            schedule->setInterval(stato_.IntervalloScheduleX);
            schedule->setEnabled(true);
        } else if (stato_.AttivaSchedulazioneASK) {
            RiavviaPollX(0);
        }
    }
}
