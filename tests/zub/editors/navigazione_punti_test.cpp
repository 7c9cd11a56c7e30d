#include "zub/editors/navigazione_punti.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <array>
#include <functional>

#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

const char* Sigla(PaginaPunti p) {
    switch (p) {
        case PaginaPunti::Zone:
            return "Z";
        case PaginaPunti::Uscite:
            return "OC";
        case PaginaPunti::Telecamere:
            return "CAM";
        case PaginaPunti::PuntiAccesso:
            break;
    }
    return "PA";
}

// The boxes of the editor as the window keeps them: a change runs the box's
// rule at once, the same text runs nothing. Every step is written down.
class VistaProva : public VistaNavigazione {
public:
    explicit VistaProva(SitoCliente& sito) : sito_(sito) {}
    NavigazionePunti* nav = nullptr;
    std::array<QString, 4> numeri{"1", "1", "1", "1"};
    std::array<QString, 4> mappe{"1", "1", "1", "1"};
    QStringList eventi;

    QString TestoNumero(PaginaPunti p) const override { return numeri[static_cast<int>(p)]; }
    void ImpostaTestoNumero(PaginaPunti p, const QString& t) override {
        if (numeri[static_cast<int>(p)] == t) return;
        numeri[static_cast<int>(p)] = t;
        nav->RegolaNumero(p);
    }
    QString TestoMappa(PaginaPunti p) const override { return mappe[static_cast<int>(p)]; }
    void ImpostaTestoMappa(PaginaPunti p, const QString& t) override {
        if (mappe[static_cast<int>(p)] == t) return;
        mappe[static_cast<int>(p)] = t;
        nav->RegolaMappa(p);
    }
    void Salva(PaginaPunti p, int n) override {
        eventi << QStringLiteral("salva %1 %2").arg(Sigla(p)).arg(n);
    }
    // A load puts the element's map into the map box, as the loads do.
    void Carica(PaginaPunti p, int n) override {
        eventi << QStringLiteral("carica %1 %2").arg(Sigla(p)).arg(n);
        if (p == PaginaPunti::Zone) ImpostaTestoMappa(p, QString::number(sito_.ElencoZone[n].NumMappa));
    }
    void PremiMappa(int indice) override { eventi << QStringLiteral("mappa %1").arg(indice + 1); }
    void Beep() override { eventi << QStringLiteral("beep"); }

private:
    SitoCliente& sito_;
};

struct Banco {
    SitoCliente sito;
    ValoriPosizionamento valori;
    VistaProva vista{sito};
    NavigazionePunti nav{sito, valori, vista};
    Banco() {
        vista.nav = &nav;
        sito.MappaCliente.NumZone = 700;
        sito.MappaCliente.NumUscite = 10;
        sito.MappaCliente.NumTelecamere = 3;
        sito.MappaCliente.NumPuntiAccesso = 0;
        for (auto& z : sito.ElencoZone) {
            z.Attivo = true;
            z.NumMappa = 1;
        }
    }
    // The box holds element n, already loaded.
    void Mostra(PaginaPunti p, int n) {
        vista.numeri[static_cast<int>(p)] = QString::number(n);
        nav.ImpostaCorrente(p, n);
    }
};

struct Caso {
    const char* nome;
    std::function<void(Banco&)> azioni;
    QStringList eventi;
    PaginaPunti pagina;
    QString numero;  // the number box afterwards
    int corrente;
};

class Navigazione : public testing::TestWithParam<Caso> {};

TEST_P(Navigazione, Browses) {
    const Caso& c = GetParam();
    Banco b;
    c.azioni(b);
    EXPECT_EQ(b.vista.eventi, c.eventi);
    EXPECT_EQ(b.vista.TestoNumero(c.pagina), c.numero);
    EXPECT_EQ(b.nav.Corrente(c.pagina), c.corrente);
}

const auto Z = PaginaPunti::Zone;
const auto OC = PaginaPunti::Uscite;
const auto CAM = PaginaPunti::Telecamere;
const auto PA = PaginaPunti::PuntiAccesso;

const Caso kCasi[] = {
    {"TypingNineNoughtNought",
     [](Banco& b) {
         for (const char* t : {"", "9", "90", "900"}) b.vista.ImpostaTestoNumero(Z, t);
     },
     {"salva Z 1", "carica Z 9", "salva Z 9", "carica Z 90", "beep", "salva Z 90", "carica Z 1", "beep"},
     Z,
     "1",
     1},
    {"NoughtGivesTwoBeepsAndElementOne",
     [](Banco& b) {
         b.Mostra(OC, 5);
         b.vista.ImpostaTestoNumero(OC, "0");
     },
     {"beep", "salva OC 5", "carica OC 1", "beep"},
     OC,
     "1",
     1},
    {"NextOnTheLastShowsTheFirst",
     [](Banco& b) {
         b.Mostra(CAM, 3);
         b.nav.Successivo(CAM);
     },
     {"salva CAM 3", "carica CAM 1"},
     CAM,
     "1",
     1},
    {"PreviousOnTheFirstShowsTheLast",
     [](Banco& b) { b.nav.Precedente(CAM); },
     {"salva CAM 1", "carica CAM 3"},
     CAM,
     "3",
     3},
    {"NextAndPreviousStepByOne",
     [](Banco& b) {
         b.Mostra(OC, 4);
         b.nav.Successivo(OC);
         b.nav.Precedente(OC);
         b.nav.Precedente(OC);
     },
     {"salva OC 4", "carica OC 5", "salva OC 5", "carica OC 4", "salva OC 4", "carica OC 3"},
     OC,
     "3",
     3},
    {"NextFromALetterShowsTheFirst",
     [](Banco& b) {
         b.Mostra(CAM, 2);
         b.vista.ImpostaTestoNumero(CAM, "x");
         b.nav.Successivo(CAM);
     },
     {"salva CAM 2", "carica CAM 1"},
     CAM,
     "1",
     1},
    {"PreviousFromALetterShowsTheLast",
     [](Banco& b) {
         b.Mostra(CAM, 2);
         b.vista.ImpostaTestoNumero(CAM, "x");
         b.nav.Precedente(CAM);
     },
     {"salva CAM 2", "carica CAM 3"},
     CAM,
     "3",
     3},
    {"ALetterLeavesTheElementShown",
     [](Banco& b) {
         b.Mostra(Z, 4);
         b.valori.ZonaPosizionata = true;
         b.vista.ImpostaTestoNumero(Z, "4a");
         EXPECT_FALSE(b.valori.ZonaPosizionata);
     },
     {},
     Z,
     "4a",
     4},
    {"AnInactiveZoneTakesThePreviousZonesMap",
     [](Banco& b) {
         b.sito.ElencoZone[5].NumMappa = 3;
         b.sito.ElencoZone[6].Attivo = false;
         b.sito.ElencoZone[6].NumMappa = 1;
         b.Mostra(Z, 5);
         b.vista.mappe[0] = "3";
         b.nav.Successivo(Z);
         EXPECT_EQ(b.vista.mappe[0], "3");
     },
     {"salva Z 5", "carica Z 6", "mappa 1", "mappa 3"},
     Z,
     "6",
     6},
    {"AnEmptiedOutputBoxLeftShowsOutputOne",
     [](Banco& b) {
         b.Mostra(OC, 7);
         b.vista.ImpostaTestoNumero(OC, "");
         b.nav.UscitaNumeroOC();
     },
     {"salva OC 7", "carica OC 1", "beep"},
     OC,
     "1",
     1},
    {"ALeftOutputBoxInRangeIsRewritten",
     [](Banco& b) {
         b.Mostra(OC, 7);
         b.vista.ImpostaTestoNumero(OC, "07");
         b.nav.UscitaNumeroOC();
     },
     {"salva OC 7", "carica OC 7", "salva OC 7", "carica OC 7"},
     OC,
     "7",
     7},
    {"ATabClickKeepsTheEditsOfTheElementShown",
     [](Banco& b) {
         b.Mostra(OC, 7);
         b.nav.RegolaPagina(kTabUscite);
     },
     {"salva OC 7", "carica OC 1", "salva OC 1", "carica OC 1"},
     OC,
     "1",
     1},
    {"AClickOnTheSelectedTabAtElementOne",
     [](Banco& b) { b.nav.RegolaPagina(kTabTelecamere); },
     {"salva CAM 1", "carica CAM 1"},
     CAM,
     "1",
     1},
    {"TheSectorsTabDoesNothing",
     [](Banco& b) {
         b.nav.RegolaPagina(kTabSettori);
         b.nav.RegolaPagina(9);
     },
     {},
     Z,
     "1",
     1},
    {"APageWithoutElementsStoresNothing",
     [](Banco& b) {
         b.vista.numeri[3] = "000";
         b.nav.RegolaPagina(kTabPuntiAccesso);
     },
     {"carica PA 1", "beep", "beep"},
     PA,
     "1",
     1},
    {"TheFirstNumberOfAPageWithoutElements",
     [](Banco& b) {
         b.vista.numeri[3] = "000";
         b.vista.ImpostaTestoNumero(PA, "1");
     },
     {"beep", "beep"},
     PA,
     "1",
     1},
    {"ADecimalNumberIsRounded",
     [](Banco& b) { b.vista.ImpostaTestoNumero(OC, " 2.5 "); },
     {"salva OC 1", "carica OC 2"},
     OC,
     " 2.5 ",
     2},
    {"ANumberBeyondSixteenBitsIsRefused",
     [](Banco& b) { b.vista.ImpostaTestoNumero(Z, "99999999999"); },
     {"beep", "salva Z 1", "carica Z 1", "beep"},
     Z,
     "1",
     1},
};

INSTANTIATE_TEST_SUITE_P(Casi, Navigazione, testing::ValuesIn(kCasi),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

struct CasoMappa {
    const char* nome;
    QString testo;
    QString atteso;
    QStringList eventi;
};

class RegolaMappa : public testing::TestWithParam<CasoMappa> {};

TEST_P(RegolaMappa, ShowsTheMapWithinOneToSixtyFour) {
    const CasoMappa& c = GetParam();
    Banco b;
    b.vista.ImpostaTestoMappa(CAM, c.testo);
    EXPECT_EQ(b.vista.mappe[2], c.atteso);
    EXPECT_EQ(b.vista.eventi, c.eventi);
}

const CasoMappa kCasiMappa[] = {
    {"Nought", "0", "1", {"mappa 1", "beep"}},
    {"SixtyFive", "65", "64", {"mappa 64", "beep"}},
    {"LeadingNought", "07", "7", {"mappa 7", "mappa 7"}},
    {"Plain", "12", "12", {"mappa 12"}},
    {"Empty", "", "1", {"mappa 1", "beep"}},
    {"Pasted", "123456789012", "64", {"mappa 64", "beep"}},
};

INSTANTIATE_TEST_SUITE_P(Casi, RegolaMappa, testing::ValuesIn(kCasiMappa),
                         [](const testing::TestParamInfo<CasoMappa>& i) {
                             return std::string(i.param.nome);
                         });

TEST(ValoreNumero, DigitsWithASignAndOnePoint) {
    struct Riga {
        const char* testo;
        std::optional<double> valore;
    };
    const Riga righe[] = {
        {"5", 5},  {" 12 ", 12}, {"-3", -3},  {"+4", 4},   {"2.5", 2.5},  {".5", 0.5},
        {"", {}},  {" ", {}},    {"a", {}},   {"4a", {}},  {"1.2.3", {}}, {"1 2", {}},
        {"-", {}}, {".", {}},    {"1e3", {}}, {"\t5", {}}, {"000", 0},
    };
    for (const Riga& r : righe) EXPECT_EQ(ValoreNumero(QString::fromUtf8(r.testo)), r.valore) << r.testo;
}

}  // namespace
