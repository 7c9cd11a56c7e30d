#include "mng_zub/archivio_clienti.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <atomic>

namespace {

constexpr const char* kColonne[] = {"Codice", "Nome", "Indirizzo", "Citta", "Telefono", "Note", "Rotazione"};
constexpr int kAttesaOccupatoMs = 2000;

QString NuovoNomeConnessione() {
    static std::atomic<int> contatore{0};
    return QStringLiteral("archivio_clienti_%1").arg(++contatore);
}

std::optional<QString> Testo(const QSqlQuery& q, int i) {
    const QVariant v = q.value(i);
    if (v.isNull()) return std::nullopt;
    return v.toString();
}

RecordCliente LeggiRecord(const QSqlQuery& q) {
    RecordCliente r;
    r.Codice = Testo(q, 0);
    r.Nome = Testo(q, 1);
    r.Indirizzo = Testo(q, 2);
    r.Citta = Testo(q, 3);
    r.Telefono = Testo(q, 4);
    r.Note = Testo(q, 5);
    const QVariant rot = q.value(6);
    if (!rot.isNull()) r.Rotazione = rot.toInt();
    return r;
}

QVariant Valore(const std::optional<QString>& t) { return t ? QVariant(*t) : QVariant(); }

EsitoArchivio Errore(const QString& cosa, const QSqlError& e) {
    return {EsitoArchivio::Stato::Errore, cosa + QStringLiteral(": ") + e.text()};
}

EsitoArchivio NonAperto() {
    return {EsitoArchivio::Stato::Errore, QStringLiteral("the archive is not open")};
}

// Runs one write between BEGIN IMMEDIATE and COMMIT; whatever fails rolls back.
template <typename Passo>
EsitoArchivio InTransazione(QSqlDatabase db, Passo passo) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return Errore(QStringLiteral("begin"), q.lastError());
    EsitoArchivio esito = passo(db);
    if (esito.ok()) {
        if (q.exec(QStringLiteral("COMMIT"))) return esito;
        esito = Errore(QStringLiteral("commit"), q.lastError());
    }
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    return esito;
}

}  // namespace

ArchivioClienti::ArchivioClienti() : connessione_(NuovoNomeConnessione()) {}

ArchivioClienti::~ArchivioClienti() { Chiudi(); }

EsitoArchivio ArchivioClienti::Apri(const QString& percorso) {
    Chiudi();
    // QSQLITE would create a missing file: the URI's mode=rw forbids it.
    const QString uri =
        QUrl::fromLocalFile(QFileInfo(percorso).absoluteFilePath()).toString(QUrl::FullyEncoded) +
        QStringLiteral("?mode=rw");
    EsitoArchivio esito;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connessione_);
        db.setDatabaseName(uri);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(kAttesaOccupatoMs));
        esito = [&]() -> EsitoArchivio {
            if (!db.open()) return Errore(QStringLiteral("open"), db.lastError());
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next())
                return Errore(QStringLiteral("check"), q.lastError());
            const QString controllo = q.value(0).toString();
            if (controllo != QStringLiteral("ok"))
                return {EsitoArchivio::Stato::Errore, QStringLiteral("damaged: ") + controllo};
            q.finish();
            if (!q.exec(QStringLiteral("SELECT name FROM pragma_table_info('Archivio') ORDER BY cid")))
                return Errore(QStringLiteral("table"), q.lastError());
            for (const char* colonna : kColonne) {
                if (!q.next() ||
                    q.value(0).toString().compare(QLatin1String(colonna), Qt::CaseInsensitive) != 0)
                    return {EsitoArchivio::Stato::Errore,
                            QStringLiteral("table Archivio has no column %1").arg(QLatin1String(colonna))};
            }
            q.finish();
            if (!q.exec(QStringLiteral("PRAGMA synchronous = FULL")))
                return Errore(QStringLiteral("synchronous"), q.lastError());
            return {};
        }();
    }
    aperto_ = esito.ok();
    if (!aperto_) Chiudi();
    return esito;
}

void ArchivioClienti::Chiudi() {
    aperto_ = false;
    if (!QSqlDatabase::contains(connessione_)) return;
    QSqlDatabase::database(connessione_, false).close();
    QSqlDatabase::removeDatabase(connessione_);
}

std::vector<RecordCliente> ArchivioClienti::Elenco() const {
    std::vector<RecordCliente> elenco;
    if (!aperto_) return elenco;
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.setForwardOnly(true);
    if (!q.exec(
            QStringLiteral("SELECT Codice, Nome, Indirizzo, Citta, Telefono, Note, Rotazione FROM Archivio "
                           "ORDER BY Codice")))
        return elenco;
    while (q.next()) elenco.push_back(LeggiRecord(q));
    return elenco;
}

std::optional<RecordCliente> ArchivioClienti::Cerca(const QString& codice) const {
    if (!aperto_) return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT Codice, Nome, Indirizzo, Citta, Telefono, Note, Rotazione FROM Archivio "
                       "WHERE Codice = ?"));
    q.addBindValue(codice);
    if (!q.exec() || !q.next()) return std::nullopt;
    return LeggiRecord(q);
}

QStringList ArchivioClienti::Rotanti() const {
    QStringList codici;
    if (!aperto_) return codici;
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT Codice FROM Archivio WHERE Rotazione = 1 ORDER BY Codice")))
        return codici;
    while (q.next()) codici << q.value(0).toString();
    return codici;
}

EsitoArchivio ArchivioClienti::Aggiungi(const RecordCliente& record) {
    if (!aperto_) return NonAperto();
    return InTransazione(QSqlDatabase::database(connessione_, false), [&](QSqlDatabase db) -> EsitoArchivio {
        QSqlQuery c(db);
        c.prepare(QStringLiteral("SELECT 1 FROM Archivio WHERE Codice = ?"));
        c.addBindValue(Valore(record.Codice));
        if (!c.exec()) return Errore(QStringLiteral("look-up"), c.lastError());
        if (c.next()) return {EsitoArchivio::Stato::Duplicato, {}};
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO Archivio (Codice, Nome, Indirizzo, Citta, Telefono, Note, Rotazione) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)"));
        for (const auto* t :
             {&record.Codice, &record.Nome, &record.Indirizzo, &record.Citta, &record.Telefono, &record.Note})
            q.addBindValue(Valore(*t));
        q.addBindValue(record.Rotazione ? QVariant(*record.Rotazione) : QVariant());
        if (!q.exec()) return Errore(QStringLiteral("insert"), q.lastError());
        return {};
    });
}

EsitoArchivio ArchivioClienti::Modifica(const RecordCliente& record) {
    if (!aperto_) return NonAperto();
    return InTransazione(QSqlDatabase::database(connessione_, false), [&](QSqlDatabase db) -> EsitoArchivio {
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("UPDATE Archivio SET Nome = ?, Indirizzo = ?, Citta = ?, Telefono = ?, Note = ?, "
                           "Rotazione = ? WHERE Codice = ?"));
        for (const auto* t : {&record.Nome, &record.Indirizzo, &record.Citta, &record.Telefono, &record.Note})
            q.addBindValue(Valore(*t));
        q.addBindValue(record.Rotazione ? QVariant(*record.Rotazione) : QVariant());
        q.addBindValue(Valore(record.Codice));
        if (!q.exec()) return Errore(QStringLiteral("update"), q.lastError());
        if (q.numRowsAffected() == 0) return {EsitoArchivio::Stato::NonTrovato, {}};
        return {};
    });
}

EsitoArchivio ArchivioClienti::Elimina(const QString& codice) {
    if (!aperto_) return NonAperto();
    return InTransazione(QSqlDatabase::database(connessione_, false), [&](QSqlDatabase db) -> EsitoArchivio {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM Archivio WHERE Codice = ?"));
        q.addBindValue(codice);
        if (!q.exec()) return Errore(QStringLiteral("delete"), q.lastError());
        if (q.numRowsAffected() == 0) return {EsitoArchivio::Stato::NonTrovato, {}};
        return {};
    });
}
