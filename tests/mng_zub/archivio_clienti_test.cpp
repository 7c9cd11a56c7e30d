#include "mng_zub/archivio_clienti.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "archivio_prova.h"
#include "mng_zub/crea_archivio.h"
#include "mng_zub/schema_archivio.h"
#include "qstring_print.h"
#include "support/temp_program_folder.h"

namespace {

using Stato = EsitoArchivio::Stato;

class Archivio : public ::testing::Test {
protected:
    void SetUp() override {
        percorso = cartella.file(QString::fromLatin1(kFileArchivio));
        QString errore;
        ASSERT_TRUE(CreaArchivioVuoto(percorso, &errore)) << errore.toStdString();
        const EsitoArchivio esito = archivio.Apri(percorso);
        ASSERT_TRUE(esito.ok()) << esito.errore.toStdString();
    }
    QStringList Codici() const {
        QStringList codici;
        for (const RecordCliente& r : archivio.Elenco()) codici << r.Codice.value_or(QStringLiteral("?"));
        return codici;
    }

    TempProgramFolder cartella;
    QString percorso;
    ArchivioClienti archivio;
};

TEST_F(Archivio, AddChangeDeleteSurviveReopening) {
    ASSERT_TRUE(archivio.Aggiungi(Cliente("000200", "Rossi", 1)).ok());
    ASSERT_TRUE(archivio.Aggiungi(Cliente("000100", "Bianchi")).ok());
    ASSERT_TRUE(archivio.Aggiungi(Cliente("0000AB", "Verdi", 1)).ok());
    EXPECT_EQ(Codici(), QStringList({"0000AB", "000100", "000200"}));
    EXPECT_EQ(archivio.Rotanti(), QStringList({"0000AB", "000200"}));

    RecordCliente cambiato = Cliente("000100", "Bianchi e figli", 1);
    cambiato.Note = QStringLiteral("due righe\r\nseconda");
    ASSERT_TRUE(archivio.Modifica(cambiato).ok());
    ASSERT_TRUE(archivio.Elimina("000200").ok());

    archivio.Chiudi();
    ASSERT_TRUE(archivio.Apri(percorso).ok());
    EXPECT_EQ(Codici(), QStringList({"0000AB", "000100"}));
    const auto letto = archivio.Cerca("000100");
    ASSERT_TRUE(letto.has_value());
    EXPECT_EQ(letto->Nome, QStringLiteral("Bianchi e figli"));
    EXPECT_EQ(letto->Note, QStringLiteral("due righe\r\nseconda"));
    EXPECT_EQ(letto->Rotazione, 1);
    EXPECT_FALSE(archivio.Cerca("000200").has_value());
}

TEST_F(Archivio, DuplicateInAnyCaseIsRefusedAndNothingWritten) {
    ASSERT_TRUE(archivio.Aggiungi(Cliente("0000AB", "Primo")).ok());
    for (const char* codice : {"0000AB", "0000ab", "0000Ab"}) {
        EXPECT_EQ(archivio.Aggiungi(Cliente(codice, "Secondo")).stato, Stato::Duplicato) << codice;
    }
    ASSERT_EQ(archivio.Elenco().size(), 1u);
    EXPECT_EQ(archivio.Cerca("0000AB")->Nome, QStringLiteral("Primo"));
}

TEST_F(Archivio, GoneRecordIsNotFoundForChangeAndDelete) {
    EXPECT_EQ(archivio.Modifica(Cliente("000001", "Nessuno")).stato, Stato::NonTrovato);
    EXPECT_EQ(archivio.Elimina("000001").stato, Stato::NonTrovato);
    EXPECT_TRUE(archivio.Elenco().empty());
}

TEST_F(Archivio, TextsOfAnyContentComeBackAsTyped) {
    const QString lunghi[] = {QString(40, QChar(0xE8)), QString(40, u'\''), QString(30, QChar(0x20AC)),
                              QString(25, u'"')};
    const struct {
        QString codice, nome, indirizzo, citta, telefono, note;
    } kCasi[] = {
        {"000001", "O'Brien", "x'); DROP TABLE Archivio; --", "\"Citt\u00e0\"", "+39 (02) 1", "a\r\nb\nc\td"},
        {"000002", lunghi[0], lunghi[1], lunghi[2], lunghi[3], QString(5000, u'n')},
        {"00'; -", "   ", " ", " ", " ", ""},
    };
    for (const auto& c : kCasi) {
        RecordCliente r{c.codice, c.nome, c.indirizzo, c.citta, c.telefono, c.note, 0};
        ASSERT_TRUE(archivio.Aggiungi(r).ok()) << c.codice.toStdString();
        const auto letto = archivio.Cerca(c.codice);
        ASSERT_TRUE(letto.has_value()) << c.codice.toStdString();
        EXPECT_EQ(letto->Nome, c.nome);
        EXPECT_EQ(letto->Indirizzo, c.indirizzo);
        EXPECT_EQ(letto->Citta, c.citta);
        EXPECT_EQ(letto->Telefono, c.telefono);
        EXPECT_EQ(letto->Note, c.note);
        EXPECT_TRUE(letto->Note.has_value());
    }
    archivio.Chiudi();
    ASSERT_TRUE(archivio.Apri(percorso).ok());  // the table is still there
    EXPECT_EQ(archivio.Elenco().size(), std::size(kCasi));
}

TEST_F(Archivio, OverLongTextIsRefusedByTheTable) {
    const struct {
        const char* campo;
        RecordCliente record;
    } kCasi[] = {
        {"Codice", RecordCliente{QString(7, u'1'), "n", "i", "c", "t", "", 0}},
        {"Nome", RecordCliente{"000001", QString(41, u'n'), "i", "c", "t", "", 0}},
        {"Indirizzo", RecordCliente{"000001", "n", QString(41, u'i'), "c", "t", "", 0}},
        {"Citta", RecordCliente{"000001", "n", "i", QString(31, u'c'), "t", "", 0}},
        {"Telefono", RecordCliente{"000001", "n", "i", "c", QString(26, u't'), "", 0}},
    };
    for (const auto& c : kCasi) {
        const EsitoArchivio esito = archivio.Aggiungi(c.record);
        EXPECT_EQ(esito.stato, Stato::Errore) << c.campo;
        EXPECT_FALSE(esito.errore.isEmpty()) << c.campo;
    }
    EXPECT_TRUE(archivio.Elenco().empty());
}

TEST_F(Archivio, ColumnsWithoutValueReadAsNothing) {
    {
        ConnessioneProva altra(percorso);
        ASSERT_TRUE(altra.Esegui("INSERT INTO Archivio (Codice) VALUES ('000009')"));
    }
    const auto letto = archivio.Cerca("000009");
    ASSERT_TRUE(letto.has_value());
    EXPECT_FALSE(letto->Nome.has_value());
    EXPECT_FALSE(letto->Note.has_value());
    EXPECT_FALSE(letto->Rotazione.has_value());
}

TEST_F(Archivio, LockedArchiveFailsWritesAndKeepsRecords) {
    ASSERT_TRUE(archivio.Aggiungi(Cliente("000001", "Primo")).ok());
    ConnessioneProva altra(percorso);
    ASSERT_TRUE(altra.Esegui("BEGIN EXCLUSIVE"));
    const EsitoArchivio aggiunta = archivio.Aggiungi(Cliente("000002", "Secondo"));
    EXPECT_EQ(aggiunta.stato, Stato::Errore);
    EXPECT_FALSE(aggiunta.errore.isEmpty());
    EXPECT_EQ(archivio.Elimina("000001").stato, Stato::Errore);
    EXPECT_EQ(archivio.Modifica(Cliente("000001", "Cambiato")).stato, Stato::Errore);
    ASSERT_TRUE(altra.Esegui("ROLLBACK"));
    EXPECT_EQ(Codici(), QStringList({"000001"}));
    EXPECT_EQ(archivio.Cerca("000001")->Nome, QStringLiteral("Primo"));
    EXPECT_TRUE(archivio.Aggiungi(Cliente("000002", "Secondo")).ok());  // the write lock is gone
}

TEST_F(Archivio, FullArchiveRollsBackAndKeepsEarlierRecords) {
    ASSERT_TRUE(archivio.Aggiungi(Cliente("000001", "Primo")).ok());
    QSqlQuery q(QSqlDatabase::database(archivio.NomeConnessione(), false));
    ASSERT_TRUE(q.exec("PRAGMA page_count") && q.next());
    const int pagine = q.value(0).toInt();
    q.finish();
    ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pagine)));
    RecordCliente grande = Cliente("000002", "Secondo");
    grande.Note = QString(200000, u'x');
    const EsitoArchivio esito = archivio.Aggiungi(grande);
    EXPECT_EQ(esito.stato, Stato::Errore);
    EXPECT_FALSE(esito.errore.isEmpty());
    EXPECT_EQ(Codici(), QStringList({"000001"}));
    EXPECT_EQ(archivio.Cerca("000001")->Nome, QStringLiteral("Primo"));
}

TEST(ArchivioAperto, NotOpenableArchivesAreRefusedAndLeftAsTheyWere) {
    const struct {
        const char* caso;
        QByteArray contenuto;  // empty: no file
        const char* sql;       // run on a fresh SQLite file instead
    } kCasi[] = {
        {"missing", {}, nullptr},
        {"not SQLite", "questo non e' un database\r\n", nullptr},
        {"without the table", {}, "CREATE TABLE Altro (x INTEGER)"},
        {"without a column",
         {},
         "CREATE TABLE Archivio (Codice TEXT, Nome TEXT, Indirizzo TEXT, Citta TEXT, "
         "Telefono TEXT, Note TEXT)"},
    };
    for (const auto& c : kCasi) {
        TempProgramFolder cartella;
        const QString percorso = cartella.file(QString::fromLatin1(kFileArchivio));
        if (!c.contenuto.isEmpty()) cartella.write(kFileArchivio, c.contenuto);
        if (c.sql) {
            cartella.write(kFileArchivio, {});
            ConnessioneProva altra(percorso);
            ASSERT_TRUE(altra.Esegui(c.sql)) << c.caso;
        }
        const QByteArray prima = QFile::exists(percorso) ? cartella.read(kFileArchivio) : QByteArray();
        ArchivioClienti archivio;
        const EsitoArchivio esito = archivio.Apri(percorso);
        EXPECT_EQ(esito.stato, Stato::Errore) << c.caso;
        EXPECT_FALSE(esito.errore.isEmpty()) << c.caso;
        EXPECT_FALSE(archivio.Aperto()) << c.caso;
        EXPECT_FALSE(archivio.Aggiungi(Cliente("000001", "x")).ok()) << c.caso;
        if (c.contenuto.isEmpty() && !c.sql) {
            EXPECT_FALSE(QFile::exists(percorso)) << c.caso;
        } else {
            EXPECT_EQ(cartella.read(kFileArchivio), prima) << c.caso;
        }
    }
}

TEST(ArchivioAperto, DamagedArchiveFailsItsCheck) {
    TempProgramFolder cartella;
    const QString percorso = cartella.file(QString::fromLatin1(kFileArchivio));
    ASSERT_TRUE(CreaArchivioVuoto(percorso, nullptr));
    {
        ArchivioClienti archivio;
        ASSERT_TRUE(archivio.Apri(percorso).ok());
        for (int i = 0; i < 300; ++i)
            ASSERT_TRUE(
                archivio.Aggiungi(Cliente(QStringLiteral("%1").arg(i, 6, 10, QChar(u'0')), "Nome")).ok());
    }
    QByteArray byte = cartella.read(kFileArchivio);
    ASSERT_GT(byte.size(), 4096 * 3);
    for (qsizetype i = 4096 * 2; i < 4096 * 3; ++i) byte[i] = char(0x5A);  // one page of the index or table
    cartella.write(kFileArchivio, byte);
    ArchivioClienti archivio;
    const EsitoArchivio esito = archivio.Apri(percorso);
    EXPECT_EQ(esito.stato, Stato::Errore);
    EXPECT_EQ(cartella.read(kFileArchivio), byte);
}

TEST(CreaArchivio, NeverOverwritesAFile) {
    TempProgramFolder cartella;
    cartella.write(kFileArchivio, "dati dell'installatore");
    EXPECT_FALSE(CreaArchivioVuoto(cartella.file(QString::fromLatin1(kFileArchivio)), nullptr));
    EXPECT_EQ(cartella.read(kFileArchivio), QByteArray("dati dell'installatore"));
}

}  // namespace
