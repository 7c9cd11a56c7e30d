// What an operator sees of the main window's controls: pictures and tooltips.
#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QSet>

#include "form1_fixture.h"
#include "zub/frame/ui/riga_messaggi.h"

namespace {

class Aspetto_Form1 : public Form1Fixture {
protected:
    void AvviaInLingua(const char* lingua) {
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        form.reset();
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, QStringLiteral("-l") + QLatin1String(lingua))),
                  EsitoAvvio::Avviato);
        form->show();
        QApplication::processEvents();
    }
};

// The picture as the control shows it, drawn at 32 x 32 to compare.
QImage Figura(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->icon().pixmap(QSize(32, 32)).toImage();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->pixmap().toImage().scaled(32, 32);
    return {};
}

int PixelDisegnati(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 128;
    return n;
}

TEST_F(Aspetto_Form1, ControlsWithoutCaptionShowDistinctPicturesAndTooltipsInBothLanguages) {
    ScriviCliente(Sito());
    struct Caso {
        const char* nome;
        int messaggio;
    };
    const Caso casi[] = {
        {"CMDMappe", 288},     {"CMDSettori", 289},  {"CMDUscite", 290},   {"Cmdrefresh", 291},
        {"ResetAllarmi", 292}, {"cmdMEM", 293},      {"cmdblocco", 294},   {"cmdSblocco", 295},
        {"SSCommand_1", 296},  {"SSCommand_2", 297}, {"SSCommand_3", 298}, {"SSCommand_5", 299},
        {"SSCommand_6", 300},  {"ImgInfo", 301},     {"ImgAttesa", 302},   {"ImgVisMess", 303},
    };
    for (const char* lingua : {"it", "en"}) {
        SCOPED_TRACE(lingua);
        AvviaInLingua(lingua);
        std::vector<QImage> viste;
        for (const Caso& c : casi) {
            SCOPED_TRACE(c.nome);
            QWidget* w = W(QString::fromLatin1(c.nome));
            ASSERT_NE(w, nullptr);
            EXPECT_FALSE(Msg(c.messaggio).isEmpty());
            EXPECT_EQ(w->toolTip(), Msg(c.messaggio));
            const QImage figura = Figura(w);
            ASSERT_FALSE(figura.isNull());
            EXPECT_GT(PixelDisegnati(figura), 32 * 32 / 8);
            for (const QImage& altra : viste) EXPECT_FALSE(figura == altra);
            viste.push_back(figura);
            if (auto* b = qobject_cast<QAbstractButton*>(w)) {
                // the picture fits the face, which it fills
                EXPECT_LE(b->iconSize().height(), b->height() - 8);
                EXPECT_GE(b->iconSize().height(), b->height() / 2);
            }
        }
    }
    // shown as the link shows them, the status pictures are drawn in the status bar
    auto* riga = W<RigaMessaggi>("SSPanel2");
    riga->VisibileImgInfo(true);
    riga->VisibileImgAttesa(true);
    riga->VisibileImgVisMess(true);
    for (const char* nome : {"ImgInfo", "ImgAttesa", "ImgVisMess"}) {
        QWidget* w = W(QString::fromLatin1(nome));
        EXPECT_TRUE(w->isVisible()) << nome;
        const QImage vista = w->grab().toImage();
        QSet<QRgb> colori;
        for (int y = 0; y < vista.height(); ++y)
            for (int x = 0; x < vista.width(); ++x) colori.insert(vista.pixel(x, y));
        EXPECT_GT(colori.size(), 3) << nome;
    }
}

}  // namespace
