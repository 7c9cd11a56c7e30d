// The settle loop on a transport whose input is scripted: it ends after the
// transport's quiet time, and never later than its bounds.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <vector>

#include "vista_prova.h"
#include "zub/link/collegamento.h"
#include "zub/link/trasporto_link.h"

namespace {

class TrasportoFinto : public TrasportoLink {
public:
    TrasportoFinto(TempiTrasporto tempi, std::function<int()> conteggio)
        : tempi_(tempi), conteggio_(std::move(conteggio)) {}

    bool Aperto() const override { return true; }
    void Chiudi() override {}
    int InAttesa() override { return conteggio_(); }
    QByteArray Leggi() override { return {}; }
    bool Scrivi(const QByteArray&) override { return true; }
    void AttendiLettura(int) override {}
    const TempiTrasporto& Tempi() const override { return tempi_; }
    QString NomeTraccia() const override { return QStringLiteral("FINTO"); }
    bool ChiusuraTracciata() const override { return false; }

private:
    TempiTrasporto tempi_;
    std::function<int()> conteggio_;
};

TEST(Assestamento, StableInputEndsAfterTheTransportsQuietTime) {
    struct Caso {
        const char* nome;
        bool socket;
        bool memoria;
        std::vector<int> attese;
    };
    // The first wait, then the quiet time of 2 x stabili + 1 steps.
    const auto attese = [](int prima, int passo, int stabili) {
        return std::vector<int>{prima, (2 * stabili + 1) * passo};
    };
    const Caso casi[] = {
        {"serial", false, false, attese(50, 20, 5)},
        {"serial, event memory", false, true, attese(50, 200, 5)},
        {"socket", true, false, attese(150, 25, 5)},
        {"socket, event memory", true, true, attese(150, 250, 7)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        VistaProva vista;
        Collegamento link(vista);
        std::vector<int> fatte;
        link.ImpostaAttesa([&](int ms) { fatte.push_back(ms); });
        // The real transport's timings on an input that stays at 40 bytes.
        const TempiTrasporto tempi = c.socket ? link.Socket().Tempi() : link.Seriale().Tempi();
        TrasportoFinto trasporto(tempi, [] { return 40; });
        const int passo = c.memoria ? tempi.passoAssestamentoMemoria : tempi.passoAssestamento;
        const int stabili = c.memoria ? tempi.conteggiStabiliMemoria : tempi.conteggiStabili;
        link.Stato().ContatoreConnessione = 3;
        EXPECT_EQ(link.Assestamento(trasporto, 40, passo, stabili), 40);
        EXPECT_EQ(fatte, c.attese);
        EXPECT_EQ(link.Stato().ContatoreConnessione, 3) << "waiting for bytes is no sign of the panel";
    }
}

TEST(Assestamento, ATrickleOfNoiseEndsLikeStableInputAndAFullTransportAtOnce) {
    struct Caso {
        const char* nome;
        int crescita;  // bytes more at every count
        std::size_t attese;
    };
    const Caso casi[] = {
        {"one byte a count", 1, 2},
        {"less than a byte a millisecond", (2 * 5 + 1) * 25 - 1, 2},
        {"more than the transport keeps", TrasportoLink::kLimiteLettura, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        VistaProva vista;
        Collegamento link(vista);
        std::vector<int> fatte;
        link.ImpostaAttesa([&](int ms) { fatte.push_back(ms); });
        int arrivati = 0;
        TrasportoFinto trasporto(link.Socket().Tempi(), [&] { return arrivati += c.crescita; });
        link.Assestamento(trasporto, 0, 25, 5);
        EXPECT_EQ(fatte.size(), c.attese);
    }
}

TEST(Assestamento, InputThatNeverStopsGrowingIsTakenAfterTwentySeconds) {
    VistaProva vista;
    Collegamento link(vista);
    link.ImpostaAttesa([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); });
    int arrivati = 0;
    // More than a byte a millisecond at every count, never as much as the transport keeps.
    TrasportoFinto trasporto({0, 100, 100, 5, 5, 0, 0}, [&] { return arrivati += 1500; });
    link.Stato().ContatoreConnessione = 3;
    QElapsedTimer t;
    t.start();
    const int letti = link.Assestamento(trasporto, 0, 100, 5);
    const qint64 trascorso = t.elapsed();
    EXPECT_GE(trascorso, 20000);
    EXPECT_LT(trascorso, 20000 + (2 * 5 + 1) * 100 + 500) << "at most one more quiet time";
    EXPECT_GT(letti, 0);
    EXPECT_EQ(link.Stato().ContatoreConnessione, 3);
}

}  // namespace
