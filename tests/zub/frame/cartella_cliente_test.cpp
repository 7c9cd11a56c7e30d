#include "zub/frame/cartella_cliente.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/temp_program_folder.h"

namespace {

TEST(CartellaCliente, CreatesTheTreeAndTheMissingCustomerRoot) {
    TempProgramFolder dir;
    const EsitoCartella e = CreaCartellaCliente("123456");
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    for (const char* sotto : {"Disegni", "Report", "SnapShot", "Avi"})
        EXPECT_TRUE(QFileInfo(dir.file(QStringLiteral("CLIENTE/C123456/") + sotto)).isDir()) << sotto;
    // Already there: a failure with the system's text, nothing changed.
    const EsitoCartella di_nuovo = CreaCartellaCliente("123456");
    EXPECT_FALSE(di_nuovo.ok);
    EXPECT_TRUE(di_nuovo.errore.contains("C123456")) << di_nuovo.errore.toStdString();
}

TEST(CartellaCliente, DeleteRemovesOnlyThatCustomersFolder) {
    TempProgramFolder dir;
    dir.write("CLIENTE/C123456/123456.zub", "x");
    dir.write("CLIENTE/C123456/Disegni/a.png", "x");
    dir.write("CLIENTE/C654321/654321.zub", "other customer");
    dir.write("fuori/importante.txt", "outside");
    ASSERT_TRUE(QFile::link(dir.file("fuori"), dir.file("CLIENTE/C123456/Disegni/collegamento")));
    ASSERT_TRUE(QFile::link(dir.file("fuori/importante.txt"), dir.file("CLIENTE/C123456/file_collegato")));
    const EsitoCartella e = EliminaCartellaCliente("123456");
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.file("CLIENTE/C123456")));
    EXPECT_EQ(dir.read("CLIENTE/C654321/654321.zub"), "other customer");
    EXPECT_EQ(dir.read("fuori/importante.txt"), "outside");
    EXPECT_TRUE(EliminaCartellaCliente("123456").ok);  // nothing to delete
}

TEST(CartellaCliente, ACustomerFolderThatIsALinkLosesOnlyTheLink) {
    TempProgramFolder dir;
    dir.write("altrove/123456.zub", "kept");
    QDir().mkpath(dir.file("CLIENTE"));
    ASSERT_TRUE(QFile::link(dir.file("altrove"), dir.file("CLIENTE/C123456")));
    ASSERT_TRUE(EliminaCartellaCliente("123456").ok);
    EXPECT_FALSE(QFileInfo(dir.file("CLIENTE/C123456")).isSymLink());
    EXPECT_EQ(dir.read("altrove/123456.zub"), "kept");
}

TEST(CartellaCliente, AReadOnlyFileStopsTheDeleteBeforeAnythingGoes) {
    TempProgramFolder dir;
    dir.write("CLIENTE/C123456/123456.zub", "x");
    dir.write("CLIENTE/C123456/Report/r240101.log", "log");
    ASSERT_TRUE(
        QFile::setPermissions(dir.file("CLIENTE/C123456/Report/r240101.log"), QFileDevice::ReadOwner));
    const EsitoCartella e = EliminaCartellaCliente("123456");
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.errore.contains("r240101.log")) << e.errore.toStdString();
    EXPECT_EQ(dir.read("CLIENTE/C123456/123456.zub"), "x");
    EXPECT_EQ(dir.read("CLIENTE/C123456/Report/r240101.log"), "log");
}

TEST(CartellaCliente, ANumberThatIsNotSixLettersOrDigitsIsRefused) {
    TempProgramFolder dir;
    dir.write("CLIENTE/keep.txt", "x");
    for (const char* n : {"", "12345", "1234567", "../../", "12/456", "12345."}) {
        EXPECT_FALSE(EliminaCartellaCliente(n).ok) << n;
        EXPECT_FALSE(CreaCartellaCliente(n).ok) << n;
    }
    EXPECT_EQ(dir.read("CLIENTE/keep.txt"), "x");
    EXPECT_EQ(QDir(dir.file("CLIENTE")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"keep.txt"});
}

}  // namespace
