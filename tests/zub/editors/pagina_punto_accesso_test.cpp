#include "zub/editors/pagina_punto_accesso.h"

#include <gtest/gtest.h>

#include <functional>

#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

constexpr int kPA = 3;

SitoCliente SitoPieno() {
    SitoCliente s;
    s.MappaCliente.VisualizzaIcone = 1;
    s.MappaCliente.NumPuntiAccesso = 10;
    Dati_Punto_Accesso& a = s.ElencoPuntiAccesso[kPA];
    a.Attivo = true;
    a.Riservato_2 = {"x", "y", "z"};
    a.NumMappa = 6;
    a.PosY = 30;
    a.PosX = 40;
    a.Rotazione = 135;
    a.Zoom = 2;
    a.TipoIcona = 1;
    a.Settore = 12;
    a.Riservato_10 = {5, 6};
    a.BypassBloccoTastiera = 1;
    a.VisualizzaNome = 1;
    a.Nome = "Portone";
    a.Riservato_16[50] = 8;
    a.AbilitaON = true;
    a.AbilitaHO = false;
    a.AbilitaAR = true;
    a.AbilitaPE = false;
    a.AbilitaOFF = true;
    return s;
}

TEST(Carica_Punto_Accesso, FillsThePageAndThePlacementValues) {
    const SitoCliente s = SitoPieno();
    PaginaPuntoAccesso p;
    ValoriPosizionamento v;
    Carica_Punto_Accesso(kPA, s, p, v);
    const PaginaPuntoAccesso atteso{
        "Portone", true, "6", "12", 3, 2, true, true, {true, false, true, false, true}};
    EXPECT_EQ(p, atteso);
    EXPECT_EQ(v.PosPAY, 30);
    EXPECT_EQ(v.PosPAX, 40);
    EXPECT_EQ(v.RotazionePA, 135);
    EXPECT_EQ(v.ZoomPA, 2);
    EXPECT_EQ(v.TipoIconaPA, 1);
}

TEST(Salva_Punto_Accesso, WritesTheArmingChecksInTheirOrder) {
    SitoCliente s = SitoPieno();
    SitoCliente atteso = s;
    const PaginaPuntoAccesso p{
        "Retro ", false, "1", "0", 0, 0, false, false, {false, true, false, true, false}};
    ValoriPosizionamento v;
    v.PosPAY = 3;
    v.PosPAX = 4;
    v.RotazionePA = 90;
    v.ZoomPA = -1;
    v.TipoIconaPA = 2;
    Salva_Punto_Accesso(kPA, p, v, s);
    Dati_Punto_Accesso& a = atteso.ElencoPuntiAccesso[kPA];
    a.Nome = "Retro ";
    a.Attivo = false;
    a.NumMappa = 1;
    a.PosY = 3;
    a.PosX = 4;
    a.Settore = 0;
    a.Rotazione = 90;
    a.Zoom = -1;
    a.TipoIcona = 2;
    a.VisualizzaNome = 0;
    a.BypassBloccoTastiera = 0;
    a.AbilitaOFF = false;
    a.AbilitaPE = true;
    a.AbilitaAR = false;
    a.AbilitaHO = true;
    a.AbilitaON = false;
    EXPECT_EQ(s, atteso);
}

struct CasoGiro {
    const char* nome;
    std::function<void(SitoCliente&)> prepara;
    std::function<void(SitoCliente&)> atteso;
    std::function<void(const PaginaPuntoAccesso&, const ValoriPosizionamento&)> verifica = {};
};

class GiroPuntoAccesso : public testing::TestWithParam<CasoGiro> {};

TEST_P(GiroPuntoAccesso, LoadThenStore) {
    const CasoGiro& c = GetParam();
    SitoCliente s = SitoPieno();
    c.prepara(s);
    SitoCliente atteso = s;
    c.atteso(atteso);
    PaginaPuntoAccesso p;
    p.SSOptionRPA = 6;
    p.SSOptionZoomPA = 3;
    ValoriPosizionamento v;
    Carica_Punto_Accesso(kPA, s, p, v);
    if (c.verifica) c.verifica(p, v);
    Salva_Punto_Accesso(kPA, p, v, s);
    EXPECT_EQ(s, atteso);
}

const CasoGiro kCasiGiro[] = {
    {"EveryFieldComesBack", [](SitoCliente&) {}, [](SitoCliente&) {}},
    {"IconsOffClearTheIconFields", [](SitoCliente& s) { s.MappaCliente.VisualizzaIcone = 0; },
     [](SitoCliente& s) {
         auto& a = s.ElencoPuntiAccesso[kPA];
         a.Rotazione = a.Zoom = a.TipoIcona = 0;
     },
     [](const PaginaPuntoAccesso& p, const ValoriPosizionamento&) {
         EXPECT_EQ(p.SSOptionRPA, 6);
         EXPECT_EQ(p.SSOptionZoomPA, 3);
     }},
    {"ZoomSevenBecomesStepTwo", [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].Zoom = 7; },
     [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].Zoom = 2; },
     [](const PaginaPuntoAccesso& p, const ValoriPosizionamento& v) {
         EXPECT_EQ(p.SSOptionZoomPA, 2);
         EXPECT_EQ(v.ZoomPA, 2);
     }},
    {"RotationThirtyBecomesZero", [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].Rotazione = 30; },
     [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].Rotazione = 0; },
     [](const PaginaPuntoAccesso& p, const ValoriPosizionamento& v) {
         EXPECT_EQ(p.SSOptionRPA, 0);
         EXPECT_EQ(v.RotazionePA, 0);
     }},
    {"MapZeroLoadsAsOneAndIsStoredAsOne", [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].NumMappa = 0; },
     [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].NumMappa = 1; },
     [](const PaginaPuntoAccesso& p, const ValoriPosizionamento&) { EXPECT_EQ(p.txtNumMappaPA, "1"); }},
    {"SectorBeyondTheLastIsStoredAsTheLast", [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].Settore = 200; },
     [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].Settore = 64; }},
    {"AllArmingFlagsCleared",
     [](SitoCliente& s) {
         auto& a = s.ElencoPuntiAccesso[kPA];
         a.AbilitaON = a.AbilitaAR = a.AbilitaOFF = false;
     },
     [](SitoCliente&) {},
     [](const PaginaPuntoAccesso& p, const ValoriPosizionamento&) {
         EXPECT_EQ(p.chkAbilPA, (std::array<bool, 5>{}));
     }},
    {"ByteChecksOtherThanOneComeBackCleared",
     [](SitoCliente& s) {
         s.ElencoPuntiAccesso[kPA].VisualizzaNome = 2;
         s.ElencoPuntiAccesso[kPA].BypassBloccoTastiera = 2;
     },
     [](SitoCliente& s) {
         s.ElencoPuntiAccesso[kPA].VisualizzaNome = 0;
         s.ElencoPuntiAccesso[kPA].BypassBloccoTastiera = 0;
     }},
    {"UntrimmedNameComesBack", [](SitoCliente& s) { s.ElencoPuntiAccesso[kPA].Nome = "  P  "; },
     [](SitoCliente&) {}},
};

INSTANTIATE_TEST_SUITE_P(Casi, GiroPuntoAccesso, testing::ValuesIn(kCasiGiro),
                         [](const testing::TestParamInfo<CasoGiro>& i) { return std::string(i.param.nome); });

TEST(Salva_Punto_Accesso, NumbersOutsideTheTableChangeNothing) {
    for (int n : {0, 251}) {
        SitoCliente s = SitoPieno();
        const SitoCliente prima = s;
        PaginaPuntoAccesso p;
        ValoriPosizionamento v;
        Salva_Punto_Accesso(n, p, v, s);
        Carica_Punto_Accesso(n, s, p, v);
        EXPECT_EQ(s, prima) << n;
        EXPECT_EQ(p, PaginaPuntoAccesso{}) << n;
    }
}

}  // namespace
