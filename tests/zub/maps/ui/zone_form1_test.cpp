// The zone marks on the main window, as an operator sees them: off line every
// zone in its neutral mark, and the icon set's states where the marks are drawn.
#include <QDir>
#include <QFile>
#include <iostream>

#include "mappe_fixture.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/link/stato_tabelle.h"
#include "zub/maps/disegni_mappa.h"
#include "zub/maps/icone_mappa.h"
#include "zub/maps/superficie_mappa.h"
#include "zub/maps/tela_mappa.h"
#include "zub/maps/vista_passaggio.h"

namespace {

const QColor kArgento(192, 192, 192);
// Mappe(1) of the fixture lies at 2400, 1650 twips: pixel 160, 110 of the window.
const QPoint kOrigine(160, 110);

class Zone_Form1 : public MappeFixture {
protected:
    void CopiaIcone() {
        const QDir icone(QStringLiteral(ZUB_PROGRAM_DIR "/Icon"));
        QDir().mkpath(dir.file("Icon"));
        for (const QString& nome : icone.entryList({QStringLiteral("sens1-*"), QStringLiteral("default*")}))
            QFile::copy(icone.filePath(nome), dir.file(QStringLiteral("Icon/") + nome));
    }
    // Five zones on map 1, 900 twips apart, numbered labels.
    static SitoCliente SitoConZone(int visualizzaIcone) {
        SitoCliente s = SitoMappe(1);
        s.MappaCliente.NumZone = 5;
        s.MappaCliente.VisualizzaIcone = static_cast<int16_t>(visualizzaIcone);
        for (int z = 1; z <= 5; ++z) {
            Dati_Zona_Oc& zona = s.ElencoZone[static_cast<std::size_t>(z)];
            zona.Attivo = true;
            zona.NumMappa = 1;
            zona.PosX = float(900 * z);
            zona.PosY = 1500;
            zona.VisualizzaNumero = 1;
        }
        return s;
    }
    static QPoint Pixel(double x, double y) { return kOrigine + QPoint(int(x / 15), int(y / 15)); }
    QImage Schermata(const char* nome) {
        form->show();
        TempoZub::Avanza(200);
        QApplication::processEvents();
        const QImage s = form->grab().toImage();
        const QString file = QDir::temp().filePath(QString::fromLatin1(nome));
        if (s.save(file)) std::cout << "screenshot: " << file.toStdString() << "\n";
        return s;
    }
};

TEST_F(Zone_Form1, OffLineEveryZoneShowsItsNeutralIconWithItsLabel) {
    CopiaIcone();
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoConZone(1)));
    const QImage s = Schermata("zub_form1_zone_icone.png");
    for (int z = 1; z <= 5; ++z) {
        SCOPED_TRACE(z);
        // The icon of state 0, below its type mark; the white bar of its label above it.
        EXPECT_EQ(s.pixelColor(Pixel(900 * z, 1500 + 105)), kArgento);
        const double ax = 900 * z - 240 + 100, ay = 1500 - 480;
        EXPECT_EQ(s.pixelColor(Pixel(ax + 30, ay + 150 + 75)), QColor(Qt::white));
    }
}

TEST_F(Zone_Form1, OffLineEveryZoneShowsItsNeutralSymbol) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoConZone(0)));
    const QImage s = Schermata("zub_form1_zone_simboli.png");
    for (int z = 1; z <= 5; ++z) EXPECT_EQ(s.pixelColor(Pixel(900 * z + 150, 1500 + 75)), kArgento) << z;
}

// The icons of the five zone states, drawn by the zone procedure on the window's own map layer.
TEST_F(Zone_Form1, TheIconStatesShowInTheirColours) {
    CopiaIcone();
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoConZone(1)));
    Schermata("zub_form1_zone_prima.png");
    VistaPassaggio& vista = *form->findChild<AreaMappe*>();
    SuperficieMappa superficie;
    IconeMappa icone(dir.file("Icon"));
    StatoTabelle tabelle;
    bool clear = false;
    std::array<bool, 701> batteria{};
    TelaMappa tela{vista.StratoSegni(1), superficie, icone, tabelle, false, clear, batteria};
    vista.PulisciSegni(1);
    const QColor colori[] = {kArgento, QColor(0, 255, 0), QColor(255, 0, 0), QColor(255, 255, 0),
                             QColor(255, 0, 255)};
    for (int stato = 0; stato < 5; ++stato)
        Disegna_Zona(tela, stato + 1, float(900 * (stato + 1)), 1500, 0, 0, 0, stato);
    vista.SegniCambiati(1);
    const QImage s = Schermata("zub_form1_zone_stati.png");
    for (int stato = 0; stato < 5; ++stato)
        EXPECT_EQ(s.pixelColor(Pixel(900 * (stato + 1), 1500 + 105)), colori[stato]) << stato;
}

}  // namespace
