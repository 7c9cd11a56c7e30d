// The customer file and the manager's status file on a disk that fills up.
#include "support/disco_pieno.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "support/temp_program_folder.h"
#include "zub/frame/avvio_manager.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"

namespace {

std::string Contenuto(const QString& cartella) {
    std::string r;
    for (const QString& nome : QDir(cartella).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        QFile f(cartella + u'/' + nome);
        f.open(QIODevice::ReadOnly);
        r += nome.toStdString() + '=' + f.readAll().left(16).toStdString() + ';';
    }
    return r;
}

// A save that does not fit: the system's reason, the old file whole, no temporary left.
std::string Salva() {
    SitoCliente sito;
    Imposta_Default_Cliente(sito, "111111", "999999");
    QFile vecchio(FileCliente("123456"));
    if (!vecchio.open(QIODevice::WriteOnly) || vecchio.write("vecchio") != 7 || !vecchio.flush())
        return "old file not written";
    vecchio.close();
    const EsitoFileCliente esito = ScriviFileCliente(FileCliente("123456"), sito);
    return (esito.ok ? "ok|" : "failed|") + esito.errore.toStdString() + '|' +
           Contenuto(CartellaCliente("123456"));
}

TEST(DiscoPieno, ACustomerSaveOnAFullDiskSaysNoSpaceLeft) {
    TempProgramFolder dir;
    ASSERT_TRUE(QDir().mkpath(CartellaCliente("123456")));
    // A new customer's file is some 469 KB.
    const auto esito = SuDiscoPiccolo(CartellaCliente("123456"), 300 * 1024, Salva);
    if (!esito) GTEST_SKIP() << "no small tmpfs here";
    EXPECT_EQ(*esito, "failed|" + FileCliente("123456").toStdString() +
                          ": No space left on device|123456.zub=vecchio;");
}

TEST(DiscoPieno, ACustomerSavePastTheFileSizeLimitSaysSo) {
    TempProgramFolder dir;
    ASSERT_TRUE(QDir().mkpath(CartellaCliente("123456")));
    EXPECT_EQ(ConFileLimitati(300 * 1024, Salva),
              "failed|" + FileCliente("123456").toStdString() + ": File too large|123456.zub=vecchio;");
}

TEST(DiscoPieno, AStatusFileThatCannotBeWrittenIsAFailureAndKeepsTheOldOne) {
    TempProgramFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.file("Info_ZUB")));
    const auto scrivi = [] {
        const bool scritto = ScriviStatoManager("123456", "-A0 riga di stato").scritto;
        return std::string(scritto ? "written" : "failed") + '|' +
               Contenuto(QFileInfo(PercorsoStatoManager("123456")).path());
    };
    EXPECT_EQ(ConFileLimitati(0, scrivi), "failed|");
    dir.write("Info_ZUB/C123456.mginf", "-L1 vecchia\r\n");
    EXPECT_EQ(ConFileLimitati(0, scrivi), "failed|C123456.mginf=-L1 vecchia\r\n;");
    ASSERT_TRUE(ScriviStatoManager("123456", "-A0 riga di stato").scritto);
    EXPECT_EQ(dir.read("Info_ZUB/C123456.mginf"), QByteArray("-A0 riga di stato\r\n"));
}

}  // namespace
