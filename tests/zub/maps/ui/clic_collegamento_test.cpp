// Map clicks against the panel test peer over TCP on 127.0.0.1, logged in and
// unlocked: the requests, their waiting display and time-out, the camera
// viewer (a stand-in that records its arguments) and the poll after a click.
#include <QFileInfo>

#include "clic_mappa_fixture.h"
#include "panel_peer/x_codes.h"
#include "peer_classico.h"
#include "zub/frame/ui/console_finestra.h"

namespace {

constexpr int kEsclusione = 0x44;
constexpr int kUscita = 0x46;

class ClicCollegamento : public ClicMappaFixture {
protected:
    // Zone 12 at (3000, 1500) on map 1, with what a test adds.
    SitoCliente SitoZona() {
        SitoCliente s = SitoMappe(1);
        panel_peer::Options o;
        o.panel.nZones = 64;
        CollegaAlPeer(s.MappaCliente, o);
        s.MappaCliente.SettoriAbilitati.fill(0);
        Zona(s, 12, 1, 3000, 1500);
        return s;
    }
    void Collega(const SitoCliente& s) {
        ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
        ASSERT_TRUE(OnLine());
        ASSERT_TRUE(Cicli(2));
        Console().TempoBloccoTastiera = 15;
    }
    uint8_t Sessione() { return uint8_t(peer.state().currentSession); }
    bool Finito() {
        return Procedi([&] { return !form->Link().Stato().EseguitoComandoManuale; });
    }
    void AttesaMostrata() {
        EXPECT_EQ(Linea(), u' ' + Msg(123));
        EXPECT_TRUE(Visibile("ImgAttesa"));
        EXPECT_FALSE(Visibile("ImgInfo"));
        EXPECT_EQ(form->cursor().shape(), Qt::WaitCursor);
        EXPECT_TRUE(Timer().TmrNONEseguitoComandoManuale->isEnabled());
        EXPECT_EQ(Timer().TmrNONEseguitoComandoManuale->interval(), 8000);
    }
    QStringList Argomenti() {
        const bool avviato = Procedi([&] { return QFileInfo::exists(dir.file("oculo_args.txt")); }, 10000);
        if (!avviato) return {};
        QFile f(dir.file("oculo_args.txt"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList righe = QString::fromUtf8(f.readAll()).split(u'\n');
        if (!righe.isEmpty() && righe.last().isEmpty()) righe.removeLast();
        return righe;
    }
};

struct CasoRichiesta {
    const char* cosa;
    int16_t associato;  // zone 12's linked number
    bool uscita;        // output 3 under the same click
    int codice;
    uint8_t numero;
};

class RichiestaClic : public ClicCollegamento, public testing::WithParamInterface<CasoRichiesta> {};

TEST_P(RichiestaClic, ALeftClickSendsTheRequestOfTheLastMarkAndItsConfirmationEndsTheWait) {
    const CasoRichiesta& k = GetParam();
    SitoCliente s = SitoZona();
    s.ElencoZone[12].NumeroAssociato = k.associato;
    if (k.uscita) Uscita(s, 3, 1, 3100, 1400);
    ASSERT_NO_FATAL_FAILURE(Collega(s));
    const std::size_t da = peer.logSize();
    Clic(1, 3050, 1550);
    AttesaMostrata();
    ASSERT_TRUE(Finito());
    const std::vector<std::vector<uint8_t>> carichi = Carichi(k.codice, da);
    ASSERT_EQ(carichi.size(), 1u);
    EXPECT_EQ(carichi[0], (std::vector<uint8_t>{uint8_t(k.codice), Sessione(), 0, 0, 0x00, k.numero, 0x01}));
    EXPECT_EQ(Richieste(k.codice == kUscita ? kEsclusione : kUscita, da), 0);
    EXPECT_TRUE(Linea().isEmpty()) << Linea().toStdString();
    EXPECT_FALSE(Visibile("ImgAttesa"));
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);

    // A right click shows the number the mark stands for.
    Clic(1, 3050, 1550, Qt::RightButton);
    if (!k.uscita) {
        EXPECT_EQ(Linea(), u' ' + Msg(179) + QStringLiteral(" :  ") + QString::number(k.numero));
    }
    EXPECT_EQ(peer.violations().total(), 0);
}

INSTANTIATE_TEST_SUITE_P(Richieste, RichiestaClic,
                         testing::Values(CasoRichiesta{"zone 12", 0, false, kEsclusione, 12},
                                         CasoRichiesta{"zone 12 linked to 40", 40, false, kEsclusione, 40},
                                         CasoRichiesta{"linked beyond the table", 701, false, kEsclusione,
                                                       12},
                                         CasoRichiesta{"zone and output", 0, true, kUscita, 3}));

// Not executed only after its 8 s and more than three follow-up requests.
TEST_F(ClicCollegamento, AnIgnoredBypassEndsWithMessage128AfterItsTimeOut) {
    ASSERT_NO_FATAL_FAILURE(Collega(SitoZona()));
    ASSERT_TRUE(peer.inject(panel_peer::Fault::ignoreCommand(panel_peer::CommandKind::Bypass)));
    const std::size_t da = peer.logSize();
    const qint64 inizio = TempoZub::AdessoMs();
    Clic(1, 3000, 1500);
    ASSERT_TRUE(Procedi([&] { return !form->Link().Stato().EseguitoComandoManuale; }, 60000));
    EXPECT_GE(TempoZub::AdessoMs() - inizio, 8000);
    EXPECT_EQ(Linea(), u' ' + Msg(128));
    EXPECT_TRUE(Visibile("ImgVisMess"));
    EXPECT_GT(Richieste(panel_peer::xcode::kZones, da), 3);
    EXPECT_TRUE(Cicli(1));
}

TEST_F(ClicCollegamento, AZoneClickAfterAnAccessPointsPopupWaitsAsAnyOther) {
    SitoCliente s = SitoZona();
    Punto(s, 2, 1, 1000, 1000).AbilitaON = true;
    ASSERT_NO_FATAL_FAILURE(Collega(s));
    Clic(1, 1000, 1000);
    auto* console = form->findChild<ConsoleFinestra*>();
    ASSERT_TRUE(console->Popup() && console->Popup()->isVisible());
    EXPECT_FALSE(Timer().TmrScheduleX->isEnabled());
    console->Popup()->Chiudi();
    ASSERT_TRUE(Cicli(1));
    const std::size_t da = peer.logSize();
    Clic(1, 3000, 1500);
    AttesaMostrata();
    ASSERT_TRUE(Finito());
    EXPECT_EQ(Richieste(kEsclusione, da), 1);
}

// The viewer alone holds no request: the poll goes on.
TEST_F(ClicCollegamento, ACameraClickUnderTheManagerStartsTheViewerAndThePollGoesOn) {
    ASSERT_NO_FATAL_FAILURE(InstallaOculo());
    SitoCliente s = SitoZona();
    Dati_Collegamento& l = Telecamera(s, 3, 1, 5000, 3000).Collegamento;
    l.Indirizzo = QStringLiteral("rtsp://127.0.0.1/a b -x");
    l.Password = QStringLiteral("se -greto");
    l.Utente = QStringLiteral("op; rm -rf");
    ASSERT_NO_FATAL_FAILURE(Collega(s));
    Zub().ModoManager = true;
    Clic(1, 5000, 3000);
    Zub().ModoManager = false;
    EXPECT_EQ(Argomenti(),
              (QStringList{QStringLiteral("-a123456"), QStringLiteral("-n3"),
                           QStringLiteral("-irtsp://127.0.0.1/a b -x"), QStringLiteral("-pse -greto"),
                           QStringLiteral("-cop; rm -rf"), QStringLiteral("-r0"), QStringLiteral("-h11")}));
    EXPECT_EQ(Linea(), u' ' + Msg(137) + QStringLiteral(" - ") + Msg(142) + QStringLiteral(" :  3"));
    EXPECT_TRUE(Mouse()->TelecameraAvviata);
    EXPECT_FALSE(form->Link().Stato().EseguitoComandoManuale);
    EXPECT_FALSE(Visibile("ImgAttesa"));
    EXPECT_FALSE(Timer().TmrNONEseguitoComandoManuale->isEnabled());
    EXPECT_TRUE(Timer().TmrScheduleX->isEnabled());
    EXPECT_TRUE(Cicli(2));
}

TEST_F(ClicCollegamento, AZoneAndACameraUnderOneClickArmTheTimeOut) {
    ASSERT_NO_FATAL_FAILURE(InstallaOculo());
    SitoCliente s = SitoZona();
    Telecamera(s, 1, 1, 3100, 1600);
    ASSERT_NO_FATAL_FAILURE(Collega(s));
    const std::size_t da = peer.logSize();
    Clic(1, 3050, 1550);
    AttesaMostrata();
    EXPECT_EQ(Argomenti().value(1), QStringLiteral("-n1"));
    ASSERT_TRUE(Finito());
    EXPECT_EQ(Richieste(kEsclusione, da), 1);
}

TEST_F(ClicCollegamento, AViewerThatCannotStartSaysSo) {
    SitoCliente s = SitoZona();
    Telecamera(s, 1, 1, 5000, 3000);
    ASSERT_NO_FATAL_FAILURE(Collega(s));
    Clic(1, 5000, 3000);
    EXPECT_TRUE(Linea().startsWith(u' ' + Msg(304) + u' ')) << Linea().toStdString();
    EXPECT_GT(Linea().size(), Msg(304).size() + 2);
    EXPECT_TRUE(Visibile("ImgVisMess"));
    EXPECT_FALSE(Visibile("ImgInfo"));
    EXPECT_FALSE(Mouse()->TelecameraAvviata);
    EXPECT_TRUE(Timer().TmrScheduleX->isEnabled());
}

// Placing a mark never commands the panel under it.
TEST_F(ClicCollegamento, APlacingPressNearAPlacedZoneSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(Collega(SitoZona()));
    InstallaForm2();
    Valori().AttesaPosizioneOC = true;
    const std::size_t da = peer.logSize();
    Clic(1, 3050, 1550);
    EXPECT_TRUE(Valori().OCPosizionata);
    EXPECT_FALSE(form->Link().Stato().EseguitoComandoManuale);
    ASSERT_TRUE(Cicli(2));
    EXPECT_EQ(Richieste(kEsclusione, da), 0);
    EXPECT_EQ(Richieste(kUscita, da), 0);
}

// The classic conversation runs without TmrScheduleX; a click must not start it.
TEST_F(ClicCollegamento, AClassicClickOnNothingLeavesThePollTimerAlone) {
    SitoCliente s = SitoMappe(1, 0);
    s.MappaCliente.CodiceConnessione = QStringLiteral("123456");
    s.MappaCliente.PortaCOM = 1;
    s.MappaCliente.SettoriAssociati = 2;
    const std::string percorso = peer.start(OpzioniPeerClassico());
    ASSERT_FALSE(percorso.empty()) << peer.error();
    dir.write("zub.ini", "[serial]\nCOM1=" + QByteArray::fromStdString(percorso) + "\n");
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(s));
    ASSERT_TRUE(OnLine());
    Console().TempoBloccoTastiera = 15;
    Clic(1, 4000, 4000);
    EXPECT_FALSE(Timer().TmrScheduleX->isEnabled());
    const std::size_t da = peer.logSize();
    EXPECT_TRUE(Procedi(
        [&] {
            int frame = 0;
            for (const panel_peer::LogEntry& e : peer.log(da))
                if (e.direction == panel_peer::Direction::FromPc) ++frame;
            return frame >= 3;
        },
        60000));
    EXPECT_FALSE(Timer().TmrScheduleX->isEnabled());
}

}  // namespace
