#include "zub/editors/pagina_uscita.h"

#include <gtest/gtest.h>

#include <functional>

#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

constexpr int kUscita = 7;

SitoCliente SitoPieno() {
    SitoCliente s;
    s.MappaCliente.VisualizzaIcone = 1;
    s.MappaCliente.VisualizzaLog = 1;
    s.MappaCliente.AudioAttivo = 1;
    s.MappaCliente.NumUscite = 250;
    s.MappaCliente.NumTelecamere = 8;
    Dati_Zona_Oc& u = s.ElencoUscite[kUscita];
    u.Attivo = true;
    u.Descrizione = "Sirena";
    u.TestoCentrale = "kept";
    u.NumMappa = 2;
    u.PosY = 10;
    u.PosX = 20;
    u.Rotazione = 180;
    u.Zoom = -2;
    u.PosY2 = 5;
    u.Rotazione2 = 45;
    u.TipoIcona = 3;
    u.Settore = 4;
    u.NumeroAssociato = 9;
    u.BypassBloccoTastiera = 1;
    u.VisualizzaNumero = 1;
    u.IconaDoppia = true;
    u.BoxMessaggi = true;
    u.Note = "n";
    u.AzioniAudio = {{7}, true, {5}, true, true, {9}};
    u.AzioniLog = {{8}, true, {6}, true, true, 1, {4}};
    u.AzioniTelecamera = {{3}, 120, 6, true, true, {2}, true, false, {1}};
    return s;
}

TEST(Carica_Uscita, FillsThePageAndThePlacementValues) {
    const SitoCliente s = SitoPieno();
    PaginaUscita p;
    ValoriPosizionamento v;
    Carica_Uscita(kUscita, s, p, v);
    PaginaUscita atteso;
    atteso.txtStringaOC = "Sirena";
    atteso.chkOCAttivo = true;
    atteso.txtNumMappa1 = "2";
    atteso.txtOCAssociato = "9";
    atteso.SSOption = 4;
    atteso.SSOptionZoomOC = 4;
    atteso.chkLogStatoOC = true;
    atteso.chkAudioStatoOC = true;
    atteso.chkStatoOC_0 = true;
    atteso.chkVisNome = true;
    atteso.chkbypassBloccoTast = true;
    atteso.txtCAMAssociataOC = "6";
    atteso.TempoRecCamOC = "120";
    atteso.txtNoteOC = "n";
    atteso.chkEmailEventOC = true;
    EXPECT_EQ(p, atteso);
    EXPECT_EQ(v.PosOCY, 10);
    EXPECT_EQ(v.PosOCX, 20);
    EXPECT_EQ(v.RotazioneOC, 180);
    EXPECT_EQ(v.ZoomOC, -2);
    EXPECT_EQ(v.TipoIconaOC, 3);
}

TEST(Salva_Uscita, WritesOnlyTheOutputsFields) {
    SitoCliente s = SitoPieno();
    SitoCliente atteso = s;
    PaginaUscita p;
    p.txtStringaOC = "Luce ";
    p.chkOCAttivo = false;
    p.txtNumMappa1 = "64";
    p.txtOCAssociato = "0";
    p.chkLogStatoOC = false;
    p.chkAudioStatoOC = false;
    p.chkStatoOC_0 = false;
    p.chkStatoOC_1 = true;
    p.txtCAMAssociataOC = "2";
    p.TempoRecCamOC = "15";
    p.txtNoteOC = "x";
    ValoriPosizionamento v;
    v.PosOCY = 1;
    v.PosOCX = 2;
    v.RotazioneOC = 45;
    v.ZoomOC = 2;
    v.TipoIconaOC = 1;
    Salva_Uscita(kUscita, p, v, s);
    Dati_Zona_Oc& u = atteso.ElencoUscite[kUscita];
    u.Descrizione = "Luce ";
    u.Attivo = false;
    u.NumMappa = 64;
    u.PosY = 1;
    u.PosX = 2;
    u.NumeroAssociato = 0;
    u.Rotazione = 45;
    u.Zoom = 2;
    u.TipoIcona = 1;
    u.AzioniLog.SuStato = false;
    u.AzioniAudio.SuStato = false;
    u.AzioniTelecamera.RegistraSuAttivazione = false;
    u.AzioniTelecamera.RegistraSuDisattivazione = true;
    u.VisualizzaNumero = 0;
    u.BypassBloccoTastiera = 0;
    u.AzioniTelecamera.TelecameraAssociata = 2;
    u.AzioniTelecamera.TempoRegistrazione = 15;
    u.Note = "x";
    u.AzioniLog.IncludiInEmail = 0;
    EXPECT_EQ(s, atteso);
}

struct CasoGiro {
    const char* nome;
    std::function<void(SitoCliente&)> prepara;
    std::function<void(SitoCliente&)> atteso;
    std::function<void(const PaginaUscita&, const ValoriPosizionamento&)> verifica = {};
};

class GiroUscita : public testing::TestWithParam<CasoGiro> {};

TEST_P(GiroUscita, LoadThenStore) {
    const CasoGiro& c = GetParam();
    SitoCliente s = SitoPieno();
    c.prepara(s);
    SitoCliente atteso = s;
    c.atteso(atteso);
    PaginaUscita p;
    p.SSOption = 6;
    p.SSOptionZoomOC = 1;
    p.chkLogStatoOC = false;
    p.chkAudioStatoOC = false;
    ValoriPosizionamento v;
    Carica_Uscita(kUscita, s, p, v);
    if (c.verifica) c.verifica(p, v);
    Salva_Uscita(kUscita, p, v, s);
    EXPECT_EQ(s, atteso);
}

const CasoGiro kCasiGiro[] = {
    {"EveryFieldComesBack", [](SitoCliente&) {}, [](SitoCliente&) {}},
    {"IconsOffClearTheIconFields", [](SitoCliente& s) { s.MappaCliente.VisualizzaIcone = -1; },
     [](SitoCliente& s) {
         auto& u = s.ElencoUscite[kUscita];
         u.Rotazione = u.Zoom = u.TipoIcona = 0;
     },
     [](const PaginaUscita& p, const ValoriPosizionamento&) {
         EXPECT_EQ(p.SSOption, 6);
         EXPECT_EQ(p.SSOptionZoomOC, 1);
     }},
    {"LogAndAudioOffKeepTheirFlags",
     [](SitoCliente& s) {
         s.MappaCliente.VisualizzaLog = 0;
         s.MappaCliente.AudioAttivo = 0;
     },
     [](SitoCliente&) {},
     [](const PaginaUscita& p, const ValoriPosizionamento&) {
         EXPECT_FALSE(p.chkLogStatoOC);
         EXPECT_FALSE(p.chkAudioStatoOC);
     }},
    {"MapZeroIsStoredAsMapOne", [](SitoCliente& s) { s.ElencoUscite[kUscita].NumMappa = 0; },
     [](SitoCliente& s) { s.ElencoUscite[kUscita].NumMappa = 1; },
     [](const PaginaUscita& p, const ValoriPosizionamento&) { EXPECT_EQ(p.txtNumMappa1, "0"); }},
    {"UnknownRotationAndZoomComeBackAsTheyWere",
     [](SitoCliente& s) {
         s.ElencoUscite[kUscita].Rotazione = 30;
         s.ElencoUscite[kUscita].Zoom = 7;
     },
     [](SitoCliente&) {},
     [](const PaginaUscita& p, const ValoriPosizionamento&) {
         EXPECT_EQ(p.SSOption, 0);
         EXPECT_EQ(p.SSOptionZoomOC, -1);
     }},
    {"ANegativeCountBoundsTheLinkedOutputAtZero", [](SitoCliente& s) { s.MappaCliente.NumUscite = -3; },
     [](SitoCliente& s) { s.ElencoUscite[kUscita].NumeroAssociato = 0; }},
    {"ByteChecksOtherThanOneComeBackCleared",
     [](SitoCliente& s) {
         s.ElencoUscite[kUscita].VisualizzaNumero = 2;
         s.ElencoUscite[kUscita].BypassBloccoTastiera = 2;
         s.ElencoUscite[kUscita].AzioniLog.IncludiInEmail = 2;
     },
     [](SitoCliente& s) {
         s.ElencoUscite[kUscita].VisualizzaNumero = 0;
         s.ElencoUscite[kUscita].BypassBloccoTastiera = 0;
         s.ElencoUscite[kUscita].AzioniLog.IncludiInEmail = 0;
     }},
    {"RecordingBeyondItsRangeIsStoredAtTheBound",
     [](SitoCliente& s) { s.ElencoUscite[kUscita].AzioniTelecamera.TempoRegistrazione = 200; },
     [](SitoCliente& s) { s.ElencoUscite[kUscita].AzioniTelecamera.TempoRegistrazione = 180; }},
};

INSTANTIATE_TEST_SUITE_P(Casi, GiroUscita, testing::ValuesIn(kCasiGiro),
                         [](const testing::TestParamInfo<CasoGiro>& i) { return std::string(i.param.nome); });

TEST(Salva_Uscita, NumbersOutsideTheTableChangeNothing) {
    for (int n : {0, 251}) {
        SitoCliente s = SitoPieno();
        const SitoCliente prima = s;
        PaginaUscita p;
        ValoriPosizionamento v;
        Salva_Uscita(n, p, v, s);
        Carica_Uscita(n, s, p, v);
        EXPECT_EQ(s, prima) << n;
        EXPECT_EQ(p, PaginaUscita{}) << n;
    }
}

}  // namespace
