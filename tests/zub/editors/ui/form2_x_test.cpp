// The points editor on a real X server at 1024x768 with a window manager:
// the whole window, frame and title bar included, on the screen, and its
// pages as the installer meets them.
#include <QGuiApplication>
#include <QScreen>

#include "form2_fixture.h"
#include "support/server_x.h"

namespace {

class Form2X : public Form2Fixture {
protected:
    void SetUp() override {
        if (!ServerXAttivo()) {
            if (ServerXMancante()) GTEST_SKIP() << "no X server: " << MotivoSenzaServerX().toStdString();
            FAIL() << "no X server: " << MotivoSenzaServerX().toStdString();
        }
        Form2Fixture::SetUp();
    }
};

TEST_F(Form2X, TheEditorWithItsFrameFitsTheScreenAndItsPagesKeepTheirCaptions) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    ScriviCliente(SitoPunti());
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    form->show();
    Assesta(*form);  // the editor's owner on the screen first
    SSCommand(1)->click();
    SSCmdConfig(2)->click();
    Form2* f = Editore();
    ASSERT_NE(f, nullptr);
    Assesta(*f);
    const QRect libera = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(libera.contains(f->frameGeometry()))
        << f->frameGeometry().x() << "," << f->frameGeometry().y() << " " << f->frameGeometry().width() << "x"
        << f->frameGeometry().height();
    EXPECT_GT(f->geometry().top() - f->frameGeometry().top(), 10) << "framed, with its title bar";
    ControllaPagine();
    SalvaSchermo("zub_x_form2.png");
    ChiudiCon(QMessageBox::No);
}

}  // namespace
