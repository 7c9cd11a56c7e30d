#include "zub/editors/ui/immagine_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <memory>

#include "common/prompt.h"
#include "posizionamento_prova.h"
#include "zub/frame/run_state.h"
#include "zub/maps/palette_mappa.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

class Palette_Test : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CopiaIconeCostruite(dir));
        RisposteTest::Attiva();
        TestiZub().Imposta(49, QStringLiteral("icona mancante"));
    }
    void TearDown() override {
        RisposteTest::Azzera();
        TestiZub().Svuota();
    }
    std::unique_ptr<ImmaginePalette> Immagine(PaginaPunti pagina, int i) {
        return std::make_unique<ImmaginePalette>(pagina, i, v, vista, nullptr);
    }
    // A drag that entered the image, then its drop.
    static bool Lascia(QWidget* w, const QMimeData& dati) {
        QDragEnterEvent entra(QPoint(4, 4), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &entra);
        if (!entra.isAccepted()) return false;
        QDropEvent lascia(QPointF(4, 4), Qt::CopyAction, &dati, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &lascia);
        return lascia.isAccepted();
    }
    static void Mouse(QWidget* w, QEvent::Type tipo, QPoint p, Qt::MouseButtons premuti) {
        QMouseEvent e(tipo, p, w->mapToGlobal(p), Qt::LeftButton, premuti, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }

    TempProgramFolder dir;
    ValoriPosizionamento v;
    VistaRegistrata vista;
};

TEST_F(Palette_Test, EachImageShowsItsTypesIconAtAngleZero) {
    struct Caso {
        PaginaPunti pagina;
        int i;
        const char* nome;
        const char* file;
    };
    for (const Caso& c : {Caso{PaginaPunti::Zone, 10, "ImageZona_10", "sens11-0-0.ico"},
                          Caso{PaginaPunti::Uscite, 0, "ImageOC_0", "out1-0-0.ico"},
                          Caso{PaginaPunti::Telecamere, 5, "ImageCAM_5", "cam6-0-0.ico"},
                          Caso{PaginaPunti::PuntiAccesso, 3, "ImagePA_3", "pacc4-0-0.ico"}}) {
        SCOPED_TRACE(c.nome);
        auto immagine = Immagine(c.pagina, c.i);
        EXPECT_EQ(immagine->objectName(), QLatin1String(c.nome));
        EXPECT_EQ(immagine->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  IconaFile(dir, c.file).convertToFormat(QImage::Format_ARGB32));
    }
    EXPECT_TRUE(vista.chiamate.isEmpty());
}

TEST_F(Palette_Test, TheDragCarriesThePaletteAndIndexWithTheTurnedIcon) {
    v.RotazioneZona = 90;
    auto immagine = Immagine(PaginaPunti::Zone, 2);
    std::unique_ptr<QDrag> drag(immagine->PreparaTrascinamento());
    ASSERT_TRUE(drag);
    const std::optional<SorgentePalette> sorgente = LeggiPalette(drag->mimeData());
    ASSERT_TRUE(sorgente);
    EXPECT_EQ(sorgente->palette, PaletteMappa::Zona);
    EXPECT_EQ(sorgente->indice, 2);
    EXPECT_EQ(drag->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              IconaFile(dir, "sens3-0-90.ico").convertToFormat(QImage::Format_ARGB32));
    EXPECT_EQ(vista.chiamate, QStringList{"nascondi"});
}

TEST_F(Palette_Test, APressAndMoveRunsTheStartOnceAndAMissingIconStartsNoDrag) {
    v.RotazioneOC = 30;  // no icon at that angle
    v.AttesaPosizioneOC = v.AttesaPosizioneZona = true;
    auto immagine = Immagine(PaginaPunti::Uscite, 1);
    immagine->resize(40, 40);
    Mouse(immagine.get(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    Mouse(immagine.get(), QEvent::MouseMove, {6, 5}, Qt::LeftButton);
    EXPECT_TRUE(vista.chiamate.isEmpty()) << "within the drag distance nothing starts";
    Mouse(immagine.get(), QEvent::MouseMove, {30, 30}, Qt::LeftButton);
    Mouse(immagine.get(), QEvent::MouseMove, {35, 35}, Qt::LeftButton);
    EXPECT_EQ(vista.chiamate, (QStringList{"nascondi", "mostra"}));
    EXPECT_EQ(RisposteTest::Mostrati(), QStringList{"icona mancante"});
    EXPECT_FALSE(v.AttesaPosizioneOC);
    EXPECT_TRUE(v.AttesaPosizioneZona);
}

TEST_F(Palette_Test, OurDropArmsThePalettesKindAloneAndOtherDataDoesNothing) {
    auto immagine = Immagine(PaginaPunti::Telecamere, 4);
    v.AttesaPosizionePA = true;
    v.RotazioneCAM = 135;
    QMimeData testo;
    testo.setText(QStringLiteral("ImageCAM 4"));
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(dir.file("Icon/cam5-0-0.ico"))});
    for (const QMimeData* altro : {&testo, &file}) {
        const ValoriPosizionamento prima = v;
        EXPECT_FALSE(Lascia(immagine.get(), *altro));
        EXPECT_EQ(v, prima);
    }
    // Whatever image of ours was dragged: another palette's counts the same.
    std::unique_ptr<QMimeData> nostro(DatiPalette(QStringLiteral("ImageZona"), 7));
    ValoriPosizionamento atteso = v;
    atteso.AttesaPosizioneCAM = true;
    EXPECT_TRUE(Lascia(immagine.get(), *nostro));
    EXPECT_EQ(v, atteso);
    EXPECT_TRUE(vista.chiamate.isEmpty()) << "a palette drop leaves the editor as it is";
}

}  // namespace
