#include "zub/editors/pagina_zona.h"

#include <gtest/gtest.h>

#include <functional>

#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

constexpr int kZona = 12;

// A site with every option on and zone 12 holding a value in every field.
SitoCliente SitoPieno() {
    SitoCliente s;
    s.MappaCliente.VisualizzaIcone = 1;
    s.MappaCliente.VisualizzaLog = 1;
    s.MappaCliente.AudioAttivo = 1;
    s.MappaCliente.NumZone = 700;
    s.MappaCliente.NumTelecamere = 8;
    Dati_Zona_Oc& z = s.ElencoZone[kZona];
    z.Attivo = true;
    z.Descrizione = "Ingresso";
    z.TestoCentrale = "ZONA 12";
    z.Riservato_4 = "riservato";
    z.NumMappa = 3;
    z.PosY = 150.5f;
    z.PosX = 300.25f;
    z.Rotazione = 90;
    z.Zoom = -1;
    z.PosY2 = 11;
    z.PosX2 = 22;
    z.Rotazione2 = 45;
    z.Zoom2 = 2;
    z.TipoIcona = 4;
    z.Settore = 9;
    z.NumeroAssociato = 40;
    z.Collegamento.Indirizzo = "kept";
    z.BypassBloccoTastiera = 1;
    z.VisualizzaNumero = 1;
    z.IconaDoppia = true;
    z.BoxMessaggi = true;
    z.Riservato_22 = {1, 2, 3, 4};
    z.Note = "nota";
    z.Riservato_24 = "r24";
    z.AzioniAudio = {{7, 7}, true, {5, 5}, false, true, {9}};
    z.AzioniLog = {{8}, false, {6}, true, true, 1, {4}};
    z.AzioniTelecamera = {{3}, 60, 5, true, false, {2, 2}, true, true, {1}};
    s.MessaggiZone[kZona].Byte = {1, 0, 1, 0, 1, 0, 1, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    return s;
}

TEST(Carica_Zona, FillsThePageAndThePlacementValues) {
    SitoCliente s = SitoPieno();
    PaginaZona p;
    ValoriPosizionamento v;
    Carica_Zona(kZona, s, p, v);

    PaginaZona atteso;
    atteso.txtStringaZona = "Ingresso";
    atteso.txtStringaZonaCentrale = "ZONA 12";
    atteso.chkZonaAttiva = true;
    atteso.chkBoxMessaggi = true;
    atteso.chkIconaDoppia = true;
    atteso.txtNumMappa = "3";
    atteso.txtZonaAssociata = "40";
    atteso.SSOption1 = 2;
    atteso.SSOptionZoom = 3;
    atteso.chkLogStatoZona = true;
    atteso.chkLogEsclZona = true;
    atteso.chkAudioAllarmeZona = true;
    atteso.chkAudioEsclZona = true;
    atteso.ChkVisNumZona = true;
    atteso.chkCamAllarmeZona = true;
    atteso.txtCAMAssociata = "5";
    atteso.TempoRecCam = "60";
    atteso.txtNoteZona = "nota";
    atteso.chkvis_mess_zonaattiva = true;
    atteso.chkvis_mess_disqualifica = true;
    atteso.chkvis_mess_lentisporche = true;
    atteso.chkvis_mess_antimask = true;
    atteso.chkInviaEmailEventiZona = true;
    EXPECT_EQ(p, atteso);

    EXPECT_TRUE(v.SecondoPuntoZona);
    EXPECT_EQ(v.PosZonaY, 150.5f);
    EXPECT_EQ(v.PosZonaX, 300.25f);
    EXPECT_EQ(v.PosZonaY2, 11);
    EXPECT_EQ(v.PosZonaX2, 22);
    EXPECT_EQ(v.RotazioneZona2, 45);
    EXPECT_EQ(v.ZoomZona2, 2);
    EXPECT_EQ(v.RotazioneZona, 90);
    EXPECT_EQ(v.ZoomZona, -1);
    EXPECT_EQ(v.TipoIconaZona, 4);
}

TEST(Salva_Zona, WritesEveryFieldFromThePage) {
    SitoCliente s = SitoPieno();
    const SitoCliente prima = s;
    PaginaZona p;
    p.txtStringaZona = " Retro ";
    p.txtStringaZonaCentrale = "Z12 ";
    p.chkZonaAttiva = false;
    p.chkBoxMessaggi = false;
    p.chkIconaDoppia = true;  // the second end is the placement's, not this box's
    p.txtNumMappa = "7";
    p.txtZonaAssociata = "41";
    p.chkLogAllarmeZona = true;
    p.chkAudioStatoZona = true;
    p.chkCamStatoZona = true;
    p.txtCAMAssociata = "8";
    p.TempoRecCam = "30";
    p.ChkVisNumZona = false;
    p.txtNoteZona = "";
    p.chkvis_mess_anomalia = true;
    p.chkvis_mess_battbassa = true;
    p.chkInviaEmailEventiZona = false;
    ValoriPosizionamento v;
    v.PosZonaY = 1;
    v.PosZonaX = 2;
    v.SecondoPuntoZona = true;
    v.PosZonaY2 = 3;
    v.PosZonaX2 = 4;
    v.RotazioneZona2 = 270;
    v.ZoomZona2 = -2;
    v.RotazioneZona = 315;
    v.ZoomZona = 1;
    v.TipoIconaZona = 6;
    Salva_Zona(kZona, p, v, s);

    SitoCliente atteso = prima;
    Dati_Zona_Oc& z = atteso.ElencoZone[kZona];
    z.Descrizione = " Retro ";
    z.TestoCentrale = "Z12 ";
    z.Attivo = false;
    z.BoxMessaggi = false;
    z.NumMappa = 7;
    z.PosY = 1;
    z.PosX = 2;
    z.NumeroAssociato = 41;
    z.IconaDoppia = true;
    z.PosY2 = 3;
    z.PosX2 = 4;
    z.Rotazione2 = 270;
    z.Zoom2 = -2;
    z.Rotazione = 315;
    z.Zoom = 1;
    z.TipoIcona = 6;
    z.AzioniLog.SuAllarme = true;
    z.AzioniLog.SuStato = false;
    z.AzioniLog.SuEsclusione = false;
    z.AzioniAudio.SuAllarme = false;
    z.AzioniAudio.SuStato = true;
    z.AzioniAudio.SuEsclusione = false;
    z.AzioniTelecamera.RegistraSuAllarme = false;
    z.AzioniTelecamera.RegistraSuStato = true;
    z.AzioniTelecamera.TelecameraAssociata = 8;
    z.AzioniTelecamera.TempoRegistrazione = 30;
    z.VisualizzaNumero = 0;
    z.Note = "";
    z.AzioniLog.IncludiInEmail = 0;
    atteso.MessaggiZone[kZona].Byte = {0, 1, 0, 0, 0, 1, 0, 9, 8, 7, 6, 5, 4, 3, 2, 1};
    EXPECT_EQ(s, atteso);
}

// A load followed by a store of the same zone: how the record comes back.
struct CasoGiro {
    const char* nome;
    std::function<void(SitoCliente&)> prepara;
    std::function<void(SitoCliente&)> atteso;  // the prepared site turned into the expected one
    std::function<void(const PaginaZona&, const ValoriPosizionamento&)> verifica = {};
};

class GiroZona : public testing::TestWithParam<CasoGiro> {};

TEST_P(GiroZona, LoadThenStore) {
    const CasoGiro& c = GetParam();
    SitoCliente s = SitoPieno();
    c.prepara(s);
    SitoCliente atteso = s;
    c.atteso(atteso);
    PaginaZona p;
    p.SSOption1 = 5;  // shows which option groups a load leaves alone
    p.SSOptionZoom = 4;
    p.chkLogAllarmeZona = p.chkAudioStatoZona = true;
    ValoriPosizionamento v;
    Carica_Zona(kZona, s, p, v);
    if (c.verifica) c.verifica(p, v);
    Salva_Zona(kZona, p, v, s);
    EXPECT_EQ(s, atteso);
}

const CasoGiro kCasiGiro[] = {
    {"EveryFieldComesBack", [](SitoCliente&) {}, [](SitoCliente&) {}},
    {"IconsOffClearTheIconFields", [](SitoCliente& s) { s.MappaCliente.VisualizzaIcone = 0; },
     [](SitoCliente& s) {
         auto& z = s.ElencoZone[kZona];
         z.Rotazione = z.Zoom = z.TipoIcona = 0;
     },
     [](const PaginaZona& p, const ValoriPosizionamento& v) {
         EXPECT_EQ(p.SSOption1, 5);
         EXPECT_EQ(p.SSOptionZoom, 4);
         EXPECT_EQ(v.RotazioneZona, 0);
         EXPECT_EQ(v.ZoomZona, 0);
         EXPECT_EQ(v.TipoIconaZona, 0);
     }},
    {"IconsOnAgainAfterAStoreWithThemOff",
     [](SitoCliente& s) {
         auto& z = s.ElencoZone[kZona];
         z.Rotazione = z.Zoom = z.TipoIcona = 0;
     },
     [](SitoCliente&) {},
     [](const PaginaZona& p, const ValoriPosizionamento& v) {
         EXPECT_EQ(p.SSOption1, 0);
         EXPECT_EQ(p.SSOptionZoom, 0);
         EXPECT_EQ(v.TipoIconaZona, 0);
     }},
    {"LogOffKeepsTheLogFlags", [](SitoCliente& s) { s.MappaCliente.VisualizzaLog = 0; }, [](SitoCliente&) {},
     [](const PaginaZona& p, const ValoriPosizionamento&) {
         EXPECT_TRUE(p.chkLogAllarmeZona);
         EXPECT_FALSE(p.chkLogStatoZona);
     }},
    {"AudioOffKeepsTheAudioFlags", [](SitoCliente& s) { s.MappaCliente.AudioAttivo = 2; },
     [](SitoCliente&) {},
     [](const PaginaZona& p, const ValoriPosizionamento&) {
         EXPECT_FALSE(p.chkAudioAllarmeZona);
         EXPECT_TRUE(p.chkAudioStatoZona);
     }},
    {"AllFlagsCleared",
     [](SitoCliente& s) {
         auto& z = s.ElencoZone[kZona];
         z.Attivo = z.BoxMessaggi = z.IconaDoppia = false;
         z.AzioniAudio.SuAllarme = z.AzioniLog.SuStato = z.AzioniTelecamera.RegistraSuAllarme = false;
     },
     [](SitoCliente&) {},
     [](const PaginaZona& p, const ValoriPosizionamento& v) {
         EXPECT_FALSE(p.chkZonaAttiva);
         EXPECT_FALSE(p.chkIconaDoppia);
         EXPECT_FALSE(v.SecondoPuntoZona);
     }},
    {"MapZeroIsStoredAsMapOne", [](SitoCliente& s) { s.ElencoZone[kZona].NumMappa = 0; },
     [](SitoCliente& s) { s.ElencoZone[kZona].NumMappa = 1; },
     [](const PaginaZona& p, const ValoriPosizionamento&) { EXPECT_EQ(p.txtNumMappa, "0"); }},
    {"MapBeyondTheLastIsStoredAsTheLast", [](SitoCliente& s) { s.ElencoZone[kZona].NumMappa = 200; },
     [](SitoCliente& s) { s.ElencoZone[kZona].NumMappa = 64; }},
    {"UnknownRotationAndZoomComeBackAsTheyWere",
     [](SitoCliente& s) {
         s.ElencoZone[kZona].Rotazione = 30;
         s.ElencoZone[kZona].Zoom = 7;
     },
     [](SitoCliente&) {},
     [](const PaginaZona& p, const ValoriPosizionamento& v) {
         EXPECT_EQ(p.SSOption1, 0);
         EXPECT_EQ(p.SSOptionZoom, -1);
         EXPECT_EQ(v.RotazioneZona, 30);
         EXPECT_EQ(v.ZoomZona, 7);
     }},
    {"SingleEndedZoneKeepsItsSecondIconFields",
     [](SitoCliente& s) { s.ElencoZone[kZona].IconaDoppia = false; }, [](SitoCliente&) {},
     [](const PaginaZona&, const ValoriPosizionamento& v) {
         EXPECT_EQ(v.PosZonaX2, 0);  // the placement values keep what they held
     }},
    {"MessageFlagsAboveOneBecomeOne",
     [](SitoCliente& s) { s.MessaggiZone[kZona].Byte = {2, 0, 255, 1, 0, 3, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9}; },
     [](SitoCliente& s) { s.MessaggiZone[kZona].Byte = {1, 0, 1, 1, 0, 1, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9}; }},
    {"ByteChecksOtherThanOneComeBackCleared",
     [](SitoCliente& s) {
         s.ElencoZone[kZona].VisualizzaNumero = 2;
         s.ElencoZone[kZona].AzioniLog.IncludiInEmail = 2;
     },
     [](SitoCliente& s) {
         s.ElencoZone[kZona].VisualizzaNumero = 0;
         s.ElencoZone[kZona].AzioniLog.IncludiInEmail = 0;
     }},
    {"NumbersBeyondTheirRangesAreStoredAtTheBounds",
     [](SitoCliente& s) {
         s.MappaCliente.NumZone = 30;
         s.MappaCliente.NumTelecamere = 4;
         s.ElencoZone[kZona].AzioniTelecamera.TempoRegistrazione = 999;
         s.ElencoZone[kZona].AzioniTelecamera.TelecameraAssociata = 47;
         s.ElencoZone[kZona].NumeroAssociato = -5;
     },
     [](SitoCliente& s) {
         s.ElencoZone[kZona].AzioniTelecamera.TempoRegistrazione = 180;
         s.ElencoZone[kZona].AzioniTelecamera.TelecameraAssociata = 4;
         s.ElencoZone[kZona].NumeroAssociato = 0;
     }},
    {"ACountBeyondTheTableBoundsTheLinkedZoneAtTheTable",
     [](SitoCliente& s) {
         s.MappaCliente.NumZone = 900;
         s.ElencoZone[kZona].NumeroAssociato = 750;
     },
     [](SitoCliente& s) { s.ElencoZone[kZona].NumeroAssociato = 700; }},
    {"TextsAreNotTrimmed",
     [](SitoCliente& s) {
         s.ElencoZone[kZona].Descrizione = "  a  ";
         s.ElencoZone[kZona].Note = QString(5000, u'x');
     },
     [](SitoCliente&) {}},
};

INSTANTIATE_TEST_SUITE_P(Casi, GiroZona, testing::ValuesIn(kCasiGiro),
                         [](const testing::TestParamInfo<CasoGiro>& i) { return std::string(i.param.nome); });

TEST(Salva_Zona, TheSecondEndIsTheLastOneLoadedWhenNotPlaced) {
    SitoCliente s = SitoPieno();
    s.ElencoZone[5].IconaDoppia = false;
    PaginaZona p;
    ValoriPosizionamento v;
    Carica_Zona(kZona, s, p, v);  // two-ended: its second end goes to the placement values
    Carica_Zona(5, s, p, v);
    v.SecondoPuntoZona = true;  // the double-icon check ticked
    Salva_Zona(5, p, v, s);
    EXPECT_TRUE(s.ElencoZone[5].IconaDoppia);
    EXPECT_EQ(s.ElencoZone[5].PosY2, 11);
    EXPECT_EQ(s.ElencoZone[5].PosX2, 22);
    EXPECT_EQ(s.ElencoZone[5].Rotazione2, 45);
    EXPECT_EQ(s.ElencoZone[5].Zoom2, 2);
}

TEST(Salva_Zona, NumbersOutsideTheTableChangeNothing) {
    for (int n : {0, -1, 701, 32767}) {
        SitoCliente s = SitoPieno();
        const SitoCliente prima = s;
        PaginaZona p;
        ValoriPosizionamento v;
        Salva_Zona(n, p, v, s);
        Carica_Zona(n, s, p, v);
        EXPECT_EQ(s, prima) << n;
        EXPECT_EQ(p, PaginaZona{}) << n;
    }
}

}  // namespace
