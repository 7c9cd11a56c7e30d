// The decoding of one event record over arbitrary bytes: the first 18 bytes
// are the record, the rest, in code page 1252, the text of every message, so
// the replacements run over any text. Seeds carry the listed codes, the values
// the rows single out and texts rich in placeholders and their near misses.
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/cp1252.h"
#include "fuzz_check.h"
#include "fuzz_semi.h"
#include "rolt/formatta_data_ora.h"
#include "rolt/tabella_eventi.h"
#include "rolt/testo_evento.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const char* kMessaggi[] = {"",
                               "%zpu%zpu_l%zpu_emg%evCod2%aux",
                               "%zpu_l %zpu_l",
                               "%%zpu_%aux%",
                               "%zpu_emg%zpu_emg%zpu",
                               "%evcod2 %AUX %zpu_",
                               "%aux%aux%aux"};
    const int kCodici[] = {1, 2, 3, 4, 5, 6, 12, 16, 20, 21, 24, 25, 28, 29, 30, 200};
    const unsigned char kSingolari[] = {0, 1, 2, 3, 8, 255};
    std::vector<std::pair<std::string, std::string>> semi;
    int n = 0;
    for (int codice : kCodici) {
        for (unsigned char v : kSingolari) {
            std::string rec(RecEvento::kDimensione, '\0');
            const char inizio[] = {14, 7, 5, 3, 24};
            std::memcpy(rec.data(), inizio, sizeof inizio);
            rec[5] = static_cast<char>(codice);
            rec[7] = rec[8] = rec[9] = static_cast<char>(v);
            semi.emplace_back("rec" + std::to_string(n), rec + kMessaggi[n % std::size(kMessaggi)]);
            ++n;
        }
    }
    ScriviSemi(*argc, *argv, semi);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, std::size_t dimensione) {
    uint8_t byte[RecEvento::kDimensione] = {};
    std::memcpy(byte, dati, dimensione < sizeof byte ? dimensione : sizeof byte);
    const RecEvento rec = LeggiRecEvento(byte);

    static TestiLingua testi(kMessaggiRolt);
    const QString messaggio = dimensione > sizeof byte
                                  ? DaCp1252(QByteArrayView(reinterpret_cast<const char*>(dati) + sizeof byte,
                                                            static_cast<qsizetype>(dimensione - sizeof byte)))
                                  : QString();
    for (int n = 1; n <= kMessaggiRolt; ++n) testi.Imposta(n, messaggio);

    const DataOra dataOra = Formatta_DataOra(rec);
    const QString testo = Testo_Evento(rec, testi);
    const QString inizio =
        QStringLiteral("  ") + dataOra.data + QStringLiteral(" - ") + dataOra.ora + QStringLiteral(" - ");
    // the text begins with date and time
    FUZZ_CHECK(testo.startsWith(inizio));
    FUZZ_CHECK(dataOra.data.size() >= 8 && dataOra.data.size() <= 9);
    if (!CodiceInTabella(rec.CodEvento)) {
        const QString grezzi = QStringLiteral(" %1 %2 %3 %4 %5")
                                   .arg(rec.CodEvento)
                                   .arg(rec.EvCod2)
                                   .arg(rec.ZpuH)
                                   .arg(rec.ZpuL)
                                   .arg(rec.Aux);
        // an unlisted code shows its raw bytes
        FUZZ_CHECK(testo == inizio + messaggio + grezzi);
    } else if (!TrovaRigaEvento(rec)) {
        // a record that meets no row has no event text
        FUZZ_CHECK(testo == inizio);
    }
    return 0;
}
