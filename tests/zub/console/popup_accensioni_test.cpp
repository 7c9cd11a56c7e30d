// What the arming popup offers, and its mode buttons on a locked console.
#include "zub/console/popup_accensioni.h"

#include "console_banco.h"
#include "zub/link/casella_richieste.h"

namespace {

class PopupAccensioni : public ConsoleBanco {};

TEST_F(PopupAccensioni, TheModesFollowTheOpenerTheSectorAndTheAccessPoint) {
    struct Caso {
        const char* nome;
        bool puntoAccesso;
        int settore;  // the panel's sector, or the access point's
        const char* stato;
        std::array<bool, 5> ammessi;  // the access point's
        const char* didascalia;
        bool statoVisibile;
        const char* NumSett;
        std::array<bool, 5> modi;  // ON HO AR PE OFF
    };
    constexpr std::array<bool, 5> tutti{true, true, true, true, true};
    const Caso casi[] = {
        {"panel, sector 3 armed AR",
         false,
         3,
         "AR",
         tutti,
         " M203 3",
         true,
         "3",
         {false, false, false, false, true}},
        {"panel, sector 3 off",
         false,
         3,
         "OFF",
         tutti,
         " M203 3",
         true,
         "3",
         {true, true, true, true, false}},
        {"panel, off line",
         false,
         64,
         "--",
         tutti,
         " M203 64",
         true,
         "64",
         {false, false, false, false, true}},
        {"point without a sector, ON and OFF",
         true,
         0,
         "",
         {true, false, false, false, true},
         "  - M.S. -",
         false,
         "0",
         {true, false, false, false, true}},
        {"point on sector 5 armed",
         true,
         5,
         "ON",
         tutti,
         " M203 5",
         true,
         "5",
         {false, false, false, false, true}},
        {"point on sector 5 off, HO and OFF",
         true,
         5,
         "OFF",
         {false, true, false, false, true},
         " M203 5",
         true,
         "5",
         {false, true, false, false, false}},
        {"point on an armed sector without OFF",
         true,
         2,
         "HO",
         {true, true, true, true, false},
         " M203 2",
         true,
         "2",
         {false, false, false, false, false}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.nome);
        ContenutoPopup p;
        if (k.puntoAccesso) {
            Dati_Punto_Accesso punto;
            punto.Settore = uint8_t(k.settore);
            punto.AbilitaON = k.ammessi[0];
            punto.AbilitaHO = k.ammessi[1];
            punto.AbilitaAR = k.ammessi[2];
            punto.AbilitaPE = k.ammessi[3];
            punto.AbilitaOFF = k.ammessi[4];
            p = ContenutoPuntoAccesso(punto, QString::fromLatin1(k.stato));
        } else {
            p = ContenutoSettore(k.settore - 1, QString::fromLatin1(k.stato));
        }
        EXPECT_EQ(p.didascalia, QString::fromLatin1(k.didascalia));
        EXPECT_EQ(p.statoVisibile, k.statoVisibile);
        EXPECT_EQ(p.NumSett, QString::fromLatin1(k.NumSett));
        EXPECT_EQ(p.modi, k.modi);
    }
}

TEST_F(PopupAccensioni, ThePointerPlacesItFourteenTwipsAPixel) {
    EXPECT_EQ(PostoPuntoAccesso(QPoint(100, 200)), QPoint(1400, 2013));
}

// A sector panel's popup must not arm once the console locked; an access point's may.
TEST_F(PopupAccensioni, OnALockedConsoleOnlyTheAccessPointsPopupArms) {
    comandi.testo[ControlloConsole::NumSett] = QStringLiteral("2");
    S().TempoBloccoTastiera = 0;
    ContestoConsole c = C();
    ModoPopup(c, MODO_ON);
    EXPECT_EQ(link->Casella().comandoTP, TP_CMD_NOACTION);
    S().ChiamataDaMappaPA = true;
    ModoPopup(c, MODO_ON);
    EXPECT_EQ(link->Casella().comandoTP, TP_CMD_ACCEN);
    EXPECT_EQ(link->Casella().SettoreComando, 2);
    EXPECT_EQ(S().TempoBloccoTastiera, 0) << "the console stays locked";
}

}  // namespace
