// The marks layer of the map pictures: the marks the pass draws outlast every
// repaint, on every map, until the pass wipes them; and the window as it
// looks with map 1 shown.
#include <QDir>
#include <QPainter>
#include <iostream>

#include "mappe_fixture.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/maps/vista_passaggio.h"

namespace {

class Segni_Form1 : public MappeFixture {
protected:
    VistaPassaggio& Vista() const { return *form->findChild<AreaMappe*>(); }
    QColor Pixel(int n, QPoint p) const { return Mappa(n)->grab().toImage().pixelColor(p); }
};

const QColor kSegno(250, 20, 200);

TEST_F(Segni_Form1, MarksOnAMapAboveTwoOutlastRepaintsAndSwitchesUntilWiped) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(4)));
    form->show();
    TempoZub::Avanza(200);
    cmdMappa(3)->click();
    ASSERT_EQ(Visibili(), std::vector<int>{4});
    QImage* strato = Vista().StratoSegni(4);
    ASSERT_NE(strato, nullptr);
    EXPECT_EQ(strato->size(), QSize(400, 300)) << "the size of the box";
    EXPECT_TRUE(strato->hasAlphaChannel());
    EXPECT_EQ(strato->pixelColor(50, 60).alpha(), 0) << "transparent until drawn on";

    {
        QPainter p(strato);
        p.fillRect(QRect(50, 60, 3, 3), kSegno);
    }
    Vista().SegniCambiati(4);
    QApplication::processEvents();
    EXPECT_EQ(Pixel(4, {51, 61}), kSegno);
    EXPECT_EQ(Pixel(4, {10, 10}), ColoreSpot(4)) << "the picture beneath";

    Vista().RidisegnaMappa(4);
    EXPECT_EQ(Pixel(4, {51, 61}), kSegno) << "over a repaint";
    cmdMappa(0)->click();
    cmdMappa(3)->click();
    EXPECT_EQ(Pixel(4, {51, 61}), kSegno) << "over a switch away and back";

    // A larger box keeps the marks at their place.
    Cliente().MappaCliente.Mappe[4].Width = 7500;
    cmdMappa(0)->click();
    cmdMappa(3)->click();
    EXPECT_EQ(Vista().StratoSegni(4)->size(), QSize(500, 300));
    EXPECT_EQ(Pixel(4, {51, 61}), kSegno);

    Vista().PulisciSegni(4);
    QApplication::processEvents();
    EXPECT_EQ(Pixel(4, {51, 61}), ColoreMappa(4));
    EXPECT_EQ(Pixel(4, {10, 10}), ColoreSpot(4)) << "the picture stays";

    for (int n : {0, -1, 65, 1000}) {
        EXPECT_EQ(Vista().StratoSegni(n), nullptr) << n;
        Vista().PulisciSegni(n);
        Vista().RidisegnaMappa(n);
        Vista().SegniCambiati(n);
    }
}

TEST_F(Segni_Form1, TheWindowOffLineShowsMap1AtItsPlace) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoMappe(2)));
    form->show();
    TempoZub::Avanza(200);
    QApplication::processEvents();
    ASSERT_EQ(form->size(), QSize(1024, 768) - (Esterne() - form->size()));
    const QImage schermata = form->grab().toImage();
    const QString file = QDir::temp().filePath(QStringLiteral("zub_form1_mappa1.png"));
    if (schermata.save(file)) std::cout << "screenshot: " << file.toStdString() << "\n";
    // Mappe(1) lies at 2400, 1650 twips.
    const QPoint origine(160, 110);
    EXPECT_EQ(schermata.pixelColor(origine + QPoint(10, 10)), ColoreSpot(1));
    EXPECT_EQ(schermata.pixelColor(origine + QPoint(200, 150)), ColoreMappa(1));
    EXPECT_EQ(schermata.pixelColor(origine + QPoint(399, 299)), ColoreMappa(1));
    EXPECT_NE(schermata.pixelColor(origine + QPoint(400, 300)), ColoreMappa(1)) << "the box ends there";
    EXPECT_NE(schermata.pixelColor(origine + QPoint(-1, -1)), ColoreMappa(1));
}

}  // namespace
