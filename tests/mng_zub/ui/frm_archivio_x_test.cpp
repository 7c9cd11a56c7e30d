// The board on a real X server at 1024x768 with a window manager, where the frame counts.
#include <QScreen>

#include "frm_archivio_fixture.h"
#include "support/server_x.h"

namespace {

class FormArchivioX : public FormArchivio {
protected:
    void SetUp() override {
        if (!ServerXAttivo()) {
            if (ServerXMancante()) GTEST_SKIP() << "no X server: " << MotivoSenzaServerX().toStdString();
            FAIL() << "no X server: " << MotivoSenzaServerX().toStdString();
        }
        FormArchivio::SetUp();
    }
};

TEST_F(FormArchivioX, TheBoardWithItsFrameFitsTheSmallestScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    const QRect libero = QGuiApplication::primaryScreen()->availableGeometry();
    CreaArchivio();
    Avvia();
    form->show();
    Assesta(*form);
    EXPECT_TRUE(libero.contains(form->frameGeometry())) << "archive view";
    SalvaSchermo("mng_zub_x_archivio.png");

    form->CmdSinotico->click();
    Assesta(*form);
    const QRect esterno = form->frameGeometry();
    EXPECT_EQ(esterno.width(), 15350 / 15);
    EXPECT_TRUE(libero.contains(esterno))
        << esterno.x() << "," << esterno.y() << " " << esterno.width() << "x" << esterno.height();
    EXPECT_TRUE(form->rect().contains(form->MSFlexGrid1->geometry()));
    SalvaSchermo("mng_zub_x_sinottico.png");

    form->MSFlexGrid1->cellDoubleClicked(0, 0);
    Assesta(*form);
    EXPECT_TRUE(libero.contains(form->frameGeometry())) << "archive view again";
    EXPECT_EQ(form->width(), 6210 / 15);
}

}  // namespace
