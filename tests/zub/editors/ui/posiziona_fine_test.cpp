// From placing to the customer file and back: two elements placed, Yes, the
// panel's close, the save button, and a restart that draws them there.
#include <QDrag>
#include <QLineEdit>
#include <QMessageBox>

#include "posiziona_form2_fixture.h"
#include "zub/maps/palette_mappa.h"

namespace {

class PostoSalvato : public PosizionaForm2, public testing::WithParamInterface<int> {
protected:
    // Element n of the page shown, its number typed into the page's box.
    void Mostra(const char* casella, int n) {
        E<QLineEdit>(QLatin1String(casella))->setText(QString::number(n));
    }
    // The element shown placed at (x, y) of map 1: a click after Place, or
    // the drag of palette image 3 dropped there.
    void Posiziona(const char* pulsante, const char* immagine, double x, double y) {
        if (GetParam() == 0) {
            Pulsante(pulsante)->click();
            ASSERT_FALSE(form2->isVisible());
            Premi(1, x, y);
        } else {
            std::unique_ptr<QDrag> drag(E<ImmaginePalette>(QLatin1String(immagine))->PreparaTrascinamento());
            ASSERT_TRUE(drag);
            Lascia(Mappa(1), x, y, *drag->mimeData());
        }
        ASSERT_TRUE(form2->isVisible());
    }
    // Some pixel near (x, y) twips of map 1 is not the picture's own colour.
    bool SegnoVicino(double x, double y) const {
        const QImage figura = Mappa(1)->grab().toImage();
        const QPoint c(int(x / 15), int(y / 15));
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx)
                if (figura.pixelColor(c + QPoint(dx, dy)) != ColoreMappa(1)) return true;
        return false;
    }
};

TEST_P(PostoSalvato, TwoPlacedElementsKeepTheirPlacesAcrossARestartAndAreDrawnThere) {
    SitoCliente s = SitoPunti(GetParam());
    s.ElencoZone[5].Attivo = s.ElencoUscite[2].Attivo = true;
    s.ElencoZone[5].NumMappa = s.ElencoUscite[2].NumMappa = 1;
    ASSERT_NO_FATAL_FAILURE(Apri(s));
    Mostra("txtNumLinea", 5);
    if (GetParam() == 1) {
        E<QRadioButton>(QStringLiteral("SSOption1_2"))->click();
        E<QRadioButton>(QStringLiteral("SSOptionZoom_1"))->click();
    } else {
        // No option is on show without icons; values left over are not stored.
        Valori().RotazioneZona = 90;
        Valori().ZoomZona = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Posiziona("cmdPosiziona", "ImageZona_3", 1500, 900));
    E<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(kTabUscite);
    Mostra("txtNumOC", 2);
    ASSERT_NO_FATAL_FAILURE(Posiziona("cmdPosiziona1", "ImageOC_3", 3000, 2100));

    Chiudi(QMessageBox::Yes);
    SSCmdConfig(13)->click();
    RisposteTest::Accoda(QMessageBox::Yes);
    SSCommand(2)->click();
    ASSERT_FALSE(SSCommand(2)->isEnabled()) << "saved";

    form.reset();
    Cliente() = SitoCliente();
    ClienteStato() = StatoCliente();
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    const Dati_Zona_Oc& zona = Cliente().ElencoZone[5];
    const Dati_Zona_Oc& uscita = Cliente().ElencoUscite[2];
    EXPECT_EQ((std::pair{zona.PosX, zona.PosY}), (std::pair{1500.f, 900.f}));
    EXPECT_EQ((std::pair{uscita.PosX, uscita.PosY}), (std::pair{3000.f, 2100.f}));
    EXPECT_EQ(zona.TipoIcona, GetParam() ? 3 : 0);
    EXPECT_EQ(uscita.TipoIcona, GetParam() ? 3 : 0);
    EXPECT_EQ(zona.Rotazione, GetParam() ? 90 : 0);
    EXPECT_EQ(zona.Zoom, GetParam() ? 1 : 0);
    form->show();
    TempoZub::Avanza(200);
    QApplication::processEvents();
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 1);
    EXPECT_TRUE(SegnoVicino(1500, 900));
    EXPECT_TRUE(SegnoVicino(3000, 2100));
    EXPECT_FALSE(SegnoVicino(4500, 3600)) << "nothing drawn where nothing was placed";
}

INSTANTIATE_TEST_SUITE_P(Icone, PostoSalvato, testing::Values(0, 1));

}  // namespace
