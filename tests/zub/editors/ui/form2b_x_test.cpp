// The settings window on a real X server at 1024x768 with a window manager:
// its frame, its fonts and its captions as the installer meets them.
#include <QGuiApplication>
#include <QScreen>

#include "form2b_fixture.h"
#include "support/server_x.h"

namespace {

class Form2bX : public Form2bFixture {
protected:
    void SetUp() override {
        if (!ServerXAttivo()) {
            if (ServerXMancante()) GTEST_SKIP() << "no X server: " << MotivoSenzaServerX().toStdString();
            FAIL() << "no X server: " << MotivoSenzaServerX().toStdString();
        }
        Form2bFixture::SetUp();
    }
};

TEST_F(Form2bX, TheWindowWithItsFrameLiesOnTheScreenAndItsCaptionsFit) {
    Apri(SitoDiProva());
    form->show();
    Assesta(*form);
    f2b->show();
    Assesta(*f2b);
    const QRect libera = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(libera.contains(f2b->frameGeometry())) << "the title bar too";
    EXPECT_GT(f2b->geometry().top() - f2b->frameGeometry().top(), 10) << "a title bar";
    ControllaCheEntri(libera.size());
    SalvaSchermo("zub_x_form2b.png");
}

}  // namespace
