// The classic session against the panel test peer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "banco_classico.h"
#include "panel_peer/bytes.h"
#include "panel_peer/frame_builder.h"
#include "panel_peer/panel_peer.h"
#include "peer_classico.h"
#include "support/temp_program_folder.h"
#include "zub/link/sessione_classica.h"

namespace {

using panel_peer::BuildFrame;
using panel_peer::Bytes;
using panel_peer::CommandKind;
using panel_peer::Direction;
using panel_peer::Fault;
using panel_peer::FaultMode;
using panel_peer::OfferMode;
using panel_peer::PanelState;
using panel_peer::ToHex;

const std::string kLogin = ToHex(BuildFrame({SET_COMANDO, 0, SEL_LOGIN, 0, 1, 2, 3, 4, 5, 6, 2}));
const std::string kProtVers = ToHex(BuildFrame({GET_INFO, 0, SEL_PROT_VERS, 0, 1, 1}));
const std::string kIdle = ToHex(BuildFrame({GET_INFO, 0, SEL_IDLE, 0}));
std::string Ask(uint8_t selettore) { return ToHex(BuildFrame({ASK_STATO, 0, selettore, 0})); }
std::string Comando(Bytes payload) { return ToHex(BuildFrame(payload)); }

QString Testo(int n) { return QStringLiteral("msg%1").arg(n); }

// One panel on a pty and the session on the other end of it, with the clock in the test's hands.
class Scena {
public:
    explicit Scena(const std::function<void(PanelState&)>& imposta = {}) {
        panel_peer::Options o = OpzioniPeerClassico();
        if (imposta) imposta(o.panel);
        const std::string percorso = peer.start(o);
        if (percorso.empty()) return;
        cartella.write("zub.ini", "[serial]\nCOM1=" + QByteArray::fromStdString(percorso) + "\n");
        aperta = banco.ApriPorta(1);
    }

    // The frames the PC wrote, in order, from log index `da` on.
    std::vector<std::string> Inviati(std::size_t da = 0) const {
        std::vector<std::string> frames;
        for (const auto& e : peer.log(da))
            if (e.direction == Direction::FromPc) frames.push_back(ToHex(e.bytes));
        return frames;
    }
    bool AttendiInvio(const std::string& frame, std::size_t da = 0, int ms = 3000) {
        return banco.Attendi(
            [&] {
                for (const auto& f : Inviati(da))
                    if (f == frame) return true;
                return false;
            },
            ms);
    }
    bool AttendiLogin() {
        return banco.Attendi([&] { return banco.Dlogin_ == 1 && peer.state().classicLoggedIn; }, 3000);
    }
    // A command as its handler leaves it: it goes out as the answer to the panel's next
    // message. Set when no answer of the session is still due, so none can clear it.
    void Comanda(uint8_t codice, int16_t parametro) {
        SessioneClassica& s = banco.sessione;
        ASSERT_TRUE(banco.Attendi(
            [&] {
                return !banco.tmrCMD_.isEnabled() && !banco.tmrSend_.isEnabled() &&
                       !s.TmrSchedulazioneASK().isEnabled();
            },
            2000));
        banco.casella.comandoTP = codice;
        banco.casella.ParametroComando = parametro;
    }

    TempProgramFolder cartella;
    panel_peer::PanelPeer peer;
    BancoClassico banco;
    bool aperta = false;
};

class SessioneClassicaPtyTest : public ::testing::Test {
protected:
    void SetUp() override {
        TempoZub::UsaTempoManuale(true);
        for (int n : {39, 40, 41, 42, 43, 44, 45, 46, 47, 133}) TestiZub().Imposta(n, Testo(n));
    }
    void TearDown() override {
        TestiZub().Svuota();
        TempoZub::UsaTempoManuale(false);
    }
};

TEST_F(SessioneClassicaPtyTest, VersionOffersLeadToTheLoginOrToTheirMessage) {
    struct Caso {
        const char* nome;
        OfferMode offerta;
        std::string codice;
        std::vector<std::string> primi;  // the PC's first frames
        QString messaggio;               // what the message line then shows
        bool loggato;
    };
    const Caso casi[] = {
        {"single offer of 11", OfferMode::Single11, "123456", {kLogin}, {}, true},
        {"several offers", OfferMode::Multi, "123456", {kProtVers, kLogin}, {}, true},
        {"no 11 offered", OfferMode::No11, "123456", {kIdle, kIdle}, " " + Testo(133), false},
        {"refused login", OfferMode::Single11, "654321", {kLogin, kIdle}, " " + Testo(47) + " ", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Scena s([&](PanelState& p) {
            p.offerMode = c.offerta;
            p.code = c.codice;
        });
        ASSERT_TRUE(s.aperta);
        ASSERT_TRUE(s.banco.Attendi([&] { return s.Inviati().size() >= c.primi.size() + 1; }, 3000));
        const auto inviati = s.Inviati();
        EXPECT_EQ(std::vector<std::string>(inviati.begin(), inviati.begin() + c.primi.size()), c.primi);
        if (c.loggato) {
            EXPECT_TRUE(s.AttendiLogin());
            EXPECT_TRUE(s.banco.vista.righe.isEmpty());
        } else {
            EXPECT_EQ(s.banco.Dlogin_, 0);
            ASSERT_FALSE(s.banco.vista.righe.isEmpty());
            EXPECT_EQ(s.banco.vista.righe.first(), c.messaggio);
        }
        EXPECT_EQ(s.peer.violations().total(), 0);
    }
}

TEST_F(SessioneClassicaPtyTest, FiftyIdlesThenTheCycleBringsThePanelsStateIntoTheTables) {
    Scena s([](PanelState& p) {
        p.zoneStatus[3] = 0x01;  // open
        p.zoneStatus[2] = 0x02;  // tamper
        p.zoneStatus[5] = 0x04;  // bypassed
        p.zoneStatus[88] = 0x01;
        p.outputs[7] = 1;
        p.classicSectors[2] = 1;
        p.classicSectors[5] = 3;
        p.relays[1] = true;
        p.relays[4] = true;
        p.sirens[2] = true;
    });
    ASSERT_TRUE(s.aperta);
    ASSERT_TRUE(s.AttendiLogin());
    const std::vector<std::string> ciclo{
        Ask(SEL_STATO_ZONE_DIG), Ask(SEL_BYPASS_ZONE), Ask(SEL_TAMPER_ZONE),   Ask(SEL_STATO_SETT),
        Ask(SEL_USCITA_OC_DIG),  Ask(SEL_USCITA_RELE), Ask(SEL_USCITA_SIRENE), kIdle};
    // The login, the idle answer to the login answer, 50 idles, the cycle and the idle that ends it.
    const std::size_t attesi = 1 + 1 + 50 + ciclo.size();
    ASSERT_TRUE(s.banco.Attendi([&] { return s.Inviati().size() >= attesi; }, 10000));
    const auto inviati = s.Inviati();
    EXPECT_EQ(inviati[0], kLogin);
    for (std::size_t i = 1; i <= 51; ++i) ASSERT_EQ(inviati[i], kIdle) << "frame " << i;
    EXPECT_EQ(std::vector<std::string>(inviati.begin() + 52, inviati.begin() + attesi), ciclo);
    EXPECT_EQ(s.banco.timer2, 1) << "the refresh at the end of the cycle";

    const StatoTabelle& t = s.banco.tabelle;
    const PanelState p = s.peer.state();
    for (int z = 1; z <= 88; ++z) {
        ASSERT_EQ(t.stato_zone[z], p.zoneStatus[z] & 1) << "zone " << z;
        ASSERT_EQ(t.stato_tamper_zone[z], p.zoneStatus[z] >> 1 & 1) << "zone " << z;
        ASSERT_EQ(t.stato_esclus_zone[z], p.zoneStatus[z] >> 2 & 1) << "zone " << z;
    }
    for (int o = 1; o <= 40; ++o) ASSERT_EQ(t.stato_oc[o], p.outputs[o] != 0 ? 1 : 0) << "output " << o;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(t.stato_settori[n], p.classicSectors[n]) << "sector " << n;
        EXPECT_EQ(t.stato_rele[n], p.relays[n] ? 1 : 0) << "relay " << n;
        EXPECT_EQ(t.stato_sirene[n], p.sirens[n] ? 1 : 0) << "siren " << n;
    }

    // A zone that changes outside a cycle reaches the tables, and the map at the next idle.
    s.peer.setZone(9, 0x01);
    s.peer.queueClassicState(SEL_STATO_ZONE_DIG);
    ASSERT_TRUE(s.banco.Attendi([&] { return t.stato_zone[9] == 1; }, 3000));
    EXPECT_TRUE(s.banco.Attendi([&] { return s.banco.timer2 == 2; }, 3000));
}

TEST_F(SessioneClassicaPtyTest, CommandsGoOutAsTheExactFramesAndRefusalsShowTheirMessages) {
    Scena s;
    ASSERT_TRUE(s.aperta);
    ASSERT_TRUE(s.AttendiLogin());
    const StatoTabelle& t = s.banco.tabelle;

    struct Caso {
        const char* nome;
        uint8_t codice;
        int16_t parametro;
        Bytes payload;
        std::function<bool()> eseguito;
    };
    const Caso casi[] = {
        {"bypass zone 5", TP_CMD_ESCLS, 4, {2, 0, 3, 8, 4}, [&] { return t.stato_esclus_zone[5] == 1; }},
        {"include zone 5 again",
         TP_CMD_ESCLS,
         4,
         {2, 0, 3, 6, 4},
         [&] { return t.stato_esclus_zone[5] == 0; }},
        {"switch output 7 on", TP_CMD_USCOC, 6, {2, 0, 6, 8, 6}, [&] { return t.stato_oc[7] == 1; }},
        {"arm group 2 in HO", TP_CMD_ACCEN, 22, {2, 0, 5, 0, 2, 2}, [&] { return t.stato_settori[2] == 2; }},
        {"disarm group 2", TP_CMD_ACCEN, 25, {2, 0, 5, 0, 2, 0}, [&] { return t.stato_settori[2] == 0; }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const std::size_t da = s.peer.logSize();
        s.Comanda(c.codice, c.parametro);
        EXPECT_TRUE(s.AttendiInvio(Comando(c.payload), da));
        EXPECT_TRUE(s.banco.Attendi(c.eseguito, 3000));
    }

    struct Rifiuto {
        Fault guasto;
        uint8_t codice;
        int16_t parametro;
        QString riga;
    };
    const Rifiuto rifiuti[] = {
        {Fault::refuseNext(CommandKind::Bypass), TP_CMD_ESCLS, 11, " " + Testo(40) + " 12"},
        {Fault::refuseNext(CommandKind::Output), TP_CMD_USCOC, 2, " " + Testo(41) + " 3"},
        {Fault::refuseNext(CommandKind::Arming, 128), TP_CMD_ACCEN, 31, " " + Testo(42) + " 3"},
        {Fault::refuseNext(CommandKind::Arming, 129), TP_CMD_ACCEN, 12, " " + Testo(43) + " 1"},
        {Fault::refuseNext(CommandKind::Arming, 130), TP_CMD_ACCEN, 43, " " + Testo(44) + " 4"},
        {Fault::refuseNext(CommandKind::Arming, 131), TP_CMD_ACCEN, 21, " " + Testo(45) + " "},
        {Fault::refuseNext(CommandKind::Arming, 5), TP_CMD_ACCEN, 21, " " + Testo(46) + " 2"},
    };
    for (const Rifiuto& r : rifiuti) {
        SCOPED_TRACE(r.riga.toStdString());
        s.banco.vista.righe.clear();
        ASSERT_TRUE(s.peer.inject(r.guasto));
        s.Comanda(r.codice, r.parametro);
        ASSERT_TRUE(s.banco.Attendi([&] { return !s.banco.vista.righe.isEmpty(); }, 3000));
        EXPECT_EQ(s.banco.vista.righe, QStringList{r.riga});
    }
    EXPECT_EQ(s.banco.Dlogin_, 1) << "refusals leave the session up";
    EXPECT_EQ(s.peer.violations().total(), 0);
}

TEST_F(SessioneClassicaPtyTest, EachReadIsOneMessageAndItsRestIsAwaited) {
    Scena s;
    ASSERT_TRUE(s.aperta);
    ASSERT_TRUE(s.AttendiLogin());
    const int mancate = s.peer.state().classicMisses;

    // Two messages in one read: the first is answered, the second goes with the rest of the read.
    std::size_t da = s.peer.logSize();
    ASSERT_TRUE(s.peer.inject(Fault::twoMessagesOneRead()));
    const auto dueInUnaLettura = [&] {
        const auto voci = s.peer.log(da);
        for (std::size_t i = 0; i + 1 < voci.size(); ++i)
            if (voci[i].direction == Direction::ToPc && voci[i + 1].direction == Direction::ToPc) return true;
        return false;
    };
    ASSERT_TRUE(s.banco.Attendi([&] { return dueInUnaLettura() && s.Inviati(da).size() >= 4; }, 3000));
    for (const auto& e : s.peer.log(da)) {
        if (e.direction == Direction::FromPc) {
            EXPECT_NE(e.note, "unexpected") << e.decoded;
        }
    }

    // A message that arrives in two pieces 20 ms apart is read whole and answered at once.
    da = s.peer.logSize();
    ASSERT_TRUE(s.peer.inject(Fault::splitBurst(20)));
    const auto rispostaAlSpezzato = [&] {
        bool spezzato = false;
        for (const auto& e : s.peer.log(da)) {
            if (e.direction == Direction::ToPc && e.note == "split") spezzato = true;
            if (spezzato && e.direction == Direction::FromPc) return true;
        }
        return false;
    };
    EXPECT_TRUE(s.banco.Attendi(rispostaAlSpezzato, 1500)) << "the panel would wait for its answer";
    EXPECT_EQ(s.peer.state().classicMisses, mancate);
    EXPECT_EQ(s.peer.violations().total(), 0);
}

TEST_F(SessioneClassicaPtyTest, ASilentPanelIsLostAt35SecondsAndANewOfferLogsInAgain) {
    Scena s;
    ASSERT_TRUE(s.aperta);
    ASSERT_TRUE(s.AttendiLogin());
    ASSERT_TRUE(s.peer.inject(Fault::silent(FaultMode::On)));
    // The panel's message on its way still gets its answer; then nothing more comes.
    const auto quiete = [&] {
        const qint64 ultima = s.banco.ultimaRicezioneMs;
        s.banco.Attendi([] { return false; }, 150);
        return ultima == s.banco.ultimaRicezioneMs;
    };
    ASSERT_TRUE(s.banco.Attendi(quiete, 3000));
    const qint64 inizio = s.banco.ultimaRicezioneMs;
    while (s.banco.Dlogin_ == 1 && TempoZub::AdessoMs() - inizio < 40000) TempoZub::Avanza(100);
    const qint64 silenzio = TempoZub::AdessoMs() - inizio;
    EXPECT_GT(silenzio, 34000);
    EXPECT_LE(silenzio, 35100);
    EXPECT_EQ(s.banco.Dlogin_, 0);
    EXPECT_EQ(s.banco.vista.riga(), Testo(39));
    EXPECT_FALSE(s.banco.tmrConn_.isEnabled());
    EXPECT_TRUE(s.banco.pdq_.isOpen()) << "the port stays open";

    // The panel, logged out on its side too, speaks again: it offers and gets a new login.
    const std::size_t da = s.peer.logSize();
    s.peer.update([](PanelState& p) { p.classicLoggedIn = false; });
    ASSERT_TRUE(s.peer.inject(Fault::silent(FaultMode::Off)));
    EXPECT_TRUE(s.AttendiInvio(kLogin, da));
    EXPECT_TRUE(s.AttendiLogin());
    EXPECT_TRUE(s.banco.tmrConn_.isEnabled());
}

TEST_F(SessioneClassicaPtyTest, OffLineClosesThePortAfterTwoSecondsAndTheNextConnectionLogsIn) {
    Scena s;
    ASSERT_TRUE(s.aperta);
    ASSERT_TRUE(s.AttendiLogin());

    // Going off line as PremutoTastoOFFLine does it: the logout asked for, then the classic steps.
    s.banco.casella.comandoTP = TP_CMD_LOGOUT;
    s.banco.sessione.FermaSchedulazione();
    s.banco.Dlogin_ = 0;
    const std::size_t da = s.peer.logSize();
    QElapsedTimer cronometro;
    cronometro.start();
    s.banco.sessione.OffLine();
    EXPECT_GE(cronometro.elapsed(), 2000);
    EXPECT_FALSE(s.banco.pdq_.isOpen());
    EXPECT_EQ(s.banco.vista.fuoriLinea, 1);
    EXPECT_TRUE(s.banco.vista.onLine) << "ON LINE is available at once";
    EXPECT_TRUE(s.Inviati(da).empty()) << "nothing leaves while the port closes";
    ASSERT_TRUE(s.banco.Attendi([&] { return !s.peer.state().linkUp; }, 2000));

    // ON LINE at once: the panel offers again and the answer is a login, not the old logout.
    ASSERT_TRUE(s.banco.ApriPorta(1));
    ASSERT_TRUE(s.AttendiInvio(kLogin, da));
    EXPECT_EQ(s.Inviati(da).front(), kLogin);
    EXPECT_TRUE(s.AttendiLogin());
    EXPECT_EQ(s.peer.state().connections, 2);
}

}  // namespace
