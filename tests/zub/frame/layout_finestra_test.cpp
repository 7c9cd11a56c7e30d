#include "zub/frame/layout_finestra.h"

#include <gtest/gtest.h>

#include "zub/frame/layout_info.h"
#include "zub/frame/layout_risoluzione.h"
#include "zub/frame/layout_twip.h"

namespace {

struct CasoRisoluzione {
    const char* testo;
    int statoTop, statoAltezza, statoLarghezza;
    int colonna;
    int consoleTop, consoleAltezza, consoleLarghezza;
    int strumentiTop, bassoTop;
    int account, sblocco, blocco;
    const char* mappaMax;
};

// Worked out by hand from the window sizes of the six resolutions.
const CasoRisoluzione kCasi[] = {
    {"1024x768", 10470, 500, 15150, 10420, 9920, 560, 13260, 9155, 9765, 12064, 11309, 10654, "874x647"},
    {"1366x768", 10470, 500, 20280, 10420, 9920, 560, 18390, 9155, 9765, 17194, 16439, 15784, "1216x647"},
    {"1280x800", 10929, 521, 18990, 10879, 10379, 560, 17100, 9574, 10224, 15904, 15149, 14494, "1130x677"},
    {"1280x1024", 14143, 667, 18990, 14093, 13539, 614, 17100, 12788, 13438, 15904, 15149, 14494, "1130x888"},
    {"1680x1050", 14516, 684, 24990, 14466, 13896, 630, 23100, 13161, 13811, 21904, 21149, 20494, "1530x912"},
    {"1920x1200", 16668, 782, 28590, 16618, 15958, 720, 26700, 15313, 15963, 25504, 24749, 24094,
     "1770x1049"},
};

TEST(LayoutFinestra, AreasAndConsoleLockForEveryResolution) {
    for (const CasoRisoluzione& c : kCasi) {
        SCOPED_TRACE(c.testo);
        const auto dimensioni = DimensioniRisoluzione(QString::fromLatin1(c.testo));
        ASSERT_TRUE(dimensioni.has_value());
        const LayoutFinestra l = CalcolaLayoutFinestra(*dimensioni);
        EXPECT_EQ(l.SSPanel2, QRect(100, c.statoTop, c.statoLarghezza, c.statoAltezza));
        EXPECT_EQ(l.AltezzaColonna, c.colonna);
        EXPECT_EQ(l.SSPanel1, QRect(100, 60, 1900, c.colonna));
        EXPECT_EQ(l.SSPanel3, QRect(2000, c.consoleTop, c.consoleLarghezza, c.consoleAltezza));
        EXPECT_EQ(l.SSCommand[3], QRect(80, c.strumentiTop, 555, 450));
        EXPECT_EQ(l.SSCommand[6], QRect(664, c.strumentiTop, 555, 450));
        EXPECT_EQ(l.SSCommand[5], QRect(1248, c.strumentiTop, 600, 450));
        EXPECT_EQ(l.SSCommand[1], QRect(80, c.bassoTop, 555, 555));
        EXPECT_EQ(l.SSCommand[2], QRect(1260, c.bassoTop, 555, 555));
        EXPECT_EQ(l.txtAccount.x(), c.account);
        EXPECT_EQ(l.cmdSblocco.x(), c.sblocco);
        EXPECT_EQ(l.cmdblocco.x(), c.blocco);
        EXPECT_EQ(l.DimensioneMappaMax, QString::fromLatin1(c.mappaMax));
    }
}

TEST(LayoutFinestra, FixedPlacesOfTheLeftColumn) {
    const LayoutFinestra l = CalcolaLayoutFinestra(QSize(15360, 11520));
    EXPECT_EQ(l.SSCommand[0], QRect(52, 100, 900, 450));
    EXPECT_EQ(l.SSCommand[4], QRect(952, 100, 900, 450));
    EXPECT_EQ(l.CMDMappe, QRect(60, 700, 555, 450));
    EXPECT_EQ(l.CMDSettori, QRect(660, 700, 555, 450));
    EXPECT_EQ(l.CMDUscite, QRect(1260, 700, 555, 450));
    EXPECT_EQ(l.Pagina, QRect(80, 1300, 1755, 7755));
    EXPECT_EQ(l.SSCmdConfig[0], QRect(85, 100, 1584, 450));
    EXPECT_EQ(l.SSCmdConfig[13], QRect(85, 100 + 545 * 13, 1584, 450));
    // the console lock keeps its widths
    EXPECT_EQ(l.txtAccount.width(), 996);
    EXPECT_EQ(l.cmdSblocco.width(), 555);
    EXPECT_EQ(l.cmdblocco.width(), 555);
}

TEST(LayoutFinestra, ToolRowMovesUpOnlyFromAColumnOf10600) {
    // window heights whose column is 10599 and 10600 high
    auto altezzaPer = [](int colonna) {
        for (int h = 11000; h < 12000; ++h)
            if (h - h / 23 - 600 == colonna) return h;
        return 0;
    };
    const int sotto = altezzaPer(10599);
    const int sopra = altezzaPer(10600);
    ASSERT_GT(sotto, 0);
    ASSERT_GT(sopra, 0);
    EXPECT_EQ(CalcolaLayoutFinestra(QSize(15360, sotto)).SSCommand[3].y(), 9155);
    EXPECT_EQ(CalcolaLayoutFinestra(QSize(15360, sopra)).SSCommand[3].y(), 10600 - 1305);
}

TEST(LayoutFinestra, ResolutionTextsAreComparedExactly) {
    EXPECT_EQ(DimensioniRisoluzione("1024x768"), QSize(15360, 11520));
    EXPECT_EQ(DimensioniRisoluzione("1366x768"), QSize(20490, 11520));
    EXPECT_EQ(DimensioniRisoluzione("1280x800"), QSize(19200, 12000));
    EXPECT_EQ(DimensioniRisoluzione("1280x1024"), QSize(19200, 15360));
    EXPECT_EQ(DimensioniRisoluzione("1680x1050"), QSize(25200, 15750));
    EXPECT_EQ(DimensioniRisoluzione("1920x1200"), QSize(28800, 18000));
    for (const char* rifiutato : {"1024X768", "", "800x600", " 1024x768", "Ris_Resize", "ris_resize"})
        EXPECT_FALSE(DimensioniRisoluzione(QString::fromLatin1(rifiutato)).has_value()) << rifiutato;
    EXPECT_TRUE(RisoluzioneManuale("Ris_Resize"));
    EXPECT_FALSE(RisoluzioneManuale("RIS_RESIZE"));
    EXPECT_FALSE(RisoluzioneManuale("Ris_Resize 11520 15360"));
}

TEST(LayoutFinestra, InfoPageChain) {
    const LayoutInfo l = CalcolaLayoutInfo(1755);
    EXPECT_EQ(l.lblConnessione.topLeft(), QPoint(50, 120));
    EXPECT_EQ(l.lblUtente, QRect(50, 480, 1655, kAltezzaEtichettaInfo));
    EXPECT_EQ(l.lblsettore[0].y(), 765);
    EXPECT_EQ(l.lblStrSettore[0].y(), 1050);
    EXPECT_EQ(l.lblsettore[4].y(), 3045);
    EXPECT_EQ(l.lblStrSettore[4], QRect(50, 3330, 1655, kAltezzaEtichettaInfo));
    EXPECT_EQ(l.lblrele[0].y(), 3900);
    EXPECT_EQ(l.Line1[0], QLine(50, 4185, 1655, 4185));
    EXPECT_EQ(l.lblrele[1].topLeft(), QPoint(127, 4327));
    EXPECT_EQ(l.lblrele[5].topLeft(), QPoint(1327, 4327));
    EXPECT_EQ(l.Line1[2].y1(), 4627);
    EXPECT_EQ(l.lblsirene[0].y(), 4769);
    EXPECT_EQ(l.Line1[3].y1(), 5054);
    EXPECT_EQ(l.lblsirene[1].topLeft(), QPoint(277, 5196));
    EXPECT_EQ(l.lblsirene[4].topLeft(), QPoint(1177, 5196));
    EXPECT_EQ(l.Line1[4], QLine(50, 5496, 1655, 5496));
}

TEST(LayoutFinestra, TwipsToPixelsRoundTheEdges) {
    EXPECT_EQ(PixelDaTwip(15360), 1024);
    EXPECT_EQ(PixelDaTwip(52), 3);
    EXPECT_EQ(PixelDaTwip(QRect(100, 60, 1900, 10420)), QRect(7, 4, 126, 695));
    // neighbours keep touching: 80+555 = 635 and the next control starts there
    EXPECT_EQ(PixelDaTwip(QRect(80, 0, 555, 1)).right() + 1, PixelDaTwip(635));
}

}  // namespace
