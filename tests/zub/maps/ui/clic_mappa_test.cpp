// Map clicks on the window without a panel: the hit test and its information
// line, a click while not logged in, and a click on a locked console.
#include "clic_mappa_fixture.h"
#include "zub/frame/ui/console_finestra.h"
#include "zub/link/codici_protocollo.h"

namespace {

class ClicMappa : public ClicMappaFixture {
protected:
    // Zone 12 at (3000, 1500) on map 2, map 2 shown.
    void AvviaZona12(const QString& nota = {}) {
        SitoCliente s = SitoMappe(2);
        Zona(s, 12, 2, 3000, 1500).Note = nota;
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        ClienteStato().NumMappaAttiva = 2;
    }
};

struct CasoColpo {
    const char* nota;
    double x, y;
    bool colpito;
};

class ColpoZona : public ClicMappa, public testing::WithParamInterface<CasoColpo> {};

TEST_P(ColpoZona, ARightClickWithin200TwipsShowsTheZoneAndItsNote) {
    const CasoColpo& k = GetParam();
    ASSERT_NO_FATAL_FAILURE(AvviaZona12(QString::fromLatin1(k.nota)));
    Clic(2, k.x, k.y, Qt::RightButton);
    QString attesa;
    if (k.colpito) attesa = u' ' + Msg(179) + QStringLiteral(" :  12");
    if (k.colpito && *k.nota) attesa += QStringLiteral("   > ") + QLatin1String(k.nota);
    EXPECT_EQ(Linea(), attesa);
    EXPECT_EQ(Visibile("ImgInfo"), k.colpito);
}

INSTANTIATE_TEST_SUITE_P(Colpi, ColpoZona,
                         testing::Values(CasoColpo{"", 3150, 1600, true},
                                         CasoColpo{"Ingresso", 3150, 1600, true},
                                         CasoColpo{"", 2800.5, 1300.5, true},
                                         CasoColpo{"", 3200, 1500, false}, CasoColpo{"", 3000, 1700, false},
                                         CasoColpo{"", 2800, 1500, false}));

TEST_F(ClicMappa, NotLoggedInALeftClickOnlyStopsTheLinkLossSound) {
    ASSERT_NO_FATAL_FAILURE(AvviaZona12());
    form->Console().AbilitaTmrRipSBlaster(true);
    Clic(2, 3000, 1500);
    EXPECT_FALSE(form->Console().TmrRipSBlasterAbilitato());
    EXPECT_TRUE(Linea().isEmpty());
    EXPECT_FALSE(form->Link().Stato().EseguitoComandoManuale);
    EXPECT_EQ(form->Link().Casella().comandoTP, 0);
}

struct CasoOrdine {
    bool zona, uscita, punto, telecamera;
    int messaggio;
    const char* numero;
};

class OrdineNonCollegato : public ClicMappa, public testing::WithParamInterface<CasoOrdine> {};

// Each kind found writes its line over the one before: zones, outputs, access points, cameras.
TEST_P(OrdineNonCollegato, ARightClickShowsTheLastKindFoundAndTheLineGoesAfterTenSeconds) {
    const CasoOrdine& k = GetParam();
    {
        SitoCliente s = SitoMappe(1);
        Zona(s, 1, 1, 600, 600).Attivo = k.zona;
        Uscita(s, 2, 1, 650, 650).Attivo = k.uscita;
        Punto(s, 3, 1, 550, 550).Attivo = k.punto;
        Telecamera(s, 4, 1, 700, 700).Attivo = k.telecamera;
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        Clic(1, 620, 620, Qt::RightButton);
        EXPECT_EQ(Linea(), u' ' + Msg(k.messaggio) + QStringLiteral(" :  ") + QLatin1String(k.numero));
        TempoZub::Avanza(9990);
        QApplication::processEvents();
        EXPECT_FALSE(Linea().isEmpty());
        TempoZub::Avanza(20);
        QApplication::processEvents();
        EXPECT_TRUE(Linea().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Tipi, OrdineNonCollegato,
                         testing::Values(CasoOrdine{true, true, true, true, 181, "4"},
                                         CasoOrdine{true, true, true, false, 228, "3"},
                                         CasoOrdine{true, true, false, false, 180, "2"},
                                         CasoOrdine{true, false, false, false, 179, "1"}));

struct CasoBloccato {
    const char* cosa;
    bool uscita;
    uint8_t bypass;
    bool popup;
    bool richiesta;
};

class ClicBloccato : public ClicMappa, public testing::WithParamInterface<CasoBloccato> {};

// Only outputs and access points left usable under the lock answer, and the console stays locked.
TEST_P(ClicBloccato, OnlyMarksUsableUnderTheLockAnswer) {
    const CasoBloccato& k = GetParam();
    {
        SitoCliente s = SitoMappe(1);
        if (k.uscita) {
            Uscita(s, 7, 1, 2000, 2000).BypassBloccoTastiera = k.bypass;
        } else {
            Dati_Punto_Accesso& p = Punto(s, 2, 1, 2000, 2000);
            p.BypassBloccoTastiera = k.bypass;
            p.AbilitaON = true;
        }
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        form->Link().Stato().Dlogin = OKTAR_SET;
        Console().TempoBloccoTastiera = 0;
        Clic(1, 2010, 1990);
        auto* console = form->findChild<ConsoleFinestra*>();
        const bool aperto = console->Popup() && console->Popup()->isVisible();
        EXPECT_EQ(aperto, k.popup);
        if (k.popup) {
            EXPECT_TRUE(Console().ChiamataDaMappaPA);
            const QPointF p(2010 / 15.0, 1990 / 15.0);
            EXPECT_EQ(Console().PosizioneCursore, Mappa(1)->mapToGlobal(p).toPoint());
        }
        EXPECT_EQ(form->Link().Stato().EseguitoComandoManuale, k.richiesta);
        if (k.richiesta) {
            EXPECT_EQ(form->Link().Casella().comandoTP, TP_CMD_USCOC);
            EXPECT_EQ(form->Link().Casella().ParametroComando, 6);
            EXPECT_EQ(Linea(), u' ' + Msg(123));
            EXPECT_EQ(Timer().TmrNONEseguitoComandoManuale->interval(), 8000);
        }
        EXPECT_EQ(Console().TempoBloccoTastiera, 0);
        form->Link().Stato().EseguitoComandoManuale = false;
        Timer().tmrCMD->setEnabled(false);
        form->Link().Stato().Dlogin = OKTAR_RST;
    }
}

INSTANTIATE_TEST_SUITE_P(Segni, ClicBloccato,
                         testing::Values(CasoBloccato{"access point, not usable", false, 0, false, false},
                                         CasoBloccato{"access point, usable", false, 1, true, false},
                                         CasoBloccato{"output, not usable", true, 0, false, false},
                                         CasoBloccato{"output, usable", true, 1, false, true}));

}  // namespace
