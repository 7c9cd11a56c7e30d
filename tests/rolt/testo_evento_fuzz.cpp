// Fuzz target for the decoding of one event record. Built with libFuzzer
// (-fsanitize=fuzzer -DZUB_LIBFUZZER) it takes the fuzzer's inputs; built
// plainly it runs a fixed number of random inputs, as CTest does.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

#include "common/cp1252.h"
#include "rolt/formatta_data_ora.h"
#include "rolt/tabella_eventi.h"
#include "rolt/testo_evento.h"

namespace {

void Verifica(bool condizione, const char* cosa) {
    if (!condizione) {
        std::fprintf(stderr, "testo_evento_fuzz: %s\n", cosa);
        std::abort();
    }
}

}  // namespace

// The first 18 bytes are the record; the rest, in code page 1252, is the text
// of every message, so the replacements run over any text.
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
    Verifica(testo.startsWith(inizio), "the text does not begin with date and time");
    Verifica(dataOra.data.size() >= 8 && dataOra.data.size() <= 9, "date of unexpected length");
    if (!CodiceInTabella(rec.CodEvento)) {
        const QString grezzi = QStringLiteral(" %1 %2 %3 %4 %5")
                                   .arg(rec.CodEvento)
                                   .arg(rec.EvCod2)
                                   .arg(rec.ZpuH)
                                   .arg(rec.ZpuL)
                                   .arg(rec.Aux);
        Verifica(testo == inizio + messaggio + grezzi, "unlisted code without its raw bytes");
    } else if (!TrovaRigaEvento(rec)) {
        Verifica(testo == inizio, "a record that meets no row has an event text");
    }
    return 0;
}

#ifndef ZUB_LIBFUZZER
int main(int argc, char** argv) {
    const long giri = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 100000;
    std::mt19937 caso(argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : 20240305u);
    // Texts rich in placeholders and their near misses, and random bytes.
    const char* kMessaggi[] = {"",
                               "%zpu%zpu_l%zpu_emg%evCod2%aux",
                               "%zpu_l %zpu_l",
                               "%%zpu_%aux%",
                               "%zpu_emg%zpu_emg%zpu",
                               "%evcod2 %AUX %zpu_",
                               "%aux%aux%aux"};
    const int kCodici[] = {1, 2, 3, 4, 5, 6, 12, 16, 20, 21, 24, 25, 28, 29, 30};
    std::vector<uint8_t> dati;
    for (long i = 0; i < giri; ++i) {
        dati.assign(RecEvento::kDimensione, 0);
        for (auto& b : dati) b = static_cast<uint8_t>(caso());
        // Most records carry a listed code, and often the values the rows single out.
        if (caso() % 4 != 0) dati[5] = static_cast<uint8_t>(kCodici[caso() % std::size(kCodici)]);
        if (caso() % 3 == 0) dati[9] = static_cast<uint8_t>(caso() % 2 ? 255 : caso() % 3);
        if (caso() % 3 == 0) dati[7] = static_cast<uint8_t>(caso() % 2 ? 255 : caso() % 9);
        if (caso() % 3 == 0) dati[8] = static_cast<uint8_t>(caso() % 2 ? 255 : caso() % 4);
        const unsigned scelta = caso() % (std::size(kMessaggi) + 1);
        if (scelta < std::size(kMessaggi)) {
            dati.insert(dati.end(), kMessaggi[scelta], kMessaggi[scelta] + std::strlen(kMessaggi[scelta]));
        } else {
            const unsigned lunghezza = caso() % 64;
            for (unsigned k = 0; k < lunghezza; ++k) dati.push_back(static_cast<uint8_t>(caso()));
        }
        LLVMFuzzerTestOneInput(dati.data(), dati.size());
    }
    std::printf("testo_evento_fuzz: %ld records decoded\n", giri);
    return 0;
}
#endif
