// Placing from the points editor onto the main window's maps: the Place
// buttons, the palettes and the options, with the real map pictures, the
// refresh pass and the built icon set.
#include <QDir>
#include <QDrag>
#include <QLineEdit>
#include <iostream>
#include <tuple>
#include <vector>

#include "posiziona_form2_fixture.h"
#include "zub/editors/ui/gruppo_opzioni.h"
#include "zub/maps/palette_mappa.h"

namespace {

// Counts the paint events a widget receives.
class ContaDisegni : public QObject {
public:
    explicit ContaDisegni(QWidget* w) { w->installEventFilter(this); }
    int disegni = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++disegni;
        return false;
    }
};

struct CasoPosiziona {
    const char* pulsante;
    const char* casellaMappa;
    std::function<bool&(ValoriPosizionamento&)> armato;
    std::function<std::pair<float, float>(const ValoriPosizionamento&)> posto;
    std::function<bool(const ValoriPosizionamento&)> posizionato;
};

class Posiziona : public PosizionaForm2, public testing::WithParamInterface<CasoPosiziona> {};

TEST_P(Posiziona, APlaceButtonShowsItsPagesMapWithTheCrossAndThePressPlacesItsKindAlone) {
    const CasoPosiziona& k = GetParam();
    ASSERT_NO_FATAL_FAILURE(Apri(SitoPunti(0)));
    // Another page's map box holds another map: only the page's own counts.
    for (const char* casella : {"txtNumMappa", "txtNumMappa1", "txtNumMappaCAM", "txtNumMappaPA"})
        E<QLineEdit>(QLatin1String(casella))->setText(QStringLiteral("3"));
    E<QLineEdit>(QLatin1String(k.casellaMappa))->setText(QStringLiteral("2"));
    cmdMappa(2)->click();  // the installer looks at map 3 meanwhile
    ASSERT_EQ(ClienteStato().NumMappaAttiva, 3);
    Valori().AttesaPosizionePA = true;  // as the access point's delete arms it
    Pulsante(k.pulsante)->click();
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 2);
    EXPECT_EQ(Mappa(2)->cursor().shape(), Qt::CrossCursor);
    EXPECT_TRUE(Mappa(2)->testAttribute(Qt::WA_SetCursor));
    EXPECT_FALSE(form2->isVisible());
    ValoriPosizionamento armati;
    k.armato(armati) = true;
    EXPECT_EQ(Valori().AttesaPosizioneZona, armati.AttesaPosizioneZona);
    EXPECT_EQ(Valori().AttesaPosizioneOC, armati.AttesaPosizioneOC);
    EXPECT_EQ(Valori().AttesaPosizioneCAM, armati.AttesaPosizioneCAM);
    EXPECT_EQ(Valori().AttesaPosizionePA, armati.AttesaPosizionePA);

    TempoZub::Avanza(100);
    const int prima = Passaggi();
    Premi(2, 1500, 900);
    EXPECT_EQ(Passaggi(), prima + 1);
    EXPECT_EQ(k.posto(Valori()), (std::pair<float, float>{1500, 900}));
    EXPECT_TRUE(k.posizionato(Valori()));
    EXPECT_FALSE(k.armato(Valori()));
    EXPECT_FALSE(Mappa(2)->testAttribute(Qt::WA_SetCursor)) << "the pointer is back to the default";
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(E<QLineEdit>(QLatin1String(k.casellaMappa))->text(), "2");
}

INSTANTIATE_TEST_SUITE_P(
    Pagine, Posiziona,
    testing::Values(CasoPosiziona{"cmdPosiziona", "txtNumMappa",
                                  [](ValoriPosizionamento& v) -> bool& { return v.AttesaPosizioneZona; },
                                  [](const ValoriPosizionamento& v) {
                                      return std::pair{v.PosZonaX, v.PosZonaY};
                                  },
                                  [](const ValoriPosizionamento& v) { return v.ZonaPosizionata; }},
                    CasoPosiziona{"cmdPosiziona1", "txtNumMappa1",
                                  [](ValoriPosizionamento& v) -> bool& { return v.AttesaPosizioneOC; },
                                  [](const ValoriPosizionamento& v) {
                                      return std::pair{v.PosOCX, v.PosOCY};
                                  },
                                  [](const ValoriPosizionamento& v) { return v.OCPosizionata; }},
                    CasoPosiziona{"cmdPosizionaCAM", "txtNumMappaCAM",
                                  [](ValoriPosizionamento& v) -> bool& { return v.AttesaPosizioneCAM; },
                                  [](const ValoriPosizionamento& v) {
                                      return std::pair{v.PosCAMX, v.PosCAMY};
                                  },
                                  [](const ValoriPosizionamento& v) { return v.CAMPosizionata; }},
                    CasoPosiziona{"cmdPosizionaPA", "txtNumMappaPA",
                                  [](ValoriPosizionamento& v) -> bool& { return v.AttesaPosizionePA; },
                                  [](const ValoriPosizionamento& v) {
                                      return std::pair{v.PosPAX, v.PosPAY};
                                  },
                                  [](const ValoriPosizionamento& v) { return v.PAPosizionato; }}));

TEST_F(PosizionaForm2, AMapTheSiteDoesNotHaveDoesNothingAndAMapWithoutPictureLeavesThePressToTheMapShown) {
    SitoCliente s = SitoPunti(0);
    s.MappaCliente.Mappe[3].NomeFile.clear();
    ASSERT_NO_FATAL_FAILURE(Apri(s));
    TempoZub::Avanza(100);
    ASSERT_EQ(ClienteStato().NumMappaAttiva, 1);
    QLineEdit* mappa = E<QLineEdit>(QStringLiteral("txtNumMappa"));
    mappa->setText(QStringLiteral("4"));
    Pulsante("cmdPosiziona")->click();
    EXPECT_TRUE(form2->isVisible());
    EXPECT_FALSE(Valori().AttesaPosizioneZona);
    EXPECT_FALSE(Mappa(1)->testAttribute(Qt::WA_SetCursor));

    mappa->setText(QStringLiteral("3"));
    Pulsante("cmdPosiziona")->click();
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 1) << "map 3 has no picture to show";
    Premi(1, 2400, 1200);
    EXPECT_EQ(Valori().PosZonaX, 2400);
    EXPECT_EQ(Valori().PosZonaY, 1200);
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(mappa->text(), "3") << "the zone keeps its page's map";
}

TEST_F(PosizionaForm2, TheDragStartsWithTheTurnedIconAndTheDropPlacesTheEndTheDoubleCheckChooses) {
    ASSERT_NO_FATAL_FAILURE(Apri(SitoPunti(1)));
    TempoZub::Avanza(100);
    E<QRadioButton>(QStringLiteral("SSOption1_2"))->click();
    EXPECT_EQ(Valori().RotazioneZona, 90);
    auto* immagine = E<ImmaginePalette>(QStringLiteral("ImageZona_2"));
    const QString schermata = QDir::temp().filePath(QStringLiteral("zub_form2_palette.png"));
    if (form2->grab().save(schermata)) std::cout << "screenshot: " << schermata.toStdString() << "\n";
    for (bool doppia : {false, true}) {
        SCOPED_TRACE(doppia);
        E<QCheckBox>(QStringLiteral("chkIconaDoppia"))->setChecked(doppia);
        EXPECT_EQ(Valori().SecondoPuntoZona, doppia);
        std::unique_ptr<QDrag> drag(immagine->PreparaTrascinamento());
        ASSERT_TRUE(drag);
        EXPECT_FALSE(form2->isVisible());
        EXPECT_EQ(drag->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                  IconaFile(dir, doppia ? "sens3-0-270.ico" : "sens3-0-90.ico")
                      .convertToFormat(QImage::Format_ARGB32));
        const int prima = Passaggi();
        Lascia(Mappa(1), doppia ? 3000 : 1500, 750, *drag->mimeData());
        EXPECT_EQ(Passaggi(), prima + 1);
        EXPECT_TRUE(form2->isVisible());
        EXPECT_EQ(Valori().TipoIconaZona, 2);
        EXPECT_TRUE(Valori().ZonaPosizionata);
    }
    EXPECT_EQ(Valori().PosZonaX, 1500);
    EXPECT_EQ(Valori().PosZonaY, 750);
    EXPECT_EQ(Valori().PosZonaX2, 3000);
    EXPECT_EQ(Valori().PosZonaY2, 750);
    EXPECT_EQ(Valori().RotazioneZona2, 270);
}

TEST_F(PosizionaForm2, APaletteDropArmsItsKindAndTheNextPressPlacesEveryArmedKindAtOnePoint) {
    ASSERT_NO_FATAL_FAILURE(Apri(SitoPunti(1)));
    TempoZub::Avanza(100);
    std::unique_ptr<QMimeData> dati(DatiPalette(QStringLiteral("ImageZona"), 1));
    Valori().AttesaPosizioneOC = true;
    Lascia(E(QStringLiteral("ImageCAM_0")), 100, 100, *dati);
    EXPECT_TRUE(Valori().AttesaPosizioneCAM);
    EXPECT_TRUE(Valori().AttesaPosizioneOC) << "a palette drop disarms nothing";
    EXPECT_FALSE(Valori().AttesaPosizioneZona);
    EXPECT_TRUE(form2->isVisible());
    Premi(1, 1800, 600);
    EXPECT_EQ((std::pair{Valori().PosOCX, Valori().PosOCY}), (std::pair{1800.f, 600.f}));
    EXPECT_EQ((std::pair{Valori().PosCAMX, Valori().PosCAMY}), (std::pair{1800.f, 600.f}));
    EXPECT_TRUE(Valori().OCPosizionata && Valori().CAMPosizionata);
    EXPECT_FALSE(Valori().ZonaPosizionata);
}

TEST_F(PosizionaForm2, ADragThatEndsOutsideLeavesTheEditorHiddenAndNothingPlaced) {
    ASSERT_NO_FATAL_FAILURE(Apri(SitoPunti(1)));
    const ValoriPosizionamento prima = Valori();
    {
        std::unique_ptr<QDrag> drag(E<ImmaginePalette>(QStringLiteral("ImageOC_3"))->PreparaTrascinamento());
        ASSERT_TRUE(drag);
    }
    QApplication::processEvents();
    EXPECT_FALSE(form2->isVisible());
    EXPECT_EQ(Valori(), prima);
}

TEST_F(PosizionaForm2, OptionsChangeThePlacementValuesOnlyAndRefreshRedrawsTheMapShown) {
    ASSERT_NO_FATAL_FAILURE(Apri(SitoPunti(1)));
    TempoZub::Avanza(100);
    int prima = Passaggi();
    for (auto [opzione, gruppo] : {std::pair{"SSOption_7", "rotation"},
                                   {"SSOptionZoomOC_4", "zoom"},
                                   {"SSOptionRcam_1", "rotation"},
                                   {"SSOptionZoomPA_3", "zoom"}})
        E<QRadioButton>(QLatin1String(opzione))->click();
    E<QCheckBox>(QStringLiteral("chkIconaDoppia"))->click();
    EXPECT_EQ(Valori().RotazioneOC, 315);
    EXPECT_EQ(Valori().ZoomOC, -2);
    EXPECT_EQ(Valori().RotazioneCAM, 45);
    EXPECT_EQ(Valori().ZoomPA, -1);
    EXPECT_TRUE(Valori().SecondoPuntoZona);
    EXPECT_EQ(Passaggi(), prima) << "no option redraws";

    // The page's map box names map 2, the installer then looks at map 1:
    // the refresh redraws the map shown.
    form->show();
    E<QLineEdit>(QStringLiteral("txtNumMappa"))->setText(QStringLiteral("2"));
    cmdMappa(0)->click();
    ASSERT_EQ(ClienteStato().NumMappaAttiva, 1);
    for (const char* pulsante : {"SSRefresh", "SSRefreshOC", "SSRefreshCAM", "SSRefreshPA"}) {
        SCOPED_TRACE(pulsante);
        QApplication::processEvents();
        ContaDisegni mappa1(Mappa(1));
        prima = Passaggi();
        Pulsante(pulsante)->click();
        EXPECT_GE(mappa1.disegni, 1);
        EXPECT_EQ(Passaggi(), prima + 1);
        EXPECT_EQ(ClienteStato().NumMappaAttiva, 1);
    }
}

// One kind's page: its palette image 1, its option groups, its refresh button
// and the procedure that draws it with icons on.
struct CasoRinfresco {
    const char* immagine;
    const char* rotazione;
    const char* zoom;
    const char* aggiorna;
    const char* procedura;
};

class Rinfresco : public PosizionaForm2, public testing::WithParamInterface<CasoRinfresco> {};

// Where element 1 was drawn, with its icon type, rotation and zoom.
using Segno = std::tuple<float, float, int, int, int>;
std::vector<Segno> Segni(const std::vector<ChiamataDisegno>& disegni) {
    std::vector<Segno> segni;
    for (const ChiamataDisegno& c : disegni)
        if (c.numero == 1) segni.emplace_back(c.X, c.Y, c.TipoIcona, c.Rotazione, c.Zoom);
    return segni;
}

TEST_P(Rinfresco, ARefreshDrawsTheNewRotationAndZoomOnlyForTheElementPlacedInThisSession) {
    const CasoRinfresco& k = GetParam();
    SitoCliente s = SitoPunti(1);
    auto registrato = [](auto& r) {
        r.PosX = 600, r.PosY = 450;
        r.TipoIcona = 3, r.Rotazione = 45, r.Zoom = 1;
    };
    registrato(s.ElencoZone[1]);
    registrato(s.ElencoUscite[1]);
    registrato(s.ElencoTelecamere[1]);
    registrato(s.ElencoPuntiAccesso[1]);
    ASSERT_NO_FATAL_FAILURE(Apri(s));
    TempoZub::Avanza(100);
    form->show();
    ASSERT_EQ(ClienteStato().NumMappaAttiva, 1);
    auto scegli = [&](int rotazione, int zoom) {
        E<QRadioButton>(QStringLiteral("%1_%2").arg(QLatin1String(k.rotazione)).arg(rotazione))->click();
        E<QRadioButton>(QStringLiteral("%1_%2").arg(QLatin1String(k.zoom)).arg(zoom))->click();
    };
    const QString procedura = QLatin1String(k.procedura);

    // Not placed: the options wait for a placement, the map keeps the record.
    scegli(6, 4);
    EXPECT_EQ(Segni(Disegni(k.aggiorna, procedura)), (std::vector<Segno>{{600, 450, 3, 45, 1}}));

    std::unique_ptr<QDrag> drag(E<ImmaginePalette>(QLatin1String(k.immagine))->PreparaTrascinamento());
    ASSERT_TRUE(drag);
    Lascia(Mappa(1), 2400, 1500, *drag->mimeData());
    ASSERT_TRUE(form2->isVisible());
    // Placed: options chosen after the drop show at the next refresh.
    scegli(3, 2);
    EXPECT_EQ(Segni(Disegni(k.aggiorna, procedura)), (std::vector<Segno>{{2400, 1500, 1, 135, 2}}));
}

INSTANTIATE_TEST_SUITE_P(
    Pagine, Rinfresco,
    testing::Values(
        CasoRinfresco{"ImageZona_1", "SSOption1", "SSOptionZoom", "SSRefresh", "Disegna_Zona"},
        CasoRinfresco{"ImageOC_1", "SSOption", "SSOptionZoomOC", "SSRefreshOC", "Disegna_Uscita"},
        CasoRinfresco{"ImageCAM_1", "SSOptionRcam", "SSOptionZoomCam", "SSRefreshCAM", "Disegna_Telecamera"},
        CasoRinfresco{"ImagePA_1", "SSOptionRPA", "SSOptionZoomPA", "SSRefreshPA", "Disegna_Punto_Accesso"}),
    [](const testing::TestParamInfo<CasoRinfresco>& caso) { return std::string(caso.param.aggiorna); });

TEST_F(PosizionaForm2, WithNoMapShownARefreshRepaintsNoPicture) {
    ASSERT_NO_FATAL_FAILURE(Apri(SitoPunti(0)));
    TempoZub::Avanza(100);
    form->show();
    ClienteStato().NumMappaAttiva = 0;
    QApplication::processEvents();
    ContaDisegni mappa1(Mappa(1));
    const int prima = Passaggi();
    Pulsante("SSRefresh")->click();
    EXPECT_EQ(Passaggi(), prima + 1) << "the pass runs and draws nothing";
    EXPECT_EQ(mappa1.disegni, 0);
}

TEST_F(PosizionaForm2, AMouseReleaseOnTheCameraAddressEnablesTheCameraIconPanel) {
    ASSERT_NO_FATAL_FAILURE(Apri(SitoPunti(1)));
    form2->pnIconeCAM->setEnabled(false);
    QLineEdit* ip = form2->txtIPCam;
    QMouseEvent premuto(QEvent::MouseButtonPress, QPointF(3, 3), ip->mapToGlobal(QPointF(3, 3)),
                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(ip, &premuto);
    EXPECT_FALSE(form2->pnIconeCAM->isEnabled());
    QMouseEvent rilasciato(QEvent::MouseButtonRelease, QPointF(3, 3), ip->mapToGlobal(QPointF(3, 3)),
                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(ip, &rilasciato);
    EXPECT_TRUE(form2->pnIconeCAM->isEnabled());
}

}  // namespace
