// The marks of every kind on the main window at 1024x768, on a real X server
// with a window manager, probed on the screen as the operator sees it: zones,
// a two-ended zone, outputs, a camera and access points, as icons with their
// labels and as symbols.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <iostream>

#include "mappe_fixture.h"
#include "support/server_x.h"

namespace {

const QColor kArgento(192, 192, 192);
const QColor kGrigioChiaro(224, 224, 224);
const QColor kBluMedio(56, 123, 248);
const QColor kBlu(0, 0, 255);
const QColor kBianco(255, 255, 255);

// A point of map 1 in twips and the colour the screen must show there.
struct Sonda {
    const char* cosa;
    double x, y;
    QColor colore;
};

class SegniX : public MappeFixture {
protected:
    void SetUp() override {
        if (!ServerXAttivo()) {
            if (ServerXMancante()) GTEST_SKIP() << "no X server: " << MotivoSenzaServerX().toStdString();
            FAIL() << "no X server: " << MotivoSenzaServerX().toStdString();
        }
        MappeFixture::SetUp();
        const QDir icone(QStringLiteral(ZUB_PROGRAM_DIR "/Icon"));
        QDir().mkpath(dir.file("Icon"));
        for (const QString& nome : icone.entryList(QDir::Files))
            QFile::copy(icone.filePath(nome), dir.file(QStringLiteral("Icon/") + nome));
    }

    static SitoCliente SitoConSegni(int visualizzaIcone) {
        SitoCliente s = SitoMappe(1);
        Dati_Cliente& m = s.MappaCliente;
        m.VisualizzaIcone = static_cast<int16_t>(visualizzaIcone);
        m.NumZone = std::max<int16_t>(m.NumZone, 3);
        m.NumUscite = std::max<int16_t>(m.NumUscite, 2);
        m.NumTelecamere = std::max<int16_t>(m.NumTelecamere, 1);
        m.NumPuntiAccesso = std::max<int16_t>(m.NumPuntiAccesso, 2);
        const auto posa = [](auto& e, float x, float y) {
            e.Attivo = true;
            e.NumMappa = 1;
            e.PosX = x;
            e.PosY = y;
        };
        for (int z = 1; z <= 2; ++z) {
            posa(s.ElencoZone[static_cast<std::size_t>(z)], float(900 * z), 1200);
            s.ElencoZone[static_cast<std::size_t>(z)].VisualizzaNumero = 1;
        }
        Dati_Zona_Oc& doppia = s.ElencoZone[3];
        posa(doppia, 4800, 900);
        doppia.VisualizzaNumero = 1;
        doppia.IconaDoppia = true;
        doppia.PosX2 = 4800;
        doppia.PosY2 = 3900;
        for (int o = 1; o <= 2; ++o) {
            posa(s.ElencoUscite[static_cast<std::size_t>(o)], float(900 * o), 2700);
            s.ElencoUscite[static_cast<std::size_t>(o)].VisualizzaNumero = 1;
        }
        posa(s.ElencoTelecamere[1], 2700, 1200);
        s.ElencoTelecamere[1].VisualizzaNumero = 1;
        for (int a = 1; a <= 2; ++a) {
            Dati_Punto_Accesso& p = s.ElencoPuntiAccesso[static_cast<std::size_t>(a)];
            posa(p, float(1800 + 900 * a), 2700);
            p.VisualizzaNome = 1;
            p.Settore = a == 1 ? 3 : 0;
        }
        return s;
    }

    // Lets the window manager frame the window and the passes draw, until the screen shows the first probe.
    QImage Schermo(const Sonda& prima) {
        QElapsedTimer t;
        t.start();
        QImage schermo;
        while (t.elapsed() < 10000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            TempoZub::Avanza(50);
            schermo = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            if (schermo.pixelColor(SulloSchermo(prima.x, prima.y)) == prima.colore && t.elapsed() > 500)
                break;
        }
        return schermo;
    }
    QPoint SulloSchermo(double x, double y) const {
        return Mappa(1)->mapToGlobal(QPoint(int(x / 15), int(y / 15)));
    }
};

TEST_F(SegniX, EveryKindOfMarkShowsOnTheScreenInBothStyles) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    const QColor fondo = ColoreMappa(1);
    const QColor faccia = QGuiApplication::palette().color(QPalette::Button);
    struct Stile {
        int icone;
        const char* file;
        std::vector<Sonda> sonde;
    };
    const Stile stili[] = {
        {1,
         "/tmp/zub_x_marks_icone.png",
         {
             {"zone 1 icon", 900, 1200 + 105, kArgento},
             {"zone 1 label", 900 - 240 + 100 + 30, 1200 - 480 + 225, kBianco},
             {"zone 2 icon", 1800, 1200 + 105, kArgento},
             {"two-ended first end", 4800, 900 + 105, kArgento},
             {"two-ended second end", 4800 + 120, 3900, kArgento},
             {"two-ended link line", 4800, 2400, kArgento},
             {"beside the link line", 4800 + 180, 2400, fondo},
             {"output 1 icon", 900, 2700 + 105, kArgento},
             {"output 1 label", 900 - 160 + 30, 2700 - 480 + 225, kBianco},
             {"output 2 label", 1800 - 160 + 30, 2700 - 480 + 225, kBianco},
             {"camera icon", 2700 + 75, 1200 + 165, kArgento},
             {"camera label", 2700 - 240 + 100 + 30, 1200 - 480 + 225, kBianco},
             {"access point icon", 2700, 2700 + 135, kGrigioChiaro},
             {"access point label", 2700 - 240 + 100 + 30, 2700 - 480 + 225, kBianco},
             {"access point without sector icon", 3600, 2700 + 135, kBluMedio},
             {"access point without sector label", 3600 - 240 + 100 + 30, 2700 - 480 + 225, faccia},
             {"empty map", 4200, 2000, fondo},
         }},
        {0,
         "/tmp/zub_x_marks_simboli.png",
         {
             {"zone 1 symbol", 900 + 150, 1200 + 75, kArgento},
             {"zone 2 symbol", 1800 + 150, 1200 + 75, kArgento},
             {"two-ended first end", 4800 + 150, 900 + 75, kArgento},
             {"no second end as a symbol", 4800 + 120, 3900, fondo},
             {"no link line as a symbol", 4800, 2400, fondo},
             {"output 1 disc", 900, 2700, kArgento},
             {"output 2 disc", 1800, 2700, kArgento},
             {"camera ellipse", 2700, 1200, kArgento},
             {"camera outline", 2700, 1200 + 200, kBlu},
             {"access point box", 2700 + 180, 2700 + 180, kGrigioChiaro},
             {"access point without sector box", 3600 + 180, 2700 + 180, kBluMedio},
             {"empty map", 4200, 2000, fondo},
         }},
    };
    for (const Stile& stile : stili) {
        SCOPED_TRACE(stile.file);
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoConSegni(stile.icone)));
        form->show();
        const QImage schermo = Schermo(stile.sonde.front());
        if (schermo.save(QString::fromLatin1(stile.file))) std::cout << "screenshot: " << stile.file << "\n";
        ASSERT_TRUE(QRect(QPoint(0, 0), schermo.size()).contains(SulloSchermo(6000, 4500) - QPoint(1, 1)))
            << "the map is off the screen";
        for (const Sonda& s : stile.sonde)
            EXPECT_EQ(schermo.pixelColor(SulloSchermo(s.x, s.y)), s.colore) << s.cosa;
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

}  // namespace
