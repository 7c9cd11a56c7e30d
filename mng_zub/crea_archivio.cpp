#include "mng_zub/crea_archivio.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "mng_zub/schema_archivio.h"

bool CreaArchivioVuoto(const QString& percorso, QString* errore) {
    const QFileInfo info(percorso);
    if (info.exists()) {
        if (errore) *errore = QStringLiteral("already there: ") + percorso;
        return false;
    }
    QDir().mkpath(info.absolutePath());
    const QString nome = QStringLiteral("crea_archivio");
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(info.absoluteFilePath());
        ok = db.open();
        if (!ok && errore) *errore = db.lastError().text();
        for (const char* istruzione : kSchemaArchivio) {
            if (!ok) break;
            QSqlQuery q(db);
            ok = q.exec(QString::fromLatin1(istruzione));
            if (!ok && errore) *errore = q.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return ok;
}
