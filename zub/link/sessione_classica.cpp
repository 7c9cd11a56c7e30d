#include "zub/link/sessione_classica.h"

#include <algorithm>
#include <span>

#include "zub/frame/run_state.h"
#include "zub/link/casella_richieste.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/collegamento.h"
#include "zub/link/decoder_classico.h"
#include "zub/link/pacchetto.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/vista_link.h"

namespace {

constexpr uint8_t kLoggato = 1;     // Dlogin OKTAR_SET
constexpr uint8_t kNonLoggato = 0;  // Dlogin OKTAR_RST
constexpr int kIntestazione = 7;    // inmsg(1..7): length, sync, byte 2, class, 0, selector, coding

int NumeroDati(int lun) { return std::max(0, lun - kIntestazione); }
// Data byte k, or 0 when the message is shorter: bytes left over from an
// earlier message are never read.
uint8_t Dato(const MessaggioRx& m, int lun, int k) { return k <= NumeroDati(lun) ? m(kIntestazione + k) : 0; }

QString Riga(int messaggio) { return QStringLiteral(" ") + Msg(messaggio) + QStringLiteral(" "); }
QString Riga(int messaggio, int numero) { return Riga(messaggio) + QString::number(numero); }

// The two bytes of an offer as hex digits without leading zeros: 1, 1 gives "11".
QString Testo_Versione(uint8_t alto, uint8_t basso) {
    return QString::number(alto, 16).toUpper() + QString::number(basso, 16).toUpper();
}

}  // namespace

SessioneClassica::SessioneClassica(Collegamento& link)
    : link_(link), TmrSchedulazioneASK_(QStringLiteral("TmrSchedulazioneASK"), 1, true) {
    QObject::connect(&TmrSchedulazioneASK_, &ZubTimer::timeout, &TmrSchedulazioneASK_,
                     [this] { TmrSchedulazioneASK_Timer(); });
}

void SessioneClassica::host_gest(MessaggioRx& inmsg, uint8_t& lun_rx) {
    if (lun_rx == 0) return;
    const int n = std::min<int>(lun_rx, MessaggioRx::kCapacita);
    lun_rx = 0;
    // Without its class, selector and coding a message cannot be told apart from noise.
    if (n < kIntestazione) return;
    inmsg.lun_rx = n;  // the decoders read up to here

    link_.Stato().ContatoreConnessione = kContatoreLogin;
    ZUB_TRACE(QStringLiteral(" >> Caricato il contatore di connessione a 15"));
    ZUB_TRACE(
        QStringLiteral(" >> Ricevuto dato : ") +
        Bytes_Esadecimali(std::span<const uint8_t>(inmsg.inmsg).subspan(1, static_cast<std::size_t>(n))));

    const uint8_t classe = inmsg(4);
    const uint8_t selettore = inmsg(6);
    switch (classe) {
        case GET_ERROR:
            Gestisci_Errore(inmsg, n);
            break;
        case GET_INFO:
            if (selettore == SEL_IDLE)
                Gestisci_Idle();
            else if (selettore == SEL_PROT_VERS)
                Verifica_Versione(inmsg, n);
            break;
        case GET_STATO:
            Gestisci_Stato(inmsg, n);
            break;
        default:
            break;
    }
    // Whatever the decoders made of it, the panel waits for this answer.
    if (classe == GET_STATO || classe == GET_ERROR || classe == GET_INFO) Rispondi(classe);
    Passaggio_Aggiornamento(selettore);
}

void SessioneClassica::Gestisci_Errore(const MessaggioRx& m, int lun) {
    link_.Casella().comandoTP = TP_CMD_NOACTION;
    const int d1 = Dato(m, lun, 1);
    const int d2 = Dato(m, lun, 2);
    QString riga;
    switch (m(6)) {
        case SEL_BYPASS_ZONE:
            riga = Riga(40, d1 + 1);
            break;
        case SEL_USCITA_OC_DIG:
            riga = Riga(41, d1 + 1);
            break;
        case SEL_STATO_SETT:
            switch (d2) {
                case 128:
                    riga = Riga(42, d1);
                    break;
                case 129:
                    riga = Riga(43, d1);
                    break;
                case 130:
                    riga = Riga(44, d1);
                    break;
                case 131:
                    riga = Riga(45);
                    break;
                default:
                    riga = Riga(46, d1);
                    break;
            }
            break;
        case SEL_LOGIN:
            riga = Riga(47);
            break;
        default:
            return;
    }
    MessaggioConIcona(riga);
}

void SessioneClassica::Gestisci_Idle() {
    CasellaRichieste& c = link_.Casella();
    if (c.comandoTP != TP_CMD_NOACTION) return;
    if (ContatoreSchedulazione > 0 || AttivaSchedulazioneASK) {
        if (ContatoreSchedulazione > 0) --ContatoreSchedulazione;
    } else {
        InizioSchedulazioneASK = true;
        AttivaSchedulazioneASK = true;
        ZUB_TRACE(QStringLiteral(" >> INIZIO schedulazione ASK ."));
    }
    c.comandoTP = TP_CMD_NOACTION;
}

void SessioneClassica::Verifica_Versione(const MessaggioRx& m, int lun) {
    CasellaRichieste& c = link_.Casella();
    const int dati = NumeroDati(lun);
    const bool piuOfferte = m(7) == 0 && dati >= 2 && Dato(m, lun, 1) == 0xFF && Dato(m, lun, 2) == 0xFF;
    if (!piuOfferte) {
        // A single offer is a pair; its text read as a decimal number must be 11.
        bool numero = false;
        const int versione =
            dati >= 2 ? Testo_Versione(Dato(m, lun, 1), Dato(m, lun, 2)).toInt(&numero, 10) : 0;
        if (numero && versione == 11) {
            link_.Stato().Dlogin = kNonLoggato;
            c.comandoTP = TP_CMD_LOGIN;
            return;
        }
    } else {
        for (int k = 1; k + 1 <= dati; k += 2) {
            if (Testo_Versione(Dato(m, lun, k), Dato(m, lun, k + 1)) == QStringLiteral("11")) {
                c.comandoTP = TP_CMD_PROT_VERS;
                ZUB_TRACE(QStringLiteral(" >> SEL_PROT_VERS : Attivo tmrSend.Enabled = True "));
                return;
            }
        }
    }
    MessaggioConIcona(QStringLiteral(" ") + Msg(133));
}

void SessioneClassica::Gestisci_Stato(MessaggioRx& m, int lun) {
    link_.Vista().finestra.PuntatoreNormale();
    const uint8_t selettore = m(6);
    if (selettore == SEL_LOGIN) {
        if (m(7) == 0) Login_Accettato(m, lun);
        return;
    }
    StatoTabelle& t = link_.Tabelle();
    bool& aggiorna = link_.Stato().Aggiorna_Mappa;
    switch (selettore) {
        case SEL_STATO_ZONE_DIG:
        case SEL_TAMPER_ZONE:
        case SEL_BYPASS_ZONE:
        case SEL_BATTBASSA_ZONE:
            ZUB_TRACE(
                QStringLiteral(" >> Ricevuto dato : SEL_STATO_ZONE_DIG, SEL_TAMPER_ZONE, SEL_BYPASS_ZONE, "
                               "SEL_BATTBASSA_ZONE "));
            Elabora_Zone(m, t, aggiorna);
            break;
        case SEL_STATO_SETT:
            ZUB_TRACE(QStringLiteral(" >> Ricevuto dato : SEL_STATO_SETT "));
            Elabora_Settori(m, t, aggiorna);
            break;
        case SEL_USCITA_OC_DIG:
            ZUB_TRACE(QStringLiteral(" >> Ricevuto dato : SEL_USCITA_OC_DIG "));
            aggiorna = true;
            Elabora_OC(m, t, aggiorna);
            break;
        case SEL_USCITA_RELE:
            ZUB_TRACE(QStringLiteral(" >> Ricevuto dato : SEL_USCITA_RELE -> valore dato inmsg(8) : ") +
                      QString::number(Dato(m, lun, 1)));
            Elabora_Rele(m, t, aggiorna);
            break;
        case SEL_USCITA_SIRENE:
            ZUB_TRACE(QStringLiteral(" >> Ricevuto dato : SEL_USCITA_SIRENE -> valore dato inmsg(8) : ") +
                      QString::number(Dato(m, lun, 1)));
            Elabora_Sirene(m, t, aggiorna);
            break;
        case SEL_USCITA_TAMPER:
            ZUB_TRACE(QStringLiteral(" >> Ricevuto dato : SEL_USCITA_TAMPER -> valore dato inmsg(8) : ") +
                      QString::number(Dato(m, lun, 1)));
            Elabora_Uscita_Tamper(m, aggiorna);
            break;
        default:
            break;
    }
}

void SessioneClassica::Login_Accettato(const MessaggioRx& m, int lun) {
    NumeroUtente = Dato(m, lun, 1);
    NascondiMessaggio();
    ContatoreSchedulazione = kIdlePrimaDelCiclo;
    link_.Stato().ContatoreConnessione = kContatoreLogin;
    link_.Timer().tmrConn->setEnabled(true);
    link_.Stato().Dlogin = kLoggato;
    LoginClassicoAccettato();
}

void SessioneClassica::AggiungiSchedulazione(int quanti) {
    // Saturates: a wrap to 0 would start a poll cycle at once.
    ContatoreSchedulazione = static_cast<uint8_t>(std::min(255, ContatoreSchedulazione + quanti));
}

void SessioneClassica::Rispondi(uint8_t classe) {
    CasellaRichieste& c = link_.Casella();
    ZubTimer& tmrCMD = *link_.Timer().tmrCMD;
    if (c.comandoTP != TP_CMD_NOACTION) {
        AggiungiSchedulazione(classe == GET_INFO ? 2 : 1);
    } else if (AttivaSchedulazioneASK) {
        TmrSchedulazioneASK_.setEnabled(true);
        return;
    } else {
        c.comandoTP = TP_CMD_IDLE;
    }
    if (classe == GET_INFO) tmrCMD.setInterval(1);
    tmrCMD.setEnabled(true);
}

void SessioneClassica::Passaggio_Aggiornamento(uint8_t selettore) {
    if (AttivaSchedulazioneASK) return;
    bool& aggiorna = link_.Stato().Aggiorna_Mappa;
    if (FineSchedulazioneASK) {
        FineSchedulazioneASK = false;
        aggiorna = false;
        link_.Mappa().AvviaTimer2();
        ZUB_TRACE(
            QStringLiteral(" >> host_gest : FineSchedulazioneASK = True, Form1.Timer2.Enabled = True "));
    } else if (selettore == 0 && aggiorna) {
        aggiorna = false;
        link_.Mappa().AvviaTimer2();
        FineAttesa();
        ZUB_TRACE(QStringLiteral(" >> host_gest : Aggiorna_Mappa = True, Form1.Timer2.Enabled = True "));
    }
}
