// The automatic map sequence in the main window: its steps with their repaint
// request and pass, the maps it steps over, and its stops and restarts.
#include <QPushButton>
#include <functional>

#include "mappe_fixture.h"

namespace {

class Sequenza_Form1 : public MappeFixture {
protected:
    // Runs manual time to the sequence's next step, and no further.
    void FinoAlPasso() {
        ASSERT_TRUE(Catena().tmrSequenzaAutomatica->isEnabled());
        TempoZub::Avanza(Catena().tmrSequenzaAutomatica->rimanenteMs());
    }
    bool PulsanteSequenzaVisibile() const { return !W<QPushButton>("Cmdtmrsequenza")->isHidden(); }
    // Start-up done and the sequence started as the login starts it.
    void AvviaSequenza(const SitoCliente& s) {
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        TempoZub::Avanza(200);
        ASSERT_EQ(Passaggi(), 1);
        form->Link().Mappa().SequenzaAutomatica(s.MappaCliente.TempoSeqAuto);
    }
};

TEST_F(Sequenza_Form1, StepsThroughTheMapsWithARepaintAndOnePassEach) {
    SitoCliente s = SitoMappe(3);
    s.MappaCliente.TempoSeqAuto = 5;
    ASSERT_NO_FATAL_FAILURE(AvviaSequenza(s));
    EXPECT_EQ(Catena().tmrSequenzaAutomatica->interval(), 5000);

    struct Passo {
        const char* cosa;
        std::function<void()> prima;
        int attiva;
        int precedente;
    };
    const Passo passi[] = {
        {"map 1 to 2", nullptr, 2, 1},
        {"map 2 to 3", nullptr, 3, 2},
        {"after the last, map 1", nullptr, 1, 3},
        {"map 2 without a picture is stepped over", [] { Cliente().MappaCliente.Mappe[2].NomeFile.clear(); },
         3, 1},
        {"NumMappe reduced below the current map: map 1", [] { Cliente().MappaCliente.NumMappe = 2; }, 1, 3},
        {"a count beyond the table is taken as 64", [] { Cliente().MappaCliente.NumMappe = 200; }, 3, 1},
    };
    for (const Passo& p : passi) {
        SCOPED_TRACE(p.cosa);
        if (p.prima) p.prima();
        const int prima = Passaggi();
        Stato().MappaVisualizzataCambiata = false;
        ASSERT_NO_FATAL_FAILURE(FinoAlPasso());
        EXPECT_EQ(ClienteStato().NumMappaAttiva, p.attiva);
        EXPECT_EQ(Stato().NumMappaPrecedente, p.precedente);
        EXPECT_EQ(Stato().IndiceMappaRichiesta, p.attiva - 1);
        EXPECT_TRUE(Stato().MappaVisualizzataCambiata) << "the next pass repaints";
        EXPECT_EQ(Visibili(), std::vector<int>{p.attiva});
        EXPECT_EQ(PulsantiRossi(), std::vector<int>{p.attiva - 1});
        EXPECT_EQ(Passaggi(), prima) << "the pass follows the step";
        TempoZub::Avanza(5);
        EXPECT_EQ(Passaggi(), prima + 1);
    }
}

TEST_F(Sequenza_Form1, AnAlarmJumpStopsItAndItRestartsThirtySecondsLaterOrAtTheButton) {
    SitoCliente s = SitoMappe(3);
    s.MappaCliente.TempoSeqAuto = 5;
    s.MappaCliente.RotazioneMappeDopoAllarme = 1;
    ASSERT_NO_FATAL_FAILURE(AvviaSequenza(s));
    ASSERT_NO_FATAL_FAILURE(FinoAlPasso());
    ASSERT_EQ(ClienteStato().NumMappaAttiva, 2);
    EXPECT_FALSE(PulsanteSequenzaVisibile());

    // The jump's steps, as the display pass takes them.
    auto salto = [&](int mappa) {
        Stato().NumMappaPrecedente = ClienteStato().NumMappaAttiva;
        ClienteStato().NumMappaAttiva = mappa;
        Catena().FermaSequenzaPerAllarme();
        Catena().CambiaMappaVisualizzata();
        Catena().Timer3->setEnabled(true);
    };
    salto(3);
    EXPECT_FALSE(Catena().tmrSequenzaAutomatica->isEnabled());
    EXPECT_TRUE(PulsanteSequenzaVisibile());
    EXPECT_TRUE(Catena().TmrRotazioneMappeDopoAllarme->isEnabled());
    EXPECT_EQ(Visibili(), std::vector<int>{3});
    EXPECT_EQ(PulsantiRossi(), std::vector<int>{2});
    TempoZub::Avanza(29999);
    EXPECT_FALSE(Catena().tmrSequenzaAutomatica->isEnabled());
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 3);
    TempoZub::Avanza(1);
    EXPECT_TRUE(Catena().tmrSequenzaAutomatica->isEnabled());
    EXPECT_FALSE(PulsanteSequenzaVisibile());
    ASSERT_NO_FATAL_FAILURE(FinoAlPasso());
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 1) << "it goes on from the alarm map";

    // The button resumes at once and the 30 s restart is off.
    salto(2);
    ASSERT_TRUE(Catena().TmrRotazioneMappeDopoAllarme->isEnabled());
    W<QPushButton>("Cmdtmrsequenza")->click();
    EXPECT_TRUE(Catena().tmrSequenzaAutomatica->isEnabled());
    EXPECT_FALSE(PulsanteSequenzaVisibile());
    EXPECT_FALSE(Catena().TmrRotazioneMappeDopoAllarme->isEnabled());
    ASSERT_NO_FATAL_FAILURE(FinoAlPasso());
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 3);

    // Without the restart option the button is the only way back.
    Cliente().MappaCliente.RotazioneMappeDopoAllarme = 0;
    salto(1);
    EXPECT_TRUE(PulsanteSequenzaVisibile());
    EXPECT_FALSE(Catena().TmrRotazioneMappeDopoAllarme->isEnabled());
    TempoZub::Avanza(60000);
    EXPECT_FALSE(Catena().tmrSequenzaAutomatica->isEnabled());
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 1);
}

TEST_F(Sequenza_Form1, AnOperatorCommandStopsOnlyARunningSequenceAndACustomerWithoutOneIsLeftAlone) {
    SitoCliente s = SitoMappe(2);
    s.MappaCliente.TempoSeqAuto = 0;
    ASSERT_NO_FATAL_FAILURE(AvviaSequenza(s));
    EXPECT_FALSE(Catena().tmrSequenzaAutomatica->isEnabled()) << "0 stops it";
    Catena().SospendiSequenza();
    EXPECT_FALSE(PulsanteSequenzaVisibile());
    Catena().FermaSequenzaPerAllarme();
    EXPECT_FALSE(PulsanteSequenzaVisibile());
    EXPECT_FALSE(Catena().TmrRotazioneMappeDopoAllarme->isEnabled());

    form->Link().Mappa().SequenzaAutomatica(60);
    EXPECT_EQ(Catena().tmrSequenzaAutomatica->interval(), 60000);
    Catena().SospendiSequenza();
    EXPECT_FALSE(Catena().tmrSequenzaAutomatica->isEnabled());
    EXPECT_TRUE(PulsanteSequenzaVisibile());
    form->Link().Mappa().NascondiCmdtmrsequenza();
    EXPECT_FALSE(PulsanteSequenzaVisibile());
}

}  // namespace
