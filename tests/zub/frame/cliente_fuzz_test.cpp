#include <gtest/gtest.h>

#include <QDir>
#include <random>

#include "cliente_fixture.h"
#include "common/prompt.h"
#include "support/temp_program_folder.h"
#include "vista_registro.h"
#include "zub/frame/cliente_carica.h"
#include "zub/frame/cliente_codec.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"

namespace {

QByteArray Casuali(std::mt19937& gen, int n) {
    QByteArray b(n, '\0');
    for (char& c : b) c = static_cast<char>(gen() & 0xFF);
    return b;
}

// Whatever a customer file holds, the loader neither crashes nor reads out of bounds.
TEST(ClienteFuzz, TruncatedRandomAndCorruptedFilesLoad) {
    TempProgramFolder dir;
    const QString file = dir.file("CLIENTE/C100200/100200.zub");
    std::mt19937 gen(20240101);
    const QByteArray valido = fixture::FileCasuale(11);

    std::vector<QByteArray> casi;
    for (int n = 0; n < valido.size(); n += 15013) casi.push_back(valido.left(n));
    for (int n : {1, 2, 3, 2611, 2612, 119000, int(valido.size()) - 1}) casi.push_back(valido.left(n));
    for (int i = 0; i < 6; ++i) casi.push_back(Casuali(gen, static_cast<int>(gen() % 700000)));
    casi.push_back(QByteArray(600000, char(0xFF)));  // every text claims 65535 bytes
    for (int i = 0; i < 6; ++i) {
        QByteArray guasto = valido;
        for (int k = 0; k < 50; ++k)
            guasto[static_cast<int>(gen() % guasto.size())] = static_cast<char>(gen());
        casi.push_back(guasto);
    }

    for (const QByteArray& dati : casi) {
        dir.write("CLIENTE/C100200/100200.zub", dati);
        SitoCliente sito;
        const EsitoFileCliente e = LeggiFileCliente(file, sito);
        ASSERT_TRUE(e.ok) << dati.size();
        EXPECT_EQ(e.lunghezza, dati.size());
        if (dati.size() < fixture::kCliente) {
            EXPECT_FALSE(e.completo) << dati.size();
        }
        // What was read can always be written again.
        EXPECT_GE(ScriviSitoCliente(sito).size(), kLunghezzaFileClienteVuoto);
    }
}

// The whole open of a customer whose record holds random values.
TEST(ClienteFuzz, OpeningARandomCustomerNeverCrashes) {
    TempProgramFolder dir;
    QDir().mkpath(dir.file("CLIENTE/C100200/Disegni"));
    dir.write("CLIENTE/C100200/Disegni/a", "x");
    RisposteTest::Azzera();
    RisposteTest::Attiva();
    for (unsigned seme = 1; seme <= 8; ++seme) {
        SitoCliente sito;
        {
            const QByteArray dati = fixture::FileCasuale(seme);
            dir.write("CLIENTE/C100200/100200.zub", dati);
            ASSERT_TRUE(LeggiFileCliente(dir.file("CLIENTE/C100200/100200.zub"), sito).ok);
        }
        sito.MappaCliente.CodiciAccount[1] = "111111";
        if (seme % 2) sito.MappaCliente.NumMappe = static_cast<std::uint8_t>(seme * 8);  // some within 64
        if (seme % 3 == 0) sito.MappaCliente.Risoluzione = "Ris_Resize 99999999999 -5";
        sito.MappaCliente.Mappe[1].NomeFile = seme % 2 ? "a" : "..";
        dir.write("CLIENTE/C100200/100200.zub", ScriviSitoCliente(sito));
        Zub() = StatoZub();
        ClienteStato() = StatoCliente();
        Zub().NumCliente = "100200";
        Zub().CodiceAccesso = "111111";
        VistaRegistro v;
        Carica_Cliente(v);
        EXPECT_FALSE(v.terminato);
        EXPECT_EQ(v.form3Mostrati, 0);
    }
    RisposteTest::Azzera();
    Zub() = StatoZub();
    ClienteStato() = StatoCliente();
    Cliente() = SitoCliente();
}

}  // namespace
