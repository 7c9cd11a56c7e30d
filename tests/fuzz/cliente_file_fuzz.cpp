// The customer-file reader over arbitrary bytes: it never fails to return, and
// what it read writes back to bytes that read back to the same records.
#include <QBuffer>
#include <cstddef>
#include <cstdint>

#include "fuzz_check.h"
#include "fuzz_semi.h"
#include "zub/frame/cliente_codec.h"
#include "zub/frame/cliente_nuovo.h"

namespace {

QByteArray Scritto(const QByteArray& bytes) {
    QBuffer dati;
    dati.setData(bytes);
    dati.open(QIODevice::ReadOnly);
    SitoCliente sito;
    LeggiSitoCliente(dati, sito);
    return ScriviSitoCliente(sito);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    SitoCliente nuovo;
    Imposta_Default_Cliente(nuovo, "111111", "999999");
    nuovo.MappaCliente.Risoluzione = "1024x768";
    nuovo.MappaCliente.NumMappe = 1;
    nuovo.MappaCliente.Mappe[1].NomeFile = "mappa1.jpg";
    const QByteArray file = ScriviSitoCliente(nuovo);
    ScriviSemi(
        *argc, *argv,
        {{"nuovo_cliente.zub", file.toStdString()}, {"inizio_cliente.zub", file.left(4096).toStdString()}});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const QByteArray primo =
        Scritto(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    FUZZ_CHECK(Scritto(primo) == primo);
    return 0;
}
