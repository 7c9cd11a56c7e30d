#include "zub/link/log_connessione.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include "support/temp_program_folder.h"
#include "zub/frame/nome_file_log.h"

namespace {
const QString kReport = "CLIENTE/C123456/Report";
}

TEST(LogConnessione, LinesAreAppendedInCodePage1252WithCrLf) {
    TempProgramFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.file(kReport)));
    const QString nome = Nome_File_Log(QDate(2024, 3, 5));

    EsitoOperazione e = Scrivi_Riga_Log("123456", nome, RigaInizioConnessione(QTime(9, 5, 7)));
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    e = Scrivi_Riga_Log(" 123456 ", nome, RigaFineConnessione(QTime(23, 59, 0)));
    ASSERT_TRUE(e.ok) << e.errore.toStdString();
    EXPECT_EQ(dir.read(kReport + "/r240305.log"),
              QByteArray("Inizio connessione : 09:05:07\r\nFINE connessione : 23:59:00\r\n"));

    // Other journal lines share the file and its code page.
    ASSERT_TRUE(Scrivi_Riga_Log("123456", nome, u"Porta d'ingresso \u00e8 aperta \u20ac"_qs).ok);
    EXPECT_TRUE(dir.read(kReport + "/r240305.log").endsWith("Porta d'ingresso \xe8 aperta \x80\r\n"));
}

TEST(LogConnessione, NothingIsWrittenForABadAccountOrAMissingFolder) {
    TempProgramFolder dir;
    ASSERT_TRUE(QDir().mkpath(dir.file(kReport)));
    const QString nome = Nome_File_Log(QDate(2024, 3, 5));
    for (const QString& cliente :
         {QString("12345"), QString("../C123456/Report/.."), QString(), QString("1234567")}) {
        SCOPED_TRACE(cliente.toStdString());
        const EsitoOperazione e = Scrivi_Riga_Log(cliente, nome, RigaInizioConnessione(QTime(9, 5, 7)));
        EXPECT_FALSE(e.ok);
        EXPECT_FALSE(e.errore.isEmpty());
    }
    EXPECT_TRUE(QDir(dir.file(kReport)).isEmpty());

    // A customer without its Report folder: the failure comes back with the system's text.
    const EsitoOperazione e = Scrivi_Riga_Log("654321", nome, RigaInizioConnessione(QTime(9, 5, 7)));
    EXPECT_FALSE(e.ok);
    EXPECT_FALSE(e.errore.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.file("CLIENTE/C654321")));
}
