// Benchmark, run by hand: an archive of 10,000 customers; a look-up by code,
// a save (one synchronous transaction), and a start-up until the window shows
// with the list filled. Prints the figures; asserts nothing.
#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "common/prompt.h"
#include "mng_zub/archivio_clienti.h"
#include "mng_zub/crea_archivio.h"
#include "mng_zub/istanza_mng_zub.h"
#include "mng_zub/schema_archivio.h"
#include "mng_zub/ui/frm_archivio.h"

namespace {

constexpr int kClienti = 10000;

QString Codice(int i) { return QStringLiteral("%1").arg(i, 6, 10, QChar(u'0')); }

bool Riempi(const QString& percorso) {
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("riempi"));
        db.setDatabaseName(percorso);
        ok = db.open() && db.transaction();
        QSqlQuery q(db);
        q.prepare(
            QStringLiteral("INSERT INTO Archivio VALUES (?, ?, 'Via Roma 1', 'Milano', '02 1', '', ?)"));
        for (int i = 1; ok && i <= kClienti; ++i) {
            q.addBindValue(Codice(i));
            q.addBindValue(QStringLiteral("Cliente %1").arg(i));
            q.addBindValue(i % 2);
            ok = q.exec();
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("riempi"));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir cartella;
    qputenv("ZUB_HOME", cartella.path().toLocal8Bit());
    const QString percorso = cartella.path() + u'/' + QString::fromLatin1(kFileArchivio);
    if (!CreaArchivioVuoto(percorso, nullptr) || !Riempi(percorso)) {
        std::fprintf(stderr, "could not build the archive\n");
        return 1;
    }
    RisposteTest::Attiva();

    QElapsedTimer t;
    t.start();
    IstanzaMngZub istanza(cartella.path());
    frmArchivio form;
    if (!form.Form_Load(QString(), 2, 0, 6300, istanza)) return 1;
    form.show();
    QApplication::processEvents();
    const double avvioMs = t.nsecsElapsed() / 1e6;
    std::printf("start-up until shown, %d items listed: %.1f ms\n", form.ListaClienti->count(), avvioMs);

    constexpr int kCerche = 2000;
    t.restart();
    int trovati = 0;
    for (int i = 0; i < kCerche; ++i)
        trovati += form.Archivio.Cerca(Codice(1 + (i * 7919) % kClienti)) ? 1 : 0;
    std::printf("look-up by code: %.3f ms each (%d found)\n", t.nsecsElapsed() / 1e6 / kCerche, trovati);

    constexpr int kSalvataggi = 50;
    t.restart();
    for (int i = 0; i < kSalvataggi; ++i) {
        RecordCliente r{
            QStringLiteral("A%1").arg(i, 5, 10, QChar(u'0')), "Nuovo", "Via", "Citta", "1", "", 0};
        if (!form.Archivio.Aggiungi(r).ok()) return 1;
    }
    std::printf("save: %.2f ms each\n", t.nsecsElapsed() / 1e6 / kSalvataggi);
    form.Archivio.Chiudi();
    return 0;
}
