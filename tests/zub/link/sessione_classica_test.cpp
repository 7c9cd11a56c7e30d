#include "zub/link/sessione_classica.h"

#include <gtest/gtest.h>

#include <vector>

#include "banco_classico.h"
#include "frame_bytes.h"
#include "messaggi_prova.h"

namespace {

using Payload = std::vector<uint8_t>;

const Payload kIdle{GET_INFO, 0, SEL_IDLE, 0};
const Payload kProtVers{GET_INFO, 0, SEL_PROT_VERS, 0, 1, 1};
const Payload kLogin{SET_COMANDO, 0, SEL_LOGIN, 0, 1, 2, 3, 4, 5, 6, 2};
const Payload kNessuna{};
Payload Ask(uint8_t selettore) { return {ASK_STATO, 0, selettore, 0}; }

QString Testo(int n) { return QStringLiteral("msg%1").arg(n); }

class SessioneClassicaTest : public ::testing::Test {
protected:
    void SetUp() override {
        TempoZub::UsaTempoManuale(true);
        for (int n : {39, 40, 41, 42, 43, 44, 45, 46, 47, 133}) TestiZub().Imposta(n, Testo(n));
    }
    void TearDown() override {
        TestiZub().Svuota();
        TempoZub::UsaTempoManuale(false);
    }

    // The panel's message goes to host_gest; returns the answer that went to
    // tmrSend once the 1 ms timers have run, or nothing.
    Payload Ricevi(uint8_t classe, uint8_t selettore, uint8_t coding = 0,
                   const std::vector<uint8_t>& dati = {}) {
        m_ = MessaggioClassico(classe, selettore, coding, dati);
        uint8_t lun = static_cast<uint8_t>(m_.lun_rx);
        const std::size_t prima = b_.inviati.size();
        b_.sessione.host_gest(m_, lun);
        EXPECT_EQ(lun, 0);
        TempoZub::Avanza(5);
        if (b_.inviati.size() == prima) return {};
        EXPECT_EQ(b_.inviati.size(), prima + 1) << "one answer per message";
        return b_.inviati.back();
    }
    Payload Idle() { return Ricevi(GET_INFO, SEL_IDLE); }

    void Accedi() {
        ASSERT_EQ(Ricevi(GET_INFO, SEL_PROT_VERS, 0, {1, 1}), kLogin);
        ASSERT_EQ(Ricevi(GET_STATO, SEL_LOGIN, 0, {0}), kIdle);
    }

    BancoClassico b_;
    MessaggioRx m_;
};

TEST_F(SessioneClassicaTest, VersionOfferIsAnsweredByLoginVersionChoiceOrRefusal) {
    struct Caso {
        const char* nome;
        uint8_t coding;
        std::vector<uint8_t> dati;
        Payload risposta;
    };
    const Caso casi[] = {
        {"single 1 1", 0, {0x01, 0x01}, kLogin},
        {"single 0 0x11 reads 011", 0, {0x00, 0x11}, kLogin},
        {"single B1 holds a letter", 0, {0x0B, 0x01}, kIdle},
        {"single 0x11 0 reads 110", 0, {0x11, 0x00}, kIdle},
        {"single cut short", 0, {0x01}, kIdle},
        {"single without data", 0, {}, kIdle},
        {"FF FF with another coding is one offer", 1, {0xFF, 0xFF, 0x01, 0x01}, kIdle},
        {"multi with 11", 0, {0xFF, 0xFF, 0x01, 0x00, 0x01, 0x01}, kProtVers},
        {"multi without 11", 0, {0xFF, 0xFF, 0x01, 0x00}, kIdle},
        {"multi 11 only half inside", 0, {0xFF, 0xFF, 0x01, 0x00, 0x01}, kIdle},
        {"multi 011 is not 11", 0, {0xFF, 0xFF, 0x00, 0x11}, kIdle},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        b_.vista.righe.clear();
        b_.Dlogin_ = 1;
        EXPECT_EQ(Ricevi(GET_INFO, SEL_PROT_VERS, c.coding, c.dati), c.risposta);
        if (c.risposta == kIdle) {
            EXPECT_EQ(b_.vista.righe, QStringList{" " + Testo(133)});
            EXPECT_EQ(b_.Dlogin_, 1);
        } else {
            EXPECT_TRUE(b_.vista.righe.isEmpty());
            EXPECT_EQ(b_.Dlogin_, c.risposta == kLogin ? 0 : 1);
        }
        EXPECT_EQ(b_.casella.comandoTP, TP_CMD_NOACTION) << "cleared by the transmitter";
    }
}

TEST_F(SessioneClassicaTest, LoginThenFiftyIdlesThenTheSevenStatusRequests) {
    Accedi();
    EXPECT_EQ(b_.Dlogin_, 1);
    EXPECT_EQ(b_.sessione.NumeroUtente, 0);
    EXPECT_TRUE(b_.tmrConn_.isEnabled());
    EXPECT_EQ(b_.ContatoreConnessione_, 15);
    EXPECT_EQ(b_.vista.login, 1);
    EXPECT_EQ(b_.sessione.ContatoreSchedulazione, 50);

    for (int i = 1; i <= 50; ++i) ASSERT_EQ(Idle(), kIdle) << "idle " << i;
    EXPECT_EQ(b_.sessione.ContatoreSchedulazione, 0);

    // The 51st idle starts the cycle; each state message gets the next request.
    EXPECT_EQ(Idle(), Ask(SEL_STATO_ZONE_DIG));
    EXPECT_EQ(Ricevi(GET_STATO, SEL_STATO_ZONE_DIG, COD_BITMAP, {0x05}), Ask(SEL_BYPASS_ZONE));
    EXPECT_EQ(Ricevi(GET_STATO, SEL_BYPASS_ZONE, COD_BITMAP, {0x02}), Ask(SEL_TAMPER_ZONE));
    EXPECT_EQ(Ricevi(GET_STATO, SEL_TAMPER_ZONE, COD_BITMAP, {}), Ask(SEL_STATO_SETT));
    EXPECT_EQ(Ricevi(GET_STATO, SEL_STATO_SETT, 0, {0, 2, 4, 3}), Ask(SEL_USCITA_OC_DIG));
    EXPECT_EQ(Ricevi(GET_STATO, SEL_USCITA_OC_DIG, COD_LISTA, {39}), Ask(SEL_USCITA_RELE));
    EXPECT_EQ(Ricevi(GET_STATO, SEL_USCITA_RELE, COD_BITMAP, {0x11}), Ask(SEL_USCITA_SIRENE));
    EXPECT_FALSE(b_.sessione.AttivaSchedulazioneASK);
    EXPECT_EQ(b_.timer2, 0) << "no refresh inside a cycle";

    // The message after the last request ends the cycle: idle answer and the refresh.
    EXPECT_EQ(Ricevi(GET_STATO, SEL_USCITA_SIRENE, COD_BITMAP, {0x02}), kIdle);
    EXPECT_EQ(b_.timer2, 1);
    EXPECT_FALSE(b_.Aggiorna_Mappa_);
    EXPECT_EQ(b_.sessione.ContatoreSchedulazione, 50);

    const StatoTabelle& t = b_.tabelle;
    EXPECT_EQ(t.stato_zone[1], 1);
    EXPECT_EQ(t.stato_zone[2], 0);
    EXPECT_EQ(t.stato_zone[3], 1);
    EXPECT_EQ(t.stato_esclus_zone[2], 1);
    EXPECT_EQ(t.stato_settori[1], 2);
    EXPECT_EQ(t.stato_settori[5], 3);
    EXPECT_EQ(t.stato_oc[40], 1);
    EXPECT_EQ(t.stato_rele[1], 1);
    EXPECT_EQ(t.stato_rele[5], 1);
    EXPECT_EQ(t.stato_sirene[1], 1);

    // And the idle phase starts over.
    for (int i = 1; i <= 50; ++i) ASSERT_EQ(Idle(), kIdle) << "idle " << i;
    EXPECT_EQ(Idle(), Ask(SEL_STATO_ZONE_DIG));
}

TEST_F(SessioneClassicaTest, MessagesOtherThanStatesDuringACycleGetTheNextRequest) {
    b_.sessione.ContatoreSchedulazione = 0;
    EXPECT_EQ(Idle(), Ask(SEL_STATO_ZONE_DIG));
    EXPECT_EQ(Idle(), Ask(SEL_BYPASS_ZONE));
    EXPECT_EQ(Ricevi(GET_ERROR, SEL_BYPASS_ZONE, 0, {3}), Ask(SEL_TAMPER_ZONE));
    EXPECT_EQ(b_.sessione.ContatoreSchedulazione, 0) << "idles in a cycle do not count";
    // A pending command goes first; the cycle goes on after it.
    b_.casella.comandoTP = TP_CMD_ESCLS;
    EXPECT_EQ(Idle(), (Payload{SET_COMANDO, 0, SEL_BYPASS_ZONE, COD_LISTA_SET, 0}));
    EXPECT_EQ(Idle(), Ask(SEL_STATO_SETT));
}

TEST_F(SessioneClassicaTest, PendingRequestsDelayTheNextCycleWithoutWrapping) {
    Accedi();
    b_.sessione.ContatoreSchedulazione = 10;
    b_.casella.comandoTP = TP_CMD_ACCEN;
    b_.casella.ParametroComando = 25;
    EXPECT_EQ(Idle(), (Payload{SET_COMANDO, 0, SEL_STATO_SETT, 0, 2, 0}));
    EXPECT_EQ(b_.sessione.ContatoreSchedulazione, 12) << "a pending answer to GET_INFO adds 2";
    b_.casella.comandoTP = TP_CMD_USCOC;
    b_.casella.ParametroComando = 4;
    EXPECT_EQ(Ricevi(GET_STATO, SEL_STATO_SETT, 0, {1, 2}),
              (Payload{SET_COMANDO, 0, SEL_USCITA_OC_DIG, 8, 4}));
    EXPECT_EQ(b_.sessione.ContatoreSchedulazione, 13) << "a pending answer to GET_STATO adds 1";

    // Near the top the counter stops at 255: a wrap to 0 would start a cycle at once.
    b_.sessione.ContatoreSchedulazione = 254;
    for (int i = 0; i < 2; ++i) {
        b_.casella.comandoTP = TP_CMD_ESCLS;
        Idle();
        EXPECT_EQ(b_.sessione.ContatoreSchedulazione, 255);
    }
    EXPECT_EQ(Idle(), kIdle);
    EXPECT_EQ(b_.sessione.ContatoreSchedulazione, 254);
}

TEST_F(SessioneClassicaTest, RefusalsShowTheirMessageAndDropThePendingRequest) {
    struct Caso {
        uint8_t selettore;
        std::vector<uint8_t> dati;
        QString riga;
    };
    const Caso casi[] = {
        {SEL_BYPASS_ZONE, {4}, " " + Testo(40) + " 5"},
        {SEL_USCITA_OC_DIG, {9}, " " + Testo(41) + " 10"},
        {SEL_STATO_SETT, {2, 128}, " " + Testo(42) + " 2"},
        {SEL_STATO_SETT, {2, 129}, " " + Testo(43) + " 2"},
        {SEL_STATO_SETT, {3, 130}, " " + Testo(44) + " 3"},
        {SEL_STATO_SETT, {3, 131}, " " + Testo(45) + " "},
        {SEL_STATO_SETT, {4, 7}, " " + Testo(46) + " 4"},
        {SEL_STATO_SETT, {4}, " " + Testo(46) + " 4"},
        {SEL_LOGIN, {}, " " + Testo(47) + " "},
        {SEL_USCITA_TAMPER, {1}, QString()},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.riga.toStdString());
        b_.vista.righe.clear();
        b_.casella.comandoTP = TP_CMD_ESCLS;
        EXPECT_EQ(Ricevi(GET_ERROR, c.selettore, 0, c.dati), kIdle);
        EXPECT_EQ(b_.vista.righe, c.riga.isNull() ? QStringList{} : QStringList{c.riga});
    }
    EXPECT_EQ(b_.Dlogin_, 0) << "a refused login stays logged out";
}

TEST_F(SessioneClassicaTest, EveryStateMessageIsAnsweredWhatTheDecodersMakeOfIt) {
    struct Caso {
        const char* nome;
        uint8_t selettore;
        uint8_t coding;
        std::vector<uint8_t> dati;
    };
    const Caso casi[] = {
        {"zones in an unknown coding", SEL_STATO_ZONE_DIG, 9, {1, 2}},
        {"full zone list beyond 88", SEL_STATO_ZONE_DIG, COD_LISTA, {0, 88, 200, 255}},
        {"zone bitmap beyond 88", SEL_STATO_ZONE_DIG, COD_BITMAP, std::vector<uint8_t>(20, 0xFF)},
        {"differential count beyond the list", SEL_TAMPER_ZONE, COD_DIFFERENZIALE, {10, 4, 9}},
        {"differential without data", SEL_TAMPER_ZONE, COD_DIFFERENZIALE, {}},
        {"output set beyond 250", SEL_USCITA_OC_DIG, COD_LISTA_SET, {250, 255, 40}},
        {"relays in a list coding", SEL_USCITA_RELE, COD_LISTA, {0x1F}},
        {"relays without data", SEL_USCITA_RELE, COD_BITMAP, {}},
        {"sector pair cut short", SEL_STATO_SETT, 0, {0, 2, 1}},
        {"sector index beyond 5", SEL_STATO_SETT, 0, {7, 1, 4, 3}},
        {"sectors in coding 4", SEL_STATO_SETT, COD_BITMAP, {1, 1}},
        {"unknown selector", 30, 0, {1}},
        {"login answer in another coding", SEL_LOGIN, 1, {0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Ricevi(GET_STATO, c.selettore, c.coding, c.dati), kIdle);
    }
    const StatoTabelle& t = b_.tabelle;
    EXPECT_EQ(t.stato_zone[1], 1) << "the full list kept its in-range number";
    EXPECT_EQ(t.stato_zone[89], 0);
    EXPECT_EQ(t.stato_tamper_zone[5], 1) << "a count beyond the list sets the whole list";
    EXPECT_EQ(t.stato_tamper_zone[10], 1);
    EXPECT_EQ(t.stato_oc[250], 0);
    EXPECT_EQ(t.stato_oc[41], 1);
    EXPECT_EQ(t.stato_rele[1], 0);
    EXPECT_EQ(t.stato_settori[1], 2) << "the whole pair before the cut is taken";
    EXPECT_EQ(t.stato_settori[2], 0) << "the half pair is ignored";
    EXPECT_EQ(t.stato_settori[5], 3);
    EXPECT_EQ(b_.Dlogin_, 0);
}

TEST_F(SessioneClassicaTest, OnlyThePanelsThreeClassesAreAnswered) {
    for (uint8_t classe : {uint8_t{0}, SET_COMANDO, uint8_t{4}, ASK_STATO, uint8_t{9}}) {
        SCOPED_TRACE(classe);
        b_.ContatoreConnessione_ = 3;
        EXPECT_EQ(Ricevi(classe, SEL_IDLE), kNessuna);
        EXPECT_EQ(b_.ContatoreConnessione_, 15) << "every message reloads the watchdog";
    }
    // A GET_INFO with another selector decodes nothing but is answered.
    EXPECT_EQ(Ricevi(GET_INFO, 5), kIdle);

    // No message at all, and a message shorter than its header.
    uint8_t zero = 0;
    b_.sessione.host_gest(m_, zero);
    m_ = MessaggioClassico(GET_INFO, SEL_IDLE, 0, {});
    uint8_t corto = 5;
    b_.sessione.host_gest(m_, corto);
    EXPECT_EQ(corto, 0);
    TempoZub::Avanza(5);
    EXPECT_EQ(b_.inviati.size(), 1u);
}

TEST_F(SessioneClassicaTest, AStateChangeOutsideACycleRefreshesAtTheNextIdle) {
    Accedi();
    EXPECT_EQ(Ricevi(GET_STATO, SEL_STATO_ZONE_DIG, COD_LISTA_SET, {6}), kIdle);
    EXPECT_EQ(b_.tabelle.stato_zone[7], 1);
    EXPECT_TRUE(b_.Aggiorna_Mappa_);
    EXPECT_EQ(b_.timer2, 0);
    EXPECT_EQ(Idle(), kIdle);
    EXPECT_EQ(b_.timer2, 1);
    EXPECT_EQ(b_.vista.fineAttesa, 1);
    EXPECT_FALSE(b_.Aggiorna_Mappa_);
    EXPECT_EQ(Idle(), kIdle);
    EXPECT_EQ(b_.timer2, 1) << "nothing changed since";
}

TEST_F(SessioneClassicaTest, LinkLossLogsOutLocallyAndANewOfferLogsInAgain) {
    Accedi();
    b_.ContatoreConnessione_ = 35;
    TempoZub::Avanza(34000);
    EXPECT_EQ(b_.Dlogin_, 1);
    TempoZub::Avanza(1000);
    EXPECT_EQ(b_.Dlogin_, 0);
    EXPECT_EQ(b_.vista.riga(), Testo(39));
    EXPECT_FALSE(b_.tmrConn_.isEnabled());
    EXPECT_EQ(b_.timer1, 1);
    EXPECT_EQ(b_.timer2, 1);
    // The panel speaks again: a new login.
    EXPECT_EQ(Ricevi(GET_INFO, SEL_PROT_VERS, 0, {1, 1}), kLogin);
    EXPECT_EQ(Ricevi(GET_STATO, SEL_LOGIN, 0, {3}), kIdle);
    EXPECT_EQ(b_.Dlogin_, 1);
    EXPECT_EQ(b_.sessione.NumeroUtente, 3);
    EXPECT_TRUE(b_.tmrConn_.isEnabled());
}

TEST_F(SessioneClassicaTest, TheConnectionCodeNeverReachesTheTrace) {
    b_.contesto.CodiceConnessione = QStringLiteral("975310");
    Zub().DebugAttivo = true;
    testing::internal::CaptureStderr();
    Ricevi(GET_INFO, SEL_PROT_VERS, 0, {1, 1});
    const std::string traccia = testing::internal::GetCapturedStderr();
    Zub().DebugAttivo = false;
    EXPECT_NE(traccia.find("Dato inviato : 0F 36 00 02 00 14 00 ** ** ** ** ** ** 02 ** **"),
              std::string::npos)
        << traccia;
    EXPECT_EQ(traccia.find("09 07 05 03 01 00"), std::string::npos);
}

}  // namespace
