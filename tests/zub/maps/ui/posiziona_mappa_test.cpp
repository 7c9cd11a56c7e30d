// Placement on the map with a plain window in the points editor's place: a
// press takes an armed click placement, a drop from the palette takes the
// dragged element, and every press and drop redraws the map.
#include <functional>

#include "clic_mappa_fixture.h"

namespace {

struct CasoPosto {
    const char* cosa;
    std::function<void(ValoriPosizionamento&)> prima;
    // The press or the drop at (x, y); nullptr palette: a press.
    const char* palette;
    int indice;
    double x, y;
    std::function<void(const ValoriPosizionamento&)> verifica;
    bool form2Mostrato;
};

class PostoMappa : public ClicMappaFixture, public testing::WithParamInterface<CasoPosto> {};

TEST_P(PostoMappa, TheMapTakesThePlaceShowsTheEditorAndRedrawsOnce) {
    const CasoPosto& k = GetParam();
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(1)));
    InstallaForm2();
    form2->hide();
    Valori().PosZonaX = 11;
    Valori().PosZonaY = 22;
    k.prima(Valori());
    Mappa(1)->setCursor(Qt::CrossCursor);
    const int prima = Passaggi();
    if (k.palette) {
        std::unique_ptr<QMimeData> dati(DatiPalette(QLatin1String(k.palette), k.indice));
        Lascia(1, k.x, k.y, *dati);
    } else {
        Premi(1, k.x, k.y);
    }
    EXPECT_EQ(Passaggi(), prima + 1);
    k.verifica(Valori());
    EXPECT_EQ(form2->isVisible(), k.form2Mostrato);
    EXPECT_EQ(Mappa(1)->testAttribute(Qt::WA_SetCursor), !k.form2Mostrato);
}

INSTANTIATE_TEST_SUITE_P(
    Posti, PostoMappa,
    testing::Values(
        CasoPosto{"click placement of an output", [](ValoriPosizionamento& v) { v.AttesaPosizioneOC = true; },
                  nullptr, 0, 2400, 1800,
                  [](const ValoriPosizionamento& v) {
                      EXPECT_EQ(v.PosOCY, 1800);
                      EXPECT_EQ(v.PosOCX, 2400);
                      EXPECT_TRUE(v.OCPosizionata);
                      EXPECT_FALSE(v.AttesaPosizioneOC);
                  },
                  true},
        CasoPosto{"zone palette index 3 on the second end",
                  [](ValoriPosizionamento& v) {
                      v.SecondoPuntoZona = true;
                      v.AttesaPosizioneCAM = true;
                  },
                  "ImageZona", 3, 1000, 500,
                  [](const ValoriPosizionamento& v) {
                      EXPECT_EQ(v.TipoIconaZona, 3);
                      EXPECT_EQ(v.PosZonaX2, 1000);
                      EXPECT_EQ(v.PosZonaY2, 500);
                      EXPECT_EQ(v.PosZonaX, 11);
                      EXPECT_EQ(v.PosZonaY, 22);
                      EXPECT_TRUE(v.ZonaPosizionata);
                      // A drop leaves an armed click placement armed.
                      EXPECT_TRUE(v.AttesaPosizioneCAM);
                      EXPECT_FALSE(v.CAMPosizionata);
                  },
                  true},
        CasoPosto{"access point palette", [](ValoriPosizionamento&) {}, "ImagePA", 2, 750.5, 600.25,
                  [](const ValoriPosizionamento& v) {
                      EXPECT_EQ(v.TipoIconaPA, 2);
                      EXPECT_FLOAT_EQ(v.PosPAX, 750.5f);
                      EXPECT_FLOAT_EQ(v.PosPAY, 600.25f);
                      EXPECT_TRUE(v.PAPosizionato);
                  },
                  true},
        CasoPosto{"a press with nothing armed", [](ValoriPosizionamento&) {}, nullptr, 0, 900, 900,
                  [](const ValoriPosizionamento& v) {
                      EXPECT_FALSE(v.ZonaPosizionata || v.OCPosizionata || v.CAMPosizionata ||
                                   v.PAPosizionato);
                  },
                  false},
        CasoPosto{"an index outside its palette", [](ValoriPosizionamento&) {}, "ImageOC", 9, 900, 900,
                  [](const ValoriPosizionamento& v) {
                      EXPECT_FALSE(v.OCPosizionata);
                      EXPECT_EQ(v.TipoIconaOC, 0);
                  },
                  false},
        CasoPosto{"a palette not ours", [](ValoriPosizionamento&) {}, "ImageAltro", 1, 900, 900,
                  [](const ValoriPosizionamento& v) {
                      EXPECT_FALSE(v.ZonaPosizionata || v.OCPosizionata || v.CAMPosizionata ||
                                   v.PAPosizionato);
                  },
                  false}));

TEST_F(ClicMappaFixture, AForeignDropOnlyRedraws) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(1)));
    InstallaForm2();
    form2->hide();
    const int prima = Passaggi();
    QMimeData testo;
    testo.setText(QStringLiteral("ImageZona 3"));
    Lascia(1, 1000, 500, testo);
    EXPECT_EQ(Passaggi(), prima + 1);
    EXPECT_FALSE(Valori().ZonaPosizionata);
    EXPECT_FALSE(form2->isVisible());
}

TEST_F(ClicMappaFixture, ADragOverAMapHidesTheEditorAndLeavingDoesNotShowItAgain) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(1)));
    InstallaForm2();
    QMimeData testo;
    testo.setText(QStringLiteral("qualcosa"));
    QDragEnterEvent entra(QPoint(5, 5), Qt::CopyAction, &testo, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Mappa(1), &entra);
    EXPECT_TRUE(entra.isAccepted());
    EXPECT_FALSE(form2->isVisible());
    QDragLeaveEvent esce;
    QApplication::sendEvent(Mappa(1), &esce);
    QApplication::processEvents();
    EXPECT_FALSE(form2->isVisible());
}

}  // namespace
