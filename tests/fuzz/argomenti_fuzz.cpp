// The command-line tokenizer over arbitrary text, against a model of its rule:
// the line is cut at every blank or Tab followed by "-" (that character
// dropped), the first piece loses its leading blanks and Tabs, empty pieces
// are no arguments, and the first ten are taken.
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>

#include "common/argomenti.h"
#include "fuzz_check.h"
#include "fuzz_semi.h"

namespace {

bool Separatore(QChar c) { return c == u' ' || c == u'\t'; }

QStringList Modello(const QString& riga) {
    QStringList pezzi{QString()};
    for (qsizetype p = 0; p < riga.size(); ++p) {
        if (Separatore(riga[p]) && p + 1 < riga.size() && riga[p + 1] == u'-')
            pezzi.append(QString());
        else
            pezzi.last().append(riga[p]);
    }
    qsizetype inizio = 0;
    while (inizio < pezzi[0].size() && Separatore(pezzi[0][inizio])) ++inizio;
    pezzi[0].remove(0, inizio);
    QStringList argomenti;
    for (const QString& pezzo : pezzi)
        if (!pezzo.isEmpty() && argomenti.size() < 10) argomenti.append(pezzo);
    return argomenti;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ScriviSemi(*argc, *argv,
               {{"zub", "-f123456 -a999999 -lit -h11 -xdbg"},
                {"blanks", "  \t-a 12 34\t-l it  -x  dbg -"},
                {"many", "-1 -2 -3 -4 -5 -6 -7 -8 -9 -10 -11 -12"},
                {"no_switch", "a b\tc--d - -e"}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QString riga = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList argomenti = Separa_Argomenti(riga);
    FUZZ_CHECK(argomenti == Modello(riga));
    for (const QString& a : argomenti) {
        FUZZ_CHECK(!a.isEmpty() && !Separatore(a[0]));
        FUZZ_CHECK(SwitchArgomento(a) + ValoreArgomento(a) == a);
    }
    // Joined by single blanks, as a program's argv is, they split back the same.
    FUZZ_CHECK(Separa_Argomenti(argomenti.join(u' ')) == argomenti);
    return 0;
}
