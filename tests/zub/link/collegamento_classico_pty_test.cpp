// The classic session inside the link engine, against the panel test peer on a pseudo-terminal.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "attesa_tempo_reale.h"
#include "mappa_prova.h"
#include "panel_peer/bytes.h"
#include "panel_peer/frame_builder.h"
#include "panel_peer/panel_peer.h"
#include "peer_classico.h"
#include "support/temp_program_folder.h"
#include "vista_prova.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/serial_control.h"
#include "zub/link/sessione_classica.h"
#include "zub/maps/stato_mappe.h"

namespace {

using panel_peer::BuildFrame;
using panel_peer::Bytes;
using panel_peer::CommandKind;
using panel_peer::Direction;
using panel_peer::Fault;
using panel_peer::FaultMode;
using panel_peer::PanelState;
using panel_peer::ToHex;

const std::string kLogin = ToHex(BuildFrame({SET_COMANDO, 0, SEL_LOGIN, 0, 1, 2, 3, 4, 5, 6, 2}));
const std::string kLogout = ToHex(BuildFrame({SET_COMANDO, 0, SEL_LOGIN, 0, 0, 0, 0, 0, 0, 0, 0}));
const std::string kIdle = ToHex(BuildFrame({GET_INFO, 0, SEL_IDLE, 0}));
std::string Ask(uint8_t selettore) { return ToHex(BuildFrame({ASK_STATO, 0, selettore, 0})); }

QString Testo(int n) { return QStringLiteral("msg%1").arg(n); }

class CollegamentoClassicoPtyTest : public ::testing::Test {
protected:
    void SetUp() override {
        TempoZub::UsaTempoManuale(true);
        for (int n : {39, 40, 41, 42, 43, 44, 45, 46, 47, 133}) TestiZub().Imposta(n, Testo(n));
        impostazioni_.NumCliente = QStringLiteral("123456");
        impostazioni_.TipoLink = Protocollo_Classico;
        impostazioni_.CodiceConnessione = QStringLiteral("123456");
        impostazioni_.SettoriAssociati = 2;
        impostazioni_.ImmagineMappa1 = true;
        impostazioni_.PortaCOM = 1;
        impostazioni_.AccessoInstallatore = true;

        panel_peer::Options o = OpzioniPeerClassico();
        o.panel.zoneStatus[4] = 0x01;
        o.panel.outputs[3] = 1;
        o.panel.classicSectors[1] = 3;
        const std::string percorso = peer_.start(o);
        ASSERT_FALSE(percorso.empty()) << peer_.error();
        cartella_.write("zub.ini", "[serial]\nCOM1=" + QByteArray::fromStdString(percorso) + "\n");

        link_ = std::make_unique<Collegamento>(vista_);
        link_->ImpostaFornitoreImpostazioni([this] { return impostazioni_; });
        mappa_ = std::make_unique<MappaProva>(*link_);
        console_ = std::make_unique<ServiziConsoleMinimi>(*link_, statoMappe_);
        link_->ImpostaServiziMappa(mappa_.get());
        link_->ImpostaServiziConsole(console_.get());
        // The waits keep their order, a tenth as long.
        link_->ImpostaAttesa([this](int ms) {
            attese_.push_back({ms, link_->PDQ().isOpen()});
            link_->AttesaTrasporto(ms >= 10 ? ms / 10 : 1);
        });
    }
    void TearDown() override {
        link_->ImpostaServiziConsole(nullptr);
        link_->ImpostaServiziMappa(nullptr);
        console_.reset();
        mappa_.reset();
        link_.reset();
        peer_.stop();
        TestiZub().Svuota();
        TempoZub::UsaTempoManuale(false);
    }

    bool Attendi(const std::function<bool()>& fatto, int ms) { return AttendiConTempoReale(fatto, ms); }
    std::vector<std::string> Inviati(std::size_t da = 0) const {
        std::vector<std::string> frames;
        for (const auto& e : peer_.log(da))
            if (e.direction == Direction::FromPc) frames.push_back(ToHex(e.bytes));
        return frames;
    }
    bool Loggato() const { return link_->Stato().Dlogin == OKTAR_SET && peer_.state().classicLoggedIn; }
    bool OnLine() {
        link_->SSCommand_Click(0);
        return Attendi([this] { return Loggato(); }, 3000);
    }
    // A command left pending: it is the answer to the panel's next message.
    bool Comanda(uint8_t codice, int16_t parametro) {
        const TimerLink& t = link_->Timer();
        const bool libero = Attendi(
            [&] {
                return !t.tmrCMD->isEnabled() && !t.tmrSend->isEnabled() &&
                       !link_->Classica().TmrSchedulazioneASK().isEnabled();
            },
            2000);
        link_->Casella().comandoTP = codice;
        link_->Casella().ParametroComando = parametro;
        return libero;
    }

    struct Attesa {
        int ms;
        bool portaAperta;
    };

    TempProgramFolder cartella_;
    panel_peer::PanelPeer peer_;
    VistaProva vista_;
    StatoMappe statoMappe_;
    ImpostazioniLink impostazioni_;
    std::unique_ptr<Collegamento> link_;
    std::unique_ptr<MappaProva> mappa_;
    std::unique_ptr<ServiziConsoleMinimi> console_;
    std::vector<Attesa> attese_;
};

TEST_F(CollegamentoClassicoPtyTest, OnLineWaitsForThePanelThenLogsInAndPolls) {
    link_->SSCommand_Click(0);
    EXPECT_FALSE(vista_.ssCommand[0]);
    EXPECT_TRUE(vista_.ssCommand[4]);
    ASSERT_TRUE(Attendi([this] { return Loggato(); }, 3000));
    EXPECT_TRUE(link_->Timer().tmrConn->isEnabled());
    EXPECT_EQ(Inviati().front(), kLogin) << "the panel speaks first";

    const std::vector<std::string> ciclo{
        Ask(SEL_STATO_ZONE_DIG), Ask(SEL_BYPASS_ZONE), Ask(SEL_TAMPER_ZONE),   Ask(SEL_STATO_SETT),
        Ask(SEL_USCITA_OC_DIG),  Ask(SEL_USCITA_RELE), Ask(SEL_USCITA_SIRENE), kIdle};
    const std::size_t attesi = 2 + 50 + ciclo.size();
    ASSERT_TRUE(Attendi([&] { return Inviati().size() >= attesi; }, 10000));
    const auto inviati = Inviati();
    for (std::size_t i = 1; i <= 51; ++i) ASSERT_EQ(inviati[i], kIdle) << "frame " << i;
    EXPECT_EQ(std::vector<std::string>(inviati.begin() + 52, inviati.begin() + attesi), ciclo);
    const StatoTabelle& t = link_->Tabelle();
    EXPECT_EQ(t.stato_zone[4], 1);
    EXPECT_EQ(t.stato_zone[5], 0);
    EXPECT_EQ(t.stato_oc[3], 1);
    EXPECT_EQ(t.stato_settori[1], 3);
    EXPECT_EQ(peer_.violations().total(), 0);
}

TEST_F(CollegamentoClassicoPtyTest, CommandsAndRefusalsThroughTheEngine) {
    ASSERT_TRUE(OnLine());
    // The console's request goes out at once, in the exact frame.
    std::size_t da = peer_.logSize();
    link_->RichiediComando(TP_CMD_ESCLS, 9, 0, Collegamento::kAttesaEsclusioneUscita);
    const std::string escls = ToHex(BuildFrame({SET_COMANDO, 0, SEL_BYPASS_ZONE, COD_LISTA_SET, 9}));
    EXPECT_TRUE(Attendi(
        [&] {
            for (const auto& f : Inviati(da))
                if (f == escls) return true;
            return false;
        },
        3000));
    EXPECT_EQ(link_->Casella().comandoTP, TP_CMD_NOACTION);

    // A refusal: its message on the line with its icon and the clear timer; the session goes on.
    ASSERT_TRUE(peer_.inject(Fault::refuseNext(CommandKind::Arming, 129)));
    vista_.righe.clear();
    ASSERT_TRUE(Comanda(TP_CMD_ACCEN, 33));
    ASSERT_TRUE(Attendi([&] { return !vista_.righe.isEmpty(); }, 3000));
    EXPECT_EQ(vista_.righe, QStringList{" " + Testo(43) + " 3"});
    EXPECT_TRUE(vista_.imgVisMess);
    EXPECT_TRUE(vista_.tmrVisMes);
    ASSERT_TRUE(Attendi([&] { return link_->Tabelle().stato_oc[3] == 1; }, 5000)) << "after the first cycle";
    ASSERT_TRUE(Comanda(TP_CMD_USCOC, 2));
    EXPECT_TRUE(Attendi([&] { return link_->Tabelle().stato_oc[3] == 0; }, 3000)) << "output 3 was on";
    EXPECT_EQ(link_->Stato().Dlogin, OKTAR_SET);
}

TEST_F(CollegamentoClassicoPtyTest, ASilentPanelGivesMessage39AndTheNextOfferLogsInAgain) {
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(peer_.inject(Fault::silent(FaultMode::On)));
    ASSERT_TRUE(Attendi([&] { return link_->Stato().ContatoreConnessione < 35; }, 5000));
    for (int s = 0; s < 40 && link_->Stato().Dlogin == OKTAR_SET; ++s) TempoZub::Avanza(1000);
    EXPECT_EQ(link_->Stato().Dlogin, OKTAR_RST);
    EXPECT_EQ(vista_.riga, Testo(39));
    EXPECT_TRUE(vista_.imgVisMess);
    EXPECT_FALSE(link_->Timer().tmrConn->isEnabled());
    EXPECT_TRUE(link_->PDQ().isOpen()) << "the port stays open";
    EXPECT_FALSE(link_->Timer().TmrLogout->isEnabled()) << "a local logout, not going off line";

    const std::size_t da = peer_.logSize();
    peer_.update([](PanelState& p) { p.classicLoggedIn = false; });
    ASSERT_TRUE(peer_.inject(Fault::silent(FaultMode::Off)));
    EXPECT_TRUE(Attendi([this] { return Loggato(); }, 3000));
    const auto dopo = Inviati(da);
    EXPECT_NE(std::find(dopo.begin(), dopo.end(), kLogin), dopo.end());
    EXPECT_TRUE(link_->Timer().tmrConn->isEnabled());
}

TEST_F(CollegamentoClassicoPtyTest, OffLineClosesAfterTwoSecondsAndANewConnectionOutlivesTheOldLogoutTimer) {
    ASSERT_TRUE(OnLine());
    const std::size_t da = peer_.logSize();
    attese_.clear();
    link_->SSCommand_Click(4);
    ASSERT_FALSE(attese_.empty());
    EXPECT_EQ(attese_.front().ms, 2000);
    EXPECT_TRUE(attese_.front().portaAperta) << "the port closes after the wait";
    EXPECT_FALSE(link_->PDQ().isOpen());
    EXPECT_TRUE(vista_.ssCommand[0]) << "ON LINE is available at once";
    EXPECT_EQ(vista_.infoOffLine, 1);
    EXPECT_TRUE(link_->Timer().TmrLogout->isEnabled());
    ASSERT_TRUE(Attendi([&] { return !peer_.state().linkUp; }, 2000));

    // ON LINE again well within the 8 s of TmrLogout.
    TempoZub::Avanza(3000);
    ASSERT_TRUE(OnLine());
    const auto dopo = Inviati(da);
    ASSERT_FALSE(dopo.empty());
    EXPECT_EQ(dopo.front(), kLogin) << "no logout left over from the last connection";
    EXPECT_EQ(std::find(dopo.begin(), dopo.end(), kLogout), dopo.end());
    // Past the old timer's 8 s the new connection still stands.
    TempoZub::Avanza(6000);
    Attendi([] { return false; }, 100);
    EXPECT_TRUE(link_->PDQ().isOpen());
    EXPECT_TRUE(Loggato());
    EXPECT_EQ(peer_.state().connections, 2);
}

}  // namespace
