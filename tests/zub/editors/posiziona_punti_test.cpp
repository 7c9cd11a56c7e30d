#include "zub/editors/posiziona_punti.h"

#include <gtest/gtest.h>

#include "common/prompt.h"
#include "posizionamento_prova.h"
#include "zub/frame/run_state.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

bool Armati(const ValoriPosizionamento& v, bool zona, bool oc, bool cam, bool pa) {
    return v.AttesaPosizioneZona == zona && v.AttesaPosizioneOC == oc && v.AttesaPosizioneCAM == cam &&
           v.AttesaPosizionePA == pa;
}

TEST(PosizionaConClic, APlaceButtonShowsItsMapWithTheCrossArmsItsKindAloneAndHidesTheEditor) {
    struct Caso {
        PaginaPunti pagina;
        const char* mappa;
        QStringList chiamate;  // empty: nothing happens
        bool zona, oc, cam, pa;
    };
    const QStringList nascosto{"cmdMappa 2", "croce 3", "nascondi"};
    const Caso casi[] = {
        {PaginaPunti::Zone, "3", nascosto, true, false, false, false},
        {PaginaPunti::Uscite, "3", nascosto, false, true, false, false},
        {PaginaPunti::Telecamere, "3", nascosto, false, false, true, false},
        {PaginaPunti::PuntiAccesso, "3", nascosto, false, false, false, true},
        {PaginaPunti::Uscite, "5", {"cmdMappa 4", "croce 5", "nascondi"}, false, true, false, false},
        {PaginaPunti::Zone, "6", {}, false, false, false, true},  // above NumMappe
        {PaginaPunti::Zone, "0", {}, false, false, false, true},  // no map button
        {PaginaPunti::Zone, "abc", {}, false, false, false, true},
        {PaginaPunti::Zone, "70000", {}, false, false, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.mappa) + " page " + std::to_string(int(c.pagina)));
        ValoriPosizionamento v;
        v.AttesaPosizionePA = true;  // as the access point's delete arms it
        VistaRegistrata vista;
        PosizionaConClic(c.pagina, QString::fromLatin1(c.mappa), 5, v, vista);
        EXPECT_EQ(vista.chiamate, c.chiamate);
        EXPECT_TRUE(Armati(v, c.zona, c.oc, c.cam, c.pa));
    }
}

// A program folder holding the built icon set, for the drag picture.
class Trascinamento : public testing::Test {
protected:
    void SetUp() override {
        RisposteTest::Attiva();
        TestiZub().Svuota();
        TestiZub().Imposta(49, QStringLiteral("icona mancante"));
        ASSERT_TRUE(CopiaIconeCostruite(dir));
    }
    void TearDown() override {
        RisposteTest::Azzera();
        TestiZub().Svuota();
    }
    // The picture of a built icon file, as the drag must carry it.
    QImage Icona(const char* nome) const { return IconaFile(dir, nome); }

    TempProgramFolder dir;
    ValoriPosizionamento v;
    VistaRegistrata vista;
};

TEST_F(Trascinamento, TheDragPictureIsThePaletteImagesIconAtTheKindsAngle) {
    struct Caso {
        PaginaPunti pagina;
        int immagine;
        int16_t rotazione;
        const char* file;
    };
    const Caso casi[] = {
        {PaginaPunti::Zone, 2, 90, "sens3-0-90.ico"},
        {PaginaPunti::Uscite, 8, 315, "out9-0-315.ico"},
        {PaginaPunti::Telecamere, 0, 45, "cam1-0-45.ico"},
        {PaginaPunti::PuntiAccesso, 3, 180, "pacc4-0-180.ico"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.file);
        v = {};
        v.RotazioneZona = v.RotazioneOC = v.RotazioneCAM = v.RotazionePA = c.rotazione;
        v.AttesaPosizioneZona = v.AttesaPosizioneOC = v.AttesaPosizioneCAM = v.AttesaPosizionePA = true;
        vista.chiamate.clear();
        EXPECT_EQ(NomeIconaPalette(c.pagina, c.immagine, c.rotazione), QLatin1String(c.file));
        const QImage atteso = Icona(c.file);
        ASSERT_FALSE(atteso.isNull());
        const std::optional<QImage> icona = AvvioTrascinamento(c.pagina, c.immagine, v, vista);
        ASSERT_TRUE(icona);
        EXPECT_EQ(*icona, atteso);
        EXPECT_EQ(vista.chiamate, QStringList{"nascondi"}) << "the editor stays hidden during the drag";
        EXPECT_TRUE(Armati(v, true, true, true, true));
        EXPECT_EQ(v.RotazioneZona2, 0);
    }
    EXPECT_TRUE(RisposteTest::Mostrati().isEmpty());
}

TEST_F(Trascinamento, TheSecondEndOfAZoneFacesTheOtherWayTakenAfreshAtEveryDrag) {
    v.SecondoPuntoZona = true;
    for (auto [prima, seconda] : {std::pair<int16_t, int16_t>{0, 180}, {90, 270}, {180, 0}, {315, 135}}) {
        SCOPED_TRACE(prima);
        v.RotazioneZona = prima;
        ASSERT_TRUE(AvvioTrascinamento(PaginaPunti::Zone, 0, v, vista));
        EXPECT_EQ(v.RotazioneZona2, seconda);
        EXPECT_EQ(v.RotazioneZona, prima);
    }
    v.RotazioneZona = 45;
    EXPECT_EQ(*AvvioTrascinamento(PaginaPunti::Zone, 4, v, vista), Icona("sens5-0-225.ico"));
}

TEST_F(Trascinamento, AMissingOrUnreadableIconTellsTheInstallerShowsTheEditorAndDisarmsTheKind) {
    struct Caso {
        const char* cosa;
        PaginaPunti pagina;
        int immagine;
        int16_t rotazione;
        const char* rovinato;  // a file written over with bytes that are no icon
        QByteArray contenuto;
    };
    const Caso casi[] = {
        {"an angle with no file", PaginaPunti::Uscite, 1, 30, nullptr, {}},
        {"an image past the set", PaginaPunti::PuntiAccesso, 11, 0, nullptr, {}},
        {"a file that is no icon", PaginaPunti::Telecamere, 2, 90, "cam3-0-90.ico", "not an icon"},
        {"an empty file", PaginaPunti::Zone, 0, 0, "sens1-0-0.ico", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        if (c.rovinato) dir.write(QStringLiteral("Icon/") + QLatin1String(c.rovinato), c.contenuto);
        v = {};
        v.RotazioneZona = v.RotazioneOC = v.RotazioneCAM = v.RotazionePA = c.rotazione;
        v.AttesaPosizioneZona = v.AttesaPosizioneOC = v.AttesaPosizioneCAM = v.AttesaPosizionePA = true;
        ValoriPosizionamento atteso = v;
        Attesa(atteso, c.pagina) = false;
        vista.chiamate.clear();
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        EXPECT_FALSE(AvvioTrascinamento(c.pagina, c.immagine, v, vista));
        EXPECT_EQ(RisposteTest::Mostrati(), QStringList{"icona mancante"});
        EXPECT_EQ(vista.chiamate, (QStringList{"nascondi", "mostra"}));
        EXPECT_EQ(v, atteso) << "only the kind's armed flag changes";
        EXPECT_FALSE(Attesa(v, c.pagina));
    }
}

TEST_F(Trascinamento, AMissingSecondEndIconLeavesTheSecondRotationSet) {
    v.SecondoPuntoZona = true;
    v.AttesaPosizioneZona = true;
    v.RotazioneZona = 90;
    EXPECT_FALSE(AvvioTrascinamento(PaginaPunti::Zone, 20, v, vista));
    EXPECT_EQ(v.RotazioneZona2, 270);
    EXPECT_FALSE(v.AttesaPosizioneZona);
    EXPECT_FALSE(v.ZonaPosizionata);
}

TEST_F(Trascinamento, IconNamesAreFoundWithoutRegardToCase) {
    const QImage atteso = Icona("out2-0-45.ico");
    ASSERT_TRUE(QFile::rename(dir.file("Icon/out2-0-45.ico"), dir.file("Icon/OUT2-0-45.ICO")));
    v.RotazioneOC = 45;
    const std::optional<QImage> icona = AvvioTrascinamento(PaginaPunti::Uscite, 1, v, vista);
    ASSERT_TRUE(icona);
    EXPECT_EQ(*icona, atteso);
}

TEST(OpzioniPosizionamento, RotationAndZoomOptionsSetTheirKindsValueOnly) {
    using V = ValoriPosizionamento;
    struct Caso {
        PaginaPunti pagina;
        int16_t V::*rotazione;
        int16_t V::*zoom;
    };
    for (const Caso& c : {Caso{PaginaPunti::Zone, &V::RotazioneZona, &V::ZoomZona},
                          Caso{PaginaPunti::Uscite, &V::RotazioneOC, &V::ZoomOC},
                          Caso{PaginaPunti::Telecamere, &V::RotazioneCAM, &V::ZoomCAM},
                          Caso{PaginaPunti::PuntiAccesso, &V::RotazionePA, &V::ZoomPA}}) {
        SCOPED_TRACE(int(c.pagina));
        for (auto [opzione, passo] : {std::pair{0, 0}, {1, 1}, {2, 2}, {3, -1}, {4, -2}}) {
            V v;
            ScegliZoom(c.pagina, opzione, v);
            V atteso;
            atteso.*c.zoom = static_cast<int16_t>(passo);
            EXPECT_EQ(v, atteso) << opzione;
        }
        for (int opzione = 0; opzione < 8; ++opzione) {
            V v;
            ScegliRotazione(c.pagina, opzione, v);
            V atteso;
            atteso.*c.rotazione = static_cast<int16_t>(45 * opzione);
            EXPECT_EQ(v, atteso) << opzione;
        }
    }
}

TEST(AggiornaMappaMostrata, RepaintsTheMapShownThenRunsThePassAndWithNoMapRepaintsNothing) {
    for (auto [mappa, chiamate] : {std::pair<int, QStringList>{4, {"Refresh 4", "Aggiorna_Immagine"}},
                                   {0, {"Aggiorna_Immagine"}},
                                   {65, {"Aggiorna_Immagine"}}}) {
        SCOPED_TRACE(mappa);
        VistaRegistrata vista;
        AggiornaMappaMostrata(mappa, vista);
        EXPECT_EQ(vista.chiamate, chiamate);
    }
}

}  // namespace
