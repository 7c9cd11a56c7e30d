#pragma once
// The main window with a customer of several maps, each with a picture of its
// own written into the customer's Disegni folder, on manual time.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QListView>
#include <vector>

#include "form1_fixture.h"
#include "zub/frame/nome_file_log.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/catena_mappe.h"
#include "zub/maps/servizi_mappa.h"
#include "zub/maps/stato_mappe.h"

inline const QColor kTeal(0, 128, 128);
inline const QColor kRosso(255, 0, 0);

class MappeFixture : public Form1Fixture {
protected:
    // Today's daily log of customer 123456 as it stands on disk, and what the
    // open Report window shows, newest first.
    QString Registro() const {
        QFile f(dir.file(QStringLiteral("CLIENTE/C123456/Report/") + Nome_File_Log(TempoZub::Data())));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    int Righe(const QString& testo) const { return int(Registro().count(testo)); }
    static QStringList RigheReport() {
        QStringList righe;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() != u"Report" || !w->isVisible()) continue;
            auto* lista = w->findChild<QListView*>(QStringLiteral("List3"));
            if (!lista || !lista->model()) continue;
            for (int r = 0; r < lista->model()->rowCount(); ++r)
                righe << lista->model()->index(r, 0).data().toString();
        }
        return righe;
    }

    // The colour of map n's picture, and the spot at (10, 10) that marks it.
    static QColor ColoreMappa(int n) { return QColor(QColor::fromHsv((n * 47) % 360, 200, 220).rgb()); }
    static QColor ColoreSpot(int n) { return QColor(QColor::fromHsv((n * 47 + 180) % 360, 255, 128).rgb()); }

    // n maps, map i named "mappa<i>.bmp", each box at a place of its own.
    static SitoCliente SitoMappe(int n, int tipoLink = 1) {
        SitoCliente s = Sito("1024x768", tipoLink, n);
        for (int i = 1; i <= n; ++i) {
            Dati_Mappa& m = s.MappaCliente.Mappe[i];
            m.NomeFile = QStringLiteral("mappa%1.bmp").arg(i);
            m.Descrizione = QStringLiteral("Piano %1").arg(i);
            m.Left = float(2100 + 300 * i);
            m.Top = float(1500 + 150 * i);
            m.Width = 6000;
            m.Height = 4500;
        }
        return s;
    }

    // The customer file and the pictures of its maps that have a name.
    void ScriviClienteConImmagini(const SitoCliente& s) {
        ScriviCliente(s);
        ASSERT_TRUE(QDir().mkpath(CartellaDisegni(QString::fromLatin1(kCliente))));
        for (int i = 1; i <= s.MappaCliente.NumMappe; ++i) {
            const Dati_Mappa& m = s.MappaCliente.Mappe[i];
            if (m.NomeFile.isEmpty()) continue;
            QImage figura(m.Width / 15, m.Height / 15, QImage::Format_RGB32);
            figura.fill(ColoreMappa(i));
            for (int y = 8; y < 13; ++y)
                for (int x = 8; x < 13; ++x) figura.setPixelColor(x, y, ColoreSpot(i));
            ASSERT_TRUE(
                figura.save(CartellaDisegni(QString::fromLatin1(kCliente)) + u'/' + m.NomeFile, "BMP"));
        }
    }

    void AvviaCliente(const SitoCliente& s) {
        ScriviClienteConImmagini(s);
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    }

    ServiziMappa& Servizi() const { return form->ServiziMappe(); }
    CatenaMappe& Catena() const { return Servizi().Catena(); }
    StatoMappe& Stato() const { return Servizi().Stato(); }
    int Passaggi() const { return Servizi().Passaggio().Passaggi(); }

    // The map pictures not hidden, and the map buttons with red text.
    std::vector<int> Visibili() const {
        std::vector<int> v;
        for (int n = 1; n <= kMaxMappe; ++n)
            if (!Mappa(n)->isHidden()) v.push_back(n);
        return v;
    }
    std::vector<int> PulsantiRossi() const {
        std::vector<int> r;
        for (int k = 0; k < kMaxMappe; ++k)
            if (ColoreTesto(cmdMappa(k)) == kRosso) r.push_back(k);
        return r;
    }
    // The map buttons in use that are neither teal nor red.
    std::vector<int> PulsantiAltri() const {
        std::vector<int> a;
        for (int k = 0; k < Cliente().MappaCliente.NumMappe; ++k) {
            const QColor c = ColoreTesto(cmdMappa(k));
            if (c != kTeal && c != kRosso) a.push_back(k);
        }
        return a;
    }
};
