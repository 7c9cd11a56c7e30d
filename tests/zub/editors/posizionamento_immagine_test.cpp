#include "zub/editors/posizionamento_immagine.h"

#include <gtest/gtest.h>

namespace {

TEST(PosizionamentoImmagine, PlaceStartsAtTheCornerWithThePicturesSize) {
    PosizionamentoImmagine p;
    Dati_Mappa voce;
    voce.Left = 900;
    voce.Top = 600;
    p.Inizia(3, voce, QSize(200, 100));
    EXPECT_EQ(p.MappaInPosizionamento(), 3);
    EXPECT_EQ(voce.Left, 0);
    EXPECT_EQ(voce.Top, 0);
    EXPECT_EQ(voce.Width, 3000);
    EXPECT_EQ(voce.Height, 1500);
    EXPECT_EQ(p.Riquadro(), (RiquadroMappa{0, 0, 3000, 1500}));
    EXPECT_EQ(p.LarghezzaMappaOriginale(), 3000);
    EXPECT_EQ(p.AltezzaMappaOriginale(), 1500);
}

TEST(PosizionamentoImmagine, ArrowsMoveFiftyTwipsNeverPastTheTopOrLeft) {
    PosizionamentoImmagine p;
    Dati_Mappa voce;
    p.Inizia(1, voce, QSize(10, 10));
    EXPECT_FALSE(p.Sposta(0)) << "up from Top 0";
    EXPECT_FALSE(p.Sposta(3)) << "left from Left 0";
    EXPECT_TRUE(p.Sposta(2));
    EXPECT_TRUE(p.Sposta(1));
    EXPECT_EQ(p.Riquadro().Top, 50);
    EXPECT_EQ(p.Riquadro().Left, 50);
    EXPECT_TRUE(p.Sposta(0));
    EXPECT_EQ(p.Riquadro().Top, 0) << "up from Top 50";
    EXPECT_FALSE(p.Sposta(7));
}

TEST(PosizionamentoImmagine, ResizeAddsUpAndHundredReturnsToTheLoadedSize) {
    PosizionamentoImmagine p;
    Dati_Mappa voce;
    p.Inizia(2, voce, QSize(400, 300));  // 6000 x 4500
    p.Ridimensiona(90);
    p.Ridimensiona(90);
    EXPECT_EQ(p.Riquadro().Width, 4000);
    EXPECT_EQ(p.Riquadro().Height, 2500);
    p.Ridimensiona(100);
    EXPECT_EQ(p.Riquadro().Width, 6000);
    EXPECT_EQ(p.Riquadro().Height, 4500);
    p.Ridimensiona(110);
    EXPECT_EQ(p.Riquadro().Width, 7000);
    EXPECT_EQ(p.Riquadro().Height, 5500);
    p.Ridimensiona(0);
    EXPECT_EQ(p.Riquadro().Width, 15) << "never below one pixel";
    EXPECT_EQ(p.Riquadro().Height, 15);
    p.Ridimensiona(999);
    p.Ridimensiona(999);
    EXPECT_EQ(p.Riquadro().Width, 32767) << "never past 16 bits";
    EXPECT_EQ(p.Riquadro().Height, 32767);
}

TEST(PosizionamentoImmagine, ConfirmWritesPlaceSizeAndTheTrimmedName) {
    PosizionamentoImmagine p;
    Dati_Mappa voce;
    p.Inizia(4, voce, QSize(100, 80));
    p.Sposta(1);
    p.Sposta(2);
    p.Ridimensiona(110);
    ASSERT_TRUE(p.Conferma(voce, QStringLiteral("  pianta.bmp ")));
    EXPECT_EQ(voce.NomeFile, "pianta.bmp");
    EXPECT_EQ(voce.Left, 50);
    EXPECT_EQ(voce.Top, 50);
    EXPECT_EQ(voce.Width, 2500);
    EXPECT_EQ(voce.Height, 2200);
    EXPECT_FALSE(p.Attivo());
}

TEST(PosizionamentoImmagine, CancelRestoresAMapThatHadAPicture) {
    PosizionamentoImmagine p;
    Dati_Mappa voce;
    voce.NomeFile = "vecchia.bmp";
    voce.Left = 450;
    voce.Top = 300;
    voce.Width = 6000;
    voce.Height = 4000;
    const Dati_Mappa prima = voce;
    p.Inizia(5, voce, QSize(10, 10));
    p.Sposta(2);
    RiquadroMappa r;
    ASSERT_TRUE(p.Annulla(voce, r));
    EXPECT_EQ(voce, prima);
    EXPECT_EQ(r, (RiquadroMappa{450, 300, 6000, 4000}));
    EXPECT_FALSE(p.Attivo());
}

TEST(PosizionamentoImmagine, CancelOnAMapWithoutAPictureKeepsWhatPlaceWrote) {
    PosizionamentoImmagine p;
    Dati_Mappa voce;
    voce.Left = 450;
    p.Inizia(5, voce, QSize(20, 10));
    p.Sposta(2);
    RiquadroMappa r;
    EXPECT_FALSE(p.Annulla(voce, r));
    EXPECT_EQ(voce.Left, 0);
    EXPECT_EQ(voce.Top, 0);
    EXPECT_EQ(voce.Width, 300);
    EXPECT_EQ(voce.Height, 150);
    EXPECT_TRUE(voce.NomeFile.isEmpty());
}

TEST(PosizionamentoImmagine, NothingHappensWhileNoMapIsPositioned) {
    PosizionamentoImmagine p;
    Dati_Mappa voce;
    voce.Left = 10;
    const Dati_Mappa prima = voce;
    RiquadroMappa r;
    EXPECT_FALSE(p.Sposta(2));
    EXPECT_FALSE(p.Ridimensiona(110));
    EXPECT_FALSE(p.Conferma(voce, "x.bmp"));
    EXPECT_FALSE(p.Annulla(voce, r));
    EXPECT_EQ(voce, prima);
}

}  // namespace
