// The map manager on a real X server at 1024x768 with a window manager.
#include <QGuiApplication>
#include <QScreen>
#include <iostream>

#include "form2a_fixture.h"
#include "support/server_x.h"

namespace {

class Form2aX : public Form2aFixture {
protected:
    void SetUp() override {
        if (!ServerXAttivo()) {
            if (ServerXMancante()) GTEST_SKIP() << "no X server: " << MotivoSenzaServerX().toStdString();
            FAIL() << "no X server: " << MotivoSenzaServerX().toStdString();
        }
        Form2aFixture::SetUp();
    }
};

TEST_F(Form2aX, TheWindowWithItsFrameLiesOnTheScreenWithItsDesignedSize) {
    Form2a* f = Apri(Sito("1024x768", 1, 64));
    ASSERT_NE(f, nullptr);
    Assesta(*f);
    const QRect libera = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(f->size(), QSize(663, 428));
    EXPECT_TRUE(libera.contains(f->frameGeometry()))
        << f->frameGeometry().x() << "," << f->frameGeometry().y() << " " << f->frameGeometry().width() << "x"
        << f->frameGeometry().height();
    EXPECT_GT(f->geometry().top() - f->frameGeometry().top(), 10) << "a title bar";
    const QImage cliente = f->grab().toImage();
    EXPECT_EQ(cliente.size(), QSize(663, 428));
    const QString file = QDir::temp().filePath(QStringLiteral("zub_x_form2a.png"));
    if (cliente.save(file)) std::cout << "screenshot: " << file.toStdString() << "\n";
    // A picture placed from here shows on the main window behind it.
    risposteDialogo << dir.file("Scelte/p.bmp");
    ScriviFile(dir.file("Scelte/p.bmp"), ImmagineProva(QSize(120, 90)));
    Sfoglia(f, 0)->click();
    Posiziona(f, 0)->click();
    ASSERT_EQ(f->MappaInPosizionamento(), 1);
    EXPECT_TRUE(Mappa(1)->isVisible());
    EXPECT_EQ(Mappa(1)->size(), QSize(120, 90));
}

}  // namespace
