// The access points of a protocol X sector on the main window, drawn as
// symbols: a disarmed sector shows "OFF" on each of them and has the map
// cleared and repainted once, while its announcement stays with the display
// pass, whatever the map shows.
#include <QFile>

#include "mappe_collegamento_fixture.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/nome_file_log.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/link/codici_protocollo.h"
#include "zub/maps/disegni_mappa.h"
#include "zub/maps/icone_mappa.h"
#include "zub/maps/superficie_mappa.h"
#include "zub/maps/tela_mappa.h"

namespace {

const QColor kVerde(0, 255, 0);
const QColor kRossoBox(255, 0, 0);
const QColor kBlu(0, 0, 255);
constexpr float kPosY = 2400;
constexpr float kPosX[] = {1500, 3900};

// Paint events of one widget; a repaint() paints at once, an update() only later.
class ContaPitture : public QObject {
public:
    explicit ContaPitture(QWidget* w) { w->installEventFilter(this); }
    int pitture = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++pitture;
        return false;
    }
};

class PuntiAccessoForm1 : public MappeCollegamento {
protected:
    // Sector 3 the only configured sector; access points 1 and 2 of it on map 1, as symbols.
    SitoCliente SitoSettore3(SitoCliente s) {
        Dati_Cliente& m = s.MappaCliente;
        m.SettoriAbilitati.fill(0);
        m.SettoriAbilitati[0] = 0x04;
        m.VisualizzaIcone = 0;
        m.SalvaLogEventi = 1;
        m.NumPuntiAccesso = std::max<int16_t>(m.NumPuntiAccesso, 2);
        for (int i = 1; i <= 2; ++i) {
            Dati_Punto_Accesso& a = s.ElencoPuntiAccesso[static_cast<std::size_t>(i)];
            a.Attivo = true;
            a.NumMappa = 1;
            a.PosX = kPosX[i - 1];
            a.PosY = kPosY;
            a.Settore = 3;
        }
        return s;
    }
    static QString RigaSpento() { return Msg(110) + QStringLiteral(" 3 ") + Msg(112); }
    QImage& Strato() const { return *form->findChild<AreaMappe*>()->StratoSegni(1); }
    static QPoint Pixel(double x, double y) { return QPoint(int(x / 15), int(y / 15)); }
    // The box of access point i: green when its sector is off, red when armed.
    QColor Riquadro(int i) const { return Strato().pixelColor(Pixel(kPosX[i - 1] + 180, kPosY + 180)); }
    // The text above the box of access point i.
    static QRect ZonaTesto(int i) {
        return QRect(Pixel(kPosX[i - 1] - 250, kPosY - 520), Pixel(kPosX[i - 1] + 900, kPosY - 215));
    }
    // The mark of access point i as the symbol procedure draws it on an empty layer.
    QImage Atteso(int i, int stato, const QString& testo) const {
        QImage strato(Strato().size(), Strato().format());
        strato.fill(Qt::transparent);
        SuperficieMappa superficie;
        IconeMappa icone(dir.file("Icon"));
        StatoTabelle tabelle;
        bool clear = false;
        std::array<bool, 701> batteria{};
        TelaMappa tela{&strato, superficie, icone, tabelle, false, clear, batteria};
        superficie.Apri(strato);
        Disegna_Punto_Accesso_Simbolo(tela, i, 3, kPosX[i - 1], kPosY, stato, testo);
        superficie.Chiudi();
        return strato;
    }
};

// The link's state set by hand and the passes run one by one, as the link runs them.
TEST_F(PuntiAccessoForm1, ADisarmedSectorShowsOffClearsOnceAndIsAnnouncedByTheDisplayPass) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoSettore3(SitoMappe(1))));
    form->show();
    TempoZub::Avanza(200);
    QApplication::processEvents();
    ASSERT_EQ(Strato().size(), QSize(400, 300));
    Collegamento& link = form->Link();
    ASSERT_EQ(link.Impostazioni().TipoLink, Protocollo_X);
    StatoTabelle& t = link.Tabelle();
    StatoLink& s = link.Stato();
    ContaPitture pitture(Mappa(1));
    // One refresh pass on its own: the paints it makes at once are its repaints.
    const auto passaggio = [&] {
        QApplication::processEvents();
        pitture.pitture = 0;
        Servizi().Aggiorna_Immagine();
        return pitture.pitture;
    };

    // Going on line: the tables and the latch start from OFF, and the first pass has nothing to clear.
    t.Azzera_Stati_X();
    Servizi().AzzeraZonaApertaConSettoreAcceso();
    s.Dlogin = OKTAR_SET;
    s.AttivaClearScreen = false;
    EXPECT_EQ(passaggio(), 0);
    EXPECT_FALSE(s.AttivaClearScreen);
    EXPECT_FALSE(Stato().MappaVisualizzataCambiata);
    EXPECT_EQ(Riquadro(1), kVerde);

    // Armed and announced; the passes settle.
    t.stato_settori[3] = MODO_AR;
    passaggio();
    form->Console().Timer1_Timer();
    ASSERT_EQ(t.stato_settori_prec[3], MODO_AR);
    passaggio();
    passaggio();
    ASSERT_FALSE(s.AttivaClearScreen);
    ASSERT_FALSE(Stato().MappaVisualizzataCambiata);
    ASSERT_EQ(Riquadro(1), kRossoBox);
    ASSERT_EQ(Riquadro(2), kRossoBox);
    ASSERT_EQ(Stato().DidascaliaStatoSettore[2], QStringLiteral("AR"));

    // Disarmed: both show OFF, though the sector's caption still reads AR; the old text stays
    // under it until the map is cleared.
    t.stato_settori[3] = MODO_OFF;
    EXPECT_EQ(passaggio(), 0);
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Riquadro(i), kVerde);
        const QImage atteso = Atteso(i, 1, QStringLiteral("OFF"));
        int mancanti = 0, scritti = 0;
        for (int y = ZonaTesto(i).top(); y <= ZonaTesto(i).bottom(); ++y)
            for (int x = ZonaTesto(i).left(); x <= ZonaTesto(i).right(); ++x) {
                if (atteso.pixelColor(x, y) != kBlu) continue;
                ++scritti;
                if (Strato().pixelColor(x, y) != kBlu) ++mancanti;
            }
        EXPECT_GT(scritti, 20);
        EXPECT_EQ(mancanti, 0);
    }
    EXPECT_TRUE(s.AttivaClearScreen);
    EXPECT_TRUE(Stato().MappaVisualizzataCambiata);
    EXPECT_EQ(t.stato_settori_prec[3], MODO_AR) << "the announcement is the display pass's";

    // The display pass announces the OFF into the daily log.
    form->Console().Timer1_Timer();
    EXPECT_EQ(t.stato_settori_prec[3], MODO_OFF);
    EXPECT_EQ(Registro().count(RigaSpento()), 1) << Registro().toStdString();
    EXPECT_EQ(Stato().StatoSettoriManager, QStringLiteral("-SOFF3;"));

    // The next pass clears the marks and repaints the map once; the one after does neither.
    const QPoint vuoto = Pixel(5400, 600);
    for (const int volte : {1, 0}) {
        SCOPED_TRACE(volte);
        Strato().setPixelColor(vuoto, Qt::magenta);
        EXPECT_EQ(passaggio(), volte);
        EXPECT_EQ(Strato().pixelColor(vuoto) == QColor(Qt::magenta), volte == 0);
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(Riquadro(i), kVerde);
            const QRect r = ZonaTesto(i);
            // Freshly cleared, the layer holds exactly the OFF marks.
            if (volte == 1) {
                EXPECT_TRUE(Strato().copy(r) == Atteso(i, 1, QStringLiteral("OFF")).copy(r)) << i;
            }
        }
    }
    EXPECT_FALSE(s.AttivaClearScreen);
    EXPECT_FALSE(Stato().MappaVisualizzataCambiata);
    form->Console().Timer1_Timer();
    EXPECT_EQ(Registro().count(RigaSpento()), 1);
}

// Against the panel peer over TCP: the first passes after ON LINE find the
// sector as the latch starts, and a disarming clears the map and is announced
// with the map showing the access points.
TEST_F(PuntiAccessoForm1, OnLineTheLatchStartsFromOffAndTheDisarmingReachesTheDailyLog) {
    ASSERT_NO_FATAL_FAILURE(AvviaCollegato(SitoSettore3(SitoTcp(1))));
    bool ridisegno = false;
    const auto osserva = [&] { ridisegno |= Stato().MappaVisualizzataCambiata; };
    ASSERT_TRUE(OnLine());
    ASSERT_TRUE(Procedi([&] {
        osserva();
        return Stato().StatoSettoriManager == u"-SOFF3;" && Passaggi() >= 3;
    }));
    ASSERT_TRUE(Cicli(2));
    osserva();
    EXPECT_FALSE(ridisegno) << "the first passes repainted the map for nothing";
    EXPECT_EQ(Riquadro(1), kVerde);

    peer.setSector(3, MODO_AR);
    ASSERT_TRUE(
        Procedi([&] { return Stato().StatoSettoriManager == u"-SAR3;" && Riquadro(2) == kRossoBox; }));
    // A spot on the marks layer that only a clear of the map removes.
    ASSERT_TRUE(Cicli(2));
    const QPoint vuoto = Pixel(5400, 600);
    Strato().setPixelColor(vuoto, Qt::magenta);
    ASSERT_TRUE(Cicli(2));
    ASSERT_EQ(Strato().pixelColor(vuoto), QColor(Qt::magenta)) << "cleared with no change";
    peer.setSector(3, MODO_OFF);
    ASSERT_TRUE(Procedi([&] {
        return Registro().count(RigaSpento()) == 1 && Strato().pixelColor(vuoto) != QColor(Qt::magenta);
    })) << Registro().toStdString();
    ASSERT_TRUE(Cicli(2));
    EXPECT_EQ(Riquadro(1), kVerde);
    EXPECT_EQ(Riquadro(2), kVerde);
    EXPECT_EQ(Registro().count(RigaSpento()), 1);
    EXPECT_EQ(peer.violations().total(), 0);
}

}  // namespace
