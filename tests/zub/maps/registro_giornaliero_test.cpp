#include "zub/maps/registro_giornaliero.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>

#include "support/disco_pieno.h"
#include "support/temp_program_folder.h"

namespace {

const QString kFile = QStringLiteral("CLIENTE/C123456/Report/r240309.log");

TEST(RegistroGiornaliero, AppendsCodePage1252LinesEndedByCrLfToWhatTheFileHolds) {
    TempProgramFolder cartella;
    cartella.write(kFile, "Inizio connessione : 10:00:00\r\n");
    RegistroGiornaliero registro;
    // Blanks around the customer number are not part of it.
    ASSERT_TRUE(registro.Apri(QStringLiteral(" 123456 "), QStringLiteral("r240309.log")));
    registro.ScriviRiga(QStringLiteral("> 10:00:01 - Credito 5 € àè"));
    registro.ScriviRiga(QString());
    registro.Chiudi();
    EXPECT_FALSE(registro.Aperto());
    EXPECT_EQ(cartella.read(kFile), QByteArray("Inizio connessione : 10:00:00\r\n"
                                               "> 10:00:01 - Credito 5 \x80 \xE0\xE8\r\n"
                                               "\r\n"));

    // A file that is missing is created; a second open closes the first file.
    ASSERT_TRUE(registro.Apri(QStringLiteral("123456"), QStringLiteral("r240309.log")));
    ASSERT_TRUE(registro.Apri(QStringLiteral("123456"), QStringLiteral("r240310.log")));
    registro.ScriviRiga(QStringLiteral("nuovo giorno"));
    registro.Chiudi();
    EXPECT_EQ(cartella.read(QStringLiteral("CLIENTE/C123456/Report/r240310.log")),
              QByteArray("nuovo giorno\r\n"));
    EXPECT_TRUE(cartella.read(kFile).endsWith("\r\n\r\n"));
}

TEST(RegistroGiornaliero, WhatCannotBeOpenedIsSilentlyNotWrittenAndNothingLeavesTheCustomerFolder) {
    struct Caso {
        const char* nome;
        const char* cliente;
        const char* file;
        const char* preparato;  // a file made first, relative to the program folder
    };
    const Caso casi[] = {
        {"no Report folder", "654321", "r240309.log", "CLIENTE/C654321/Disegni/.keep"},
        {"no customer folder", "111111", "r240309.log", nullptr},
        {"number too short", "12345", "r240309.log", nullptr},
        {"number with a path", "../../x", "r240309.log", nullptr},
        {"empty number", "", "r240309.log", nullptr},
        {"empty name", "123456", "", nullptr},
        {"name with a folder", "123456", "../../../fuori.log", nullptr},
        {"name with a backslash", "123456", "..\\fuori.log", nullptr},
        {"dot dot", "123456", "..", nullptr},
        {"name of a folder", "123456", "cartella", "CLIENTE/C123456/Report/cartella/.keep"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        TempProgramFolder cartella;
        cartella.write(QStringLiteral("CLIENTE/C123456/Report/.keep"), {});
        if (c.preparato) cartella.write(QString::fromLatin1(c.preparato), {});
        RegistroGiornaliero registro;
        EXPECT_FALSE(registro.Apri(QString::fromLatin1(c.cliente), QString::fromLatin1(c.file)));
        EXPECT_FALSE(registro.Aperto());
        registro.ScriviRiga(QStringLiteral("persa"));
        registro.Chiudi();
        // Nothing was created: every name of the cases would land inside the program folder.
        QStringList creati;
        QDirIterator it(cartella.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!f.endsWith(QStringLiteral("/.keep"))) creati << f;
        }
        EXPECT_TRUE(creati.isEmpty()) << creati.join(u' ').toStdString();
    }
}

TEST(RegistroGiornaliero, ALineThatDoesNotFitIsLeftOutWhole) {
    TempProgramFolder cartella;
    cartella.write(kFile, "Inizio connessione : 10:00:00\r\n");
    const std::string esito = ConFileLimitati(70, [] {
        RegistroGiornaliero registro;
        if (!registro.Apri(QStringLiteral("123456"), QStringLiteral("r240309.log")))
            return std::string("closed");
        std::string r;
        for (const char* riga :
             {"> 10:00:01 - corta", "> 10:00:02 - questa riga supera il limite del file", "> 10:00:03 - ok"})
            r += registro.ScriviRiga(QString::fromLatin1(riga)) ? 'w' : '-';
        return r;
    });
    EXPECT_EQ(esito, "w-w");
    EXPECT_EQ(cartella.read(kFile), QByteArray("Inizio connessione : 10:00:00\r\n"
                                               "> 10:00:01 - corta\r\n"
                                               "> 10:00:03 - ok\r\n"));
}

}  // namespace
