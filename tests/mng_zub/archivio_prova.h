#pragma once
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include "mng_zub/record_cliente.h"

// A complete record, as the record view saves one.
inline RecordCliente Cliente(const QString& codice, const QString& nome, int rotazione = 0) {
    RecordCliente r;
    r.Codice = codice;
    r.Nome = nome;
    r.Indirizzo = QStringLiteral("Via Roma 1");
    r.Citta = QStringLiteral("Milano");
    r.Telefono = QStringLiteral("02 123456");
    r.Note = QString();
    r.Rotazione = rotazione;
    return r;
}

// A second connection of the test's own on the same file, as another program would hold.
class ConnessioneProva {
public:
    explicit ConnessioneProva(const QString& percorso) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kNome);
        db.setDatabaseName(percorso);
        db.open();
    }
    ~ConnessioneProva() {
        QSqlDatabase::database(kNome, false).close();
        QSqlDatabase::removeDatabase(kNome);
    }
    ConnessioneProva(const ConnessioneProva&) = delete;
    ConnessioneProva& operator=(const ConnessioneProva&) = delete;
    bool Esegui(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(kNome, false));
        return q.exec(sql);
    }

private:
    static constexpr const char* kNome = "connessione_prova";
};
