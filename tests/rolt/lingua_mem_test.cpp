#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <map>
#include <set>

#include "common/cp1252.h"
#include "common/lingua.h"
#include "qstring_print.h"
#include "rolt/tabella_eventi.h"
#include "rolt/testo_evento.h"

namespace {

const char* Nome(Segnaposto s) {
    switch (s) {
        case Segnaposto::ZpuL:
            return "%zpu_l";
        case Segnaposto::EvCod2:
            return "%evCod2";
        case Segnaposto::Aux:
        case Segnaposto::AuxSenzaPiuUno:
            return "%aux";
        case Segnaposto::Zpu:
            return "%zpu";
        case Segnaposto::ZpuEmg:
            return "%zpu_emg";
        case Segnaposto::Nessuno:
            break;
    }
    return nullptr;
}

// For each message of the table, the placeholders its rows replace.
std::map<int, std::set<QString>> SegnapostoPerMessaggio() {
    std::map<int, std::set<QString>> perMessaggio;
    for (const RigaEvento& r : TabellaEventi()) {
        const int valori = r.evCod2.tipo == TipoCondizione::Intervallo ? r.evCod2.a - r.evCod2.da + 1 : 1;
        for (int j = 0; j < valori; ++j) {
            auto& insieme = perMessaggio[r.messaggio + r.passo * j];
            for (Segnaposto s : {r.primo, r.secondo})
                if (const char* n = Nome(s)) insieme.insert(QString::fromLatin1(n));
        }
    }
    return perMessaggio;
}

QString Elenco(const std::set<QString>& insieme) {
    QStringList voci(insieme.begin(), insieme.end());
    return voci.join(u' ');
}

std::set<QString> SegnapostoNelTesto(const QString& testo) {
    static const QRegularExpression re(QStringLiteral("%(zpu_emg|zpu_l|zpu|evCod2|aux)"));
    std::set<QString> trovati;
    for (const auto& m : re.globalMatch(testo)) trovati.insert(m.captured(0));
    return trovati;
}

class LinguaMem : public ::testing::TestWithParam<const char*> {};

TEST_P(LinguaMem, EveryMessageOfTheTableHasATextWithItsPlaceholders) {
    const QString percorso =
        QStringLiteral(ZUB_SOURCE_DIR "/Lingua/") + GetParam() + QStringLiteral("_mem.txt");
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << percorso.toStdString();
    const QByteArray dati = file.readAll();

    // Code page 1252 with CR LF: every line feed has its carriage return.
    EXPECT_EQ(dati.count("\r\n"), dati.count('\n'));
    EXPECT_TRUE(dati.endsWith("\r\n"));

    TestiLingua testi(kMessaggiRolt);
    ASSERT_TRUE(Carica_Lingua(percorso, testi));
    for (const auto& [messaggio, attesi] : SegnapostoPerMessaggio()) {
        EXPECT_FALSE(testi[messaggio].isEmpty()) << "message " << messaggio;
        EXPECT_EQ(Elenco(SegnapostoNelTesto(testi[messaggio])), Elenco(attesi)) << "message " << messaggio;
    }
    EXPECT_FALSE(testi[191].isEmpty());
    EXPECT_TRUE(SegnapostoNelTesto(testi[191]).empty());
}

INSTANTIATE_TEST_SUITE_P(Lingue, LinguaMem, ::testing::Values("it", "en"));

TEST(LinguaMem, ItalianTextsAreCodePage1252) {
    QFile file(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_mem.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray dati = file.readAll();
    EXPECT_TRUE(dati.contains("101  Rel\xE8 %aux attivato\r\n"));
    EXPECT_TRUE(DaCp1252(dati).contains(QStringLiteral("Relè")));
}

}  // namespace
