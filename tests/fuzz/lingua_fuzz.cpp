// The language-file reader over arbitrary bytes: every message it stores lies
// within the table and holds no line end, and reading twice gives one table.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

#include "common/lingua.h"
#include "fuzz_check.h"
#include "fuzz_semi.h"

namespace {
constexpr int kDimensione = 300;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    ScriviSemi(*argc, *argv,
               {{"zub.txt",
                 "1  Primo\r\n2\tSecondo\r\n10    Con  spazi  \r\n300  Ultimo\r\n0  zero\r\n301  fuori\r\n"
                 "2  Ripetuto\r\n\r\nnessun numero\r\n"},
                {"a_capo.txt", "5  \x80uro\n6  solo CR\r7  fine"}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TestiLingua primo(kDimensione);
    Carica_Lingua_Testo(dati, primo, [](int numero, const QString& testo) {
        FUZZ_CHECK(numero >= 1 && numero <= kDimensione);
        FUZZ_CHECK(!testo.contains(u'\r') && !testo.contains(u'\n'));
    });
    TestiLingua secondo(kDimensione);
    Carica_Lingua_Testo(dati, secondo);
    for (int n = 0; n <= kDimensione + 1; ++n) FUZZ_CHECK(primo[n] == secondo[n]);
    return 0;
}
