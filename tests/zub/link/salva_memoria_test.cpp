#include "zub/link/salva_memoria.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/disco_pieno.h"
#include "support/temp_program_folder.h"

namespace {

const QString kDump = "CLIENTE/C123456/Report/tmp_mem.bin";

// A reply as the receive machine leaves it: byte k of inmsg holds k * 7 + 3.
MessaggioRx Risposta(int lunRx) {
    MessaggioRx m;
    for (int k = 1; k <= MessaggioRx::kCapacita; ++k)
        m.inmsg[static_cast<std::size_t>(k)] = static_cast<uint8_t>(k * 7 + 3);
    m.lun_rx = lunRx;
    return m;
}

QByteArray Attesi(const MessaggioRx& m, int n) {
    return QByteArray(reinterpret_cast<const char*>(m.inmsg.data() + 1), n);
}

}  // namespace

TEST(Salva_Memoria, WritesInmsgFromItsFirstByteAndReplacesAnOlderDump) {
    TempProgramFolder dir;
    dir.write(kDump, QByteArray(100, '\xff'));

    for (int lunRx : {25, 24, 7, 0}) {
        SCOPED_TRACE(lunRx);
        const MessaggioRx m = Risposta(lunRx);
        const EsitoOperazione e = Salva_Memoria(m, "123456");
        ASSERT_TRUE(e.ok) << e.errore.toStdString();
        EXPECT_EQ(dir.read(kDump), Attesi(m, lunRx));
    }
    EXPECT_EQ(PercorsoDumpMemoria(" 123456 "), dir.file(kDump));
}

TEST(Salva_Memoria, LengthBeyondInmsgStopsAtItsEnd) {
    TempProgramFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.file("CLIENTE/C123456/Report")));
    const MessaggioRx m = Risposta(MessaggioRx::kCapacita + 500);
    ASSERT_TRUE(Salva_Memoria(m, "123456").ok);
    EXPECT_EQ(dir.read(kDump), Attesi(m, MessaggioRx::kCapacita));
}

TEST(Salva_Memoria, FailuresComeBackWithTheirText) {
    TempProgramFolder dir;
    const MessaggioRx m = Risposta(25);

    // No Report folder.
    EsitoOperazione e = Salva_Memoria(m, "123456");
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.errore.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.file(kDump)));

    // An older dump that cannot be deleted.
    dir.write(kDump + "/blocca", "x");
    e = Salva_Memoria(m, "123456");
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.errore.isEmpty());
    EXPECT_TRUE(QFileInfo(dir.file(kDump)).isDir());

    // An account that is not one never reaches a path.
    for (const QString& cliente : {QString("../../x1"), QString("12345"), QString()}) {
        SCOPED_TRACE(cliente.toStdString());
        e = Salva_Memoria(m, cliente);
        EXPECT_FALSE(e.ok);
        EXPECT_FALSE(e.errore.isEmpty());
    }
}

TEST(Salva_Memoria, ADumpThatDoesNotFitGivesTheSystemsReasonAndNoDump) {
    TempProgramFolder dir;
    dir.write(kDump, QByteArray(100, '\xff'));
    const MessaggioRx m = Risposta(MessaggioRx::kCapacita);
    const std::string esito = ConFileLimitati(MessaggioRx::kCapacita / 2, [&m] {
        const EsitoOperazione e = Salva_Memoria(m, "123456");
        return (e.ok ? "ok|" : "failed|") + e.errore.toStdString();
    });
    EXPECT_EQ(esito, "failed|" + dir.file(kDump).toStdString() + ": File too large");
    EXPECT_FALSE(QFile::exists(dir.file(kDump)));
}
