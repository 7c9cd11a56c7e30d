#include "zub/editors/pagina_telecamera.h"

#include <gtest/gtest.h>

#include <functional>

#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

constexpr int kCam = 4;

SitoCliente SitoPieno() {
    SitoCliente s;
    s.MappaCliente.VisualizzaIcone = 1;
    s.MappaCliente.NumTelecamere = 4;
    Dati_Telecamera& c = s.ElencoTelecamere[kCam];
    c.Attivo = true;
    c.NumMappa = 5;
    c.PosY = 7;
    c.PosX = 8;
    c.Rotazione = 225;
    c.Zoom = 1;
    c.TipoIcona = 2;
    c.Riservato_8 = {3};
    c.Collegamento.Indirizzo = "rtsp://10.0.0.4/live";
    c.Collegamento.Riservato_2 = {"a", "b", "c"};
    c.Collegamento.Password = "pw";
    c.Collegamento.Utente = "admin";
    c.VisualizzaNumero = 1;
    c.Riservato_12[100] = 9;
    c.Note = "porta";
    s.ElencoTelecamereExtra[kCam].InviaClipEmail = 1;
    s.ElencoTelecamereExtra[kCam].Riservato_2[3] = 7;
    return s;
}

TEST(Carica_Telecamera, FillsThePageAndThePlacementValues) {
    const SitoCliente s = SitoPieno();
    PaginaTelecamera p;
    ValoriPosizionamento v;
    Carica_Telecamera(kCam, s, p, v);
    const PaginaTelecamera atteso{
        "rtsp://10.0.0.4/live", "admin", "pw", true, true, "5", 5, 1, true, "porta"};
    EXPECT_EQ(p, atteso);
    EXPECT_EQ(v.PosCAMY, 7);
    EXPECT_EQ(v.PosCAMX, 8);
    EXPECT_EQ(v.RotazioneCAM, 225);
    EXPECT_EQ(v.ZoomCAM, 1);
    EXPECT_EQ(v.TipoIconaCAM, 2);
}

TEST(Salva_Telecamera, WritesEveryFieldFromThePage) {
    SitoCliente s = SitoPieno();
    SitoCliente atteso = s;
    const PaginaTelecamera p{" 10.0.0.9 ", "", "", false, false, "9", 0, 0, false, ""};
    ValoriPosizionamento v;
    v.PosCAMY = 1;
    v.PosCAMX = 2;
    v.RotazioneCAM = 0;
    v.ZoomCAM = -2;
    v.TipoIconaCAM = 5;
    Salva_Telecamera(kCam, p, v, s);
    Dati_Telecamera& c = atteso.ElencoTelecamere[kCam];
    c.Collegamento.Indirizzo = " 10.0.0.9 ";
    c.Collegamento.Utente = "";
    c.Collegamento.Password = "";
    atteso.ElencoTelecamereExtra[kCam].InviaClipEmail = 0;
    c.Attivo = false;
    c.NumMappa = 9;
    c.PosY = 1;
    c.PosX = 2;
    c.Rotazione = 0;
    c.Zoom = -2;
    c.TipoIcona = 5;
    c.VisualizzaNumero = 0;
    c.Note = "";
    EXPECT_EQ(s, atteso);
}

struct CasoGiro {
    const char* nome;
    std::function<void(SitoCliente&)> prepara;
    std::function<void(SitoCliente&)> atteso;
    std::function<void(const PaginaTelecamera&, const ValoriPosizionamento&)> verifica = {};
};

class GiroTelecamera : public testing::TestWithParam<CasoGiro> {};

TEST_P(GiroTelecamera, LoadThenStore) {
    const CasoGiro& c = GetParam();
    SitoCliente s = SitoPieno();
    c.prepara(s);
    SitoCliente atteso = s;
    c.atteso(atteso);
    PaginaTelecamera p;
    p.SSOptionRcam = 7;
    p.SSOptionZoomCam = 2;
    ValoriPosizionamento v;
    Carica_Telecamera(kCam, s, p, v);
    if (c.verifica) c.verifica(p, v);
    Salva_Telecamera(kCam, p, v, s);
    EXPECT_EQ(s, atteso);
}

const CasoGiro kCasiGiro[] = {
    {"EveryFieldComesBack", [](SitoCliente&) {}, [](SitoCliente&) {}},
    {"IconsOffClearTheIconFields", [](SitoCliente& s) { s.MappaCliente.VisualizzaIcone = 0; },
     [](SitoCliente& s) {
         auto& c = s.ElencoTelecamere[kCam];
         c.Rotazione = c.Zoom = c.TipoIcona = 0;
     },
     [](const PaginaTelecamera& p, const ValoriPosizionamento&) {
         EXPECT_EQ(p.SSOptionRcam, 7);
         EXPECT_EQ(p.SSOptionZoomCam, 2);
     }},
    {"MapZeroLoadsAsOneAndIsStoredAsOne", [](SitoCliente& s) { s.ElencoTelecamere[kCam].NumMappa = 0; },
     [](SitoCliente& s) { s.ElencoTelecamere[kCam].NumMappa = 1; },
     [](const PaginaTelecamera& p, const ValoriPosizionamento&) { EXPECT_EQ(p.txtNumMappaCAM, "1"); }},
    {"MapBeyondTheLastIsStoredAsTheLast", [](SitoCliente& s) { s.ElencoTelecamere[kCam].NumMappa = 200; },
     [](SitoCliente& s) { s.ElencoTelecamere[kCam].NumMappa = 64; }},
    {"ClipFlagAboveOneComesBackCleared",
     [](SitoCliente& s) { s.ElencoTelecamereExtra[kCam].InviaClipEmail = 2; },
     [](SitoCliente& s) { s.ElencoTelecamereExtra[kCam].InviaClipEmail = 0; },
     [](const PaginaTelecamera& p, const ValoriPosizionamento&) { EXPECT_FALSE(p.chkInviaMailVideoRec); }},
    {"ZoomSevenSelectsNoOptionAndComesBack", [](SitoCliente& s) { s.ElencoTelecamere[kCam].Zoom = 7; },
     [](SitoCliente&) {},
     [](const PaginaTelecamera& p, const ValoriPosizionamento& v) {
         EXPECT_EQ(p.SSOptionZoomCam, -1);
         EXPECT_EQ(v.ZoomCAM, 7);
     }},
    {"RotationThirtySelectsOptionZeroAndComesBack",
     [](SitoCliente& s) { s.ElencoTelecamere[kCam].Rotazione = 30; }, [](SitoCliente&) {},
     [](const PaginaTelecamera& p, const ValoriPosizionamento& v) {
         EXPECT_EQ(p.SSOptionRcam, 0);
         EXPECT_EQ(v.RotazioneCAM, 30);
     }},
    {"UntrimmedTextsComeBack",
     [](SitoCliente& s) {
         s.ElencoTelecamere[kCam].Collegamento.Utente = " u ";
         s.ElencoTelecamere[kCam].Collegamento.Password = "";
     },
     [](SitoCliente&) {}},
};

INSTANTIATE_TEST_SUITE_P(Casi, GiroTelecamera, testing::ValuesIn(kCasiGiro),
                         [](const testing::TestParamInfo<CasoGiro>& i) { return std::string(i.param.nome); });

TEST(Salva_Telecamera, NumbersOutsideTheTableChangeNothing) {
    for (int n : {0, 251}) {
        SitoCliente s = SitoPieno();
        const SitoCliente prima = s;
        PaginaTelecamera p;
        ValoriPosizionamento v;
        Salva_Telecamera(n, p, v, s);
        Carica_Telecamera(n, s, p, v);
        EXPECT_EQ(s, prima) << n;
        EXPECT_EQ(p, PaginaTelecamera{}) << n;
    }
}

}  // namespace
