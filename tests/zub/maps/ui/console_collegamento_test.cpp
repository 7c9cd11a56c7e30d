// The operator console on the real window against the panel test peer: a
// refused arming over TCP, the classic arming codes over a pseudo-terminal,
// the operator lines of a lock and an unlock in the Report window and the
// daily log, and the console lock that a real login sets up.
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

#include "mappe_collegamento_fixture.h"
#include "peer_classico.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/nome_file_log.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/timer_link.h"

namespace {

using panel_peer::Direction;
using panel_peer::LogEntry;

class ConsoleCollegamento : public MappeCollegamento {
protected:
    // Sectors 1 to 4 configured and shown, five zones in use on map 1.
    SitoCliente SitoX() {
        SitoCliente s = SitoTcp(1);
        Dati_Cliente& m = s.MappaCliente;
        m.SettoriAbilitati.fill(0);
        m.SettoriAbilitati[0] = 0x0F;
        m.NumZone = std::max<int16_t>(m.NumZone, 5);
        for (int z = 1; z <= 5; ++z) {
            s.ElencoZone[std::size_t(z)].Attivo = true;
            s.ElencoZone[std::size_t(z)].NumMappa = 1;
        }
        return s;
    }
    static void Operatori(SitoCliente& s) {
        Dati_Codici_Operatore& op = s.CodiciOperatore;
        op.NumCodici = 3;
        op.Codici[1] = QStringLiteral("101010");
        op.Codici[2] = QStringLiteral("202020");
        op.Codici[3] = QStringLiteral("303030");
        op.Nomi[3] = QStringLiteral("Bianchi");
    }
    bool Sbloccato() const { return W<QPushButton>("cmdblocco")->isEnabled(); }
    bool Bloccato() const {
        return W<QPushButton>("cmdSblocco")->isEnabled() && !W<QPushButton>("cmdblocco")->isEnabled();
    }
    StatoConsole& S() const { return form->Console().StatoComandi; }
    ZubTimer& TmrBloccoTastiera() const { return form->Console().TmrBloccoTastiera(); }
    QString Linea() const { return W<QLabel>("lblVisualizzaMess")->text(); }
    // The link has handled the last reply of a cycle and waits out the pause
    // before the next: no request of the PC is still due.
    bool TraDueCicli() {
        return Procedi([&] {
            const ZubTimer& poll = *form->Link().Timer().TmrScheduleX;
            return poll.isEnabled() && poll.interval() == form->Link().Stato().IntervalloScheduleX &&
                   !form->Link().Stato().RicezioneInCorso;
        });
    }

    // The payloads (bytes 3 to L - 2) of the sound frames the PC wrote from log index da on.
    std::vector<std::vector<uint8_t>> Richieste(std::size_t da) {
        std::vector<std::vector<uint8_t>> r;
        for (const LogEntry& e : peer.log(da))
            if (e.direction == Direction::FromPc && e.crcGood && e.bytes.size() > 5)
                r.emplace_back(e.bytes.begin() + 3, e.bytes.end() - 2);
        return r;
    }
    // The PC has written n more sound frames since log index da.
    bool Risposte(std::size_t da, std::size_t n) {
        return Procedi([&] { return Richieste(da).size() >= n; }, 60000);
    }
};

// A reply burst ends its read: a command written while the version reply or a
// poll reply is still due shares that read, and its refusal is never seen. So
// the arming is pressed in the pause between two poll cycles, as an operator's is.
TEST_F(ConsoleCollegamento, ARefusedArmingShowsMessage42WithTheSector) {
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(SitoX()));
    for (int n = 1; n <= 4; ++n) peer.setSector(n, MODO_OFF);
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Cicli(1));
    ASSERT_TRUE(TraDueCicli());
    ASSERT_TRUE(peer.inject(panel_peer::Fault::refuseNext(panel_peer::CommandKind::Arming)));
    const std::size_t da = peer.logSize();
    W<QLineEdit>("NumSett")->setText(QStringLiteral("2"));
    W<QPushButton>("AccAR")->click();
    ASSERT_TRUE(Procedi([&] { return !form->Link().Stato().EseguitoComandoManuale; }));

    const QString rifiuto = Collegamento::MessaggioConSpazi(42) + QStringLiteral(" 2");
    EXPECT_EQ(Linea().toStdString(), rifiuto.toStdString());
    EXPECT_FALSE(form->Link().Timer().TmrNONEseguitoComandoManuale->isEnabled());
    const auto r = Richieste(da);
    const std::vector<uint8_t> armaAR{0x45, uint8_t(peer.state().currentSession), 0, 0, 0x00, 0x02, 0x02};
    EXPECT_EQ(std::count(r.begin(), r.end(), armaAR), 1);
    EXPECT_EQ(peer.state().sectorMode[2], MODO_OFF);

    // The refusal stays while the poll goes on, until tmrVisMes clears it.
    ASSERT_TRUE(Cicli(1));
    EXPECT_EQ(Linea().toStdString(), rifiuto.toStdString());
    ASSERT_TRUE(Procedi([&] { return Linea().isEmpty(); }));
    EXPECT_EQ(W<QLabel>("lblStatoSettore", 1)->text(), QStringLiteral("OFF"));
    EXPECT_EQ(peer.violations().total(), 0);
}

// A classic panel speaks first: the request goes out as the PC's next answer,
// or, for a sector without an arming code, never.
TEST_F(ConsoleCollegamento, AClassicArmingSendsItsCodeAndSectorFiveNothing) {
    SitoCliente s = SitoMappe(1, 0);
    Dati_Cliente& m = s.MappaCliente;
    m.CodiceConnessione = QStringLiteral("123456");
    m.SettoriAssociati = 2;
    m.PortaCOM = 1;
    const std::string percorso = peer.start(OpzioniPeerClassico());
    ASSERT_FALSE(percorso.empty()) << peer.error();
    dir.write("zub.ini", "[serial]\nCOM1=" + QByteArray::fromStdString(percorso) + "\n");
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Procedi([&] { return peer.state().classicLoggedIn && Sbloccato(); }, 60000));

    // SET_COMANDO, SEL_STATO_SETT, sector group 2, mode byte 2 (HO): the code 22.
    const std::vector<uint8_t> accensione22{SET_COMANDO, 0x00, SEL_STATO_SETT, 0x00, 0x02, 0x02};
    std::size_t da = peer.logSize();
    W<QLineEdit>("NumSett")->setText(QStringLiteral("2"));
    W<QPushButton>("AccHO")->click();
    EXPECT_EQ(form->Link().Casella().ParametroComando, 22);
    ASSERT_TRUE(Procedi(
        [&] {
            const auto r = Richieste(da);
            return std::find(r.begin(), r.end(), accensione22) != r.end();
        },
        60000));
    ASSERT_TRUE(Procedi([&] { return peer.state().classicSectors[2] == 2; }, 60000));

    // Sector 5 has no code: a notice, and none of the next answers is a command.
    da = peer.logSize();
    W<QLineEdit>("NumSett")->setText(QStringLiteral("5"));
    W<QPushButton>("AccHO")->click();
    EXPECT_EQ(Linea().toStdString(), Msg(146).toStdString());
    EXPECT_FALSE(W<QLabel>("ImgVisMess")->isHidden());
    ASSERT_TRUE(Risposte(da, 6));
    for (const std::vector<uint8_t>& r : Richieste(da)) EXPECT_NE(r.front(), SET_COMANDO);
    EXPECT_EQ(peer.state().classicSectors[5], 0);
    EXPECT_EQ(peer.violations().total(), 0);
}

// With operator codes a lock and an operator's unlock each leave one line in
// the open Report window and in the daily log.
TEST_F(ConsoleCollegamento, TheOperatorLinesReachTheReportAndTheDailyLog) {
    SitoCliente s = SitoX();
    Operatori(s);
    s.MappaCliente.BloccoTastiera = 0;
    s.MappaCliente.VisualizzaLog = 1;
    s.MappaCliente.SalvaLogEventi = 1;
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    SSCommand(3)->click();
    ASSERT_TRUE(Stato().Report_Aperto);
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Cicli(1));
    ASSERT_TRUE(Sbloccato());

    struct Passo {
        const char* nome;
        std::function<void()> fai;
        QString testo;
    };
    const Passo passi[] = {
        {"lock", [&] { W<QPushButton>("cmdblocco")->click(); }, Msg(226)},
        {"unlock by operator 3",
         [&] {
             W<QLineEdit>("txtAccount")->setText(QStringLiteral("303030"));
             W<QPushButton>("cmdSblocco")->click();
         },
         Msg(225) + QStringLiteral(" 3 - Bianchi")},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.nome);
        const QString ora = TempoZub::Ora().toString(QStringLiteral("HH:mm:ss"));
        p.fai();
        const QString riga = QStringLiteral("> ") + ora + QStringLiteral(" - ") + p.testo;
        ASSERT_TRUE(Procedi([&] { return RigheReport().contains(riga); }))
            << riga.toStdString() << "\n"
            << RigheReport().join(u'\n').toStdString();
        EXPECT_EQ(RigheReport().count(riga), 1);
        EXPECT_EQ(Registro().count(riga + QStringLiteral("\r\n")), 1) << Registro().toStdString();
    }
    EXPECT_TRUE(Sbloccato());
    EXPECT_TRUE(W<QLineEdit>("txtAccount")->text().isEmpty());
    EXPECT_EQ(peer.violations().total(), 0);
}

// The login sets the count to 1; only with BloccoTastiera 1 does it lock,
// at once with operator codes (and their line), at the first tick without.
struct CasoLogin {
    const char* nome;
    uint8_t opzione;
    int16_t codici;  // the customer's count of operator codes; below 0 a damaged file's
    bool timerAlLogin, bloccatoAlLogin, bloccatoDopo;
};

class ConsoleLogin : public ConsoleCollegamento, public ::testing::WithParamInterface<CasoLogin> {};

TEST_P(ConsoleLogin, TheLoginStartsTheLockOnlyWithTheOption) {
    const CasoLogin& k = GetParam();
    SitoCliente s = SitoX();
    Operatori(s);
    s.CodiciOperatore.NumCodici = k.codici;
    s.MappaCliente.BloccoTastiera = k.opzione;
    s.MappaCliente.SalvaLogEventi = 1;
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    ASSERT_TRUE(OnLine());
    EXPECT_EQ(TmrBloccoTastiera().isEnabled(), k.timerAlLogin);
    EXPECT_EQ(Bloccato(), k.bloccatoAlLogin);
    EXPECT_EQ(S().TempoBloccoTastiera, k.bloccatoAlLogin ? 0 : 1);

    // Well past the first tick and a whole countdown.
    const qint64 fine = TempoZub::AdessoMs() + 20000;
    ASSERT_TRUE(Procedi([&] { return TempoZub::AdessoMs() >= fine; }, 60000));
    EXPECT_EQ(Bloccato(), k.bloccatoDopo);
    EXPECT_EQ(!k.bloccatoDopo, Sbloccato());
    EXPECT_FALSE(TmrBloccoTastiera().isEnabled());
    // Only the lock with operator codes writes its line.
    EXPECT_EQ(Registro().count(Msg(226)), k.opzione == 1 && k.codici > 0 ? 1 : 0);
    EXPECT_EQ(peer.violations().total(), 0);
}

INSTANTIATE_TEST_SUITE_P(Righe, ConsoleLogin,
                         ::testing::Values(CasoLogin{"OptionOff", 0, 0, false, false, false},
                                           CasoLogin{"OptionOffOperators", 0, 3, false, false, false},
                                           CasoLogin{"OptionOn", 1, 0, true, false, true},
                                           CasoLogin{"OptionOnOperators", 1, 3, false, true, true},
                                           CasoLogin{"OptionOnDamagedCount", 1, -1, true, false, true}),
                         [](const ::testing::TestParamInfo<CasoLogin>& i) {
                             return std::string(i.param.nome);
                         });

}  // namespace
