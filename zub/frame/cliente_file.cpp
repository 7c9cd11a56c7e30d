#include "cliente_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "common/scrittura_file.h"
#include "zub/frame/cliente_codec.h"
#include "zub/frame/istanza_unica.h"

namespace {

void RimuoviTemporaneiOrfani(const QString& percorso) {
    const QFileInfo info(percorso);
    if (IstanzaUnica::ClienteInUso(info.completeBaseName())) return;
    // The save's own pattern only: the file name, a dot and six letters or digits.
    const QRegularExpression temporaneo(QStringLiteral("^") + QRegularExpression::escape(info.fileName()) +
                                        QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    QDir cartella = info.dir();
    for (const QFileInfo& f : cartella.entryInfoList({info.fileName() + QStringLiteral(".*")},
                                                     QDir::Files | QDir::Hidden | QDir::System)) {
        if (!f.isSymLink() && temporaneo.match(f.fileName()).hasMatch()) cartella.remove(f.fileName());
    }
}

}  // namespace

EsitoFileCliente LeggiFileCliente(const QString& percorso, SitoCliente& sito) {
    EsitoFileCliente esito;
    QFile file(percorso);
    if (QFileInfo(percorso).isDir()) {
        esito.errore = QStringLiteral("%1: %2").arg(percorso, QStringLiteral("Is a directory"));
        return esito;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        esito.errore = QStringLiteral("%1: %2").arg(percorso, file.errorString());
        return esito;
    }
    RimuoviTemporaneiOrfani(percorso);
    esito.lunghezza = file.size();
    sito = SitoCliente();
    esito.completo = LeggiSitoCliente(file, sito);
    if (file.error() != QFileDevice::NoError) {
        // A read error mid-file is not an early end: the content is unknown.
        esito.errore = QStringLiteral("%1: %2").arg(percorso, file.errorString());
        return esito;
    }
    esito.ok = true;
    return esito;
}

EsitoFileCliente ScriviFileCliente(const QString& percorso, const SitoCliente& sito) {
    EsitoFileCliente esito;
    const QFileInfo info(percorso);
    // The rename would replace a read-only file: refuse it first, whoever runs the program.
    if (info.exists() && !(info.permissions() & QFileDevice::WriteOwner)) {
        esito.errore =
            QStringLiteral("%1: %2").arg(percorso, QStringLiteral("Permission denied (read-only file)"));
        return esito;
    }
    RimuoviTemporaneiOrfani(percorso);
    const QByteArray dati = ScriviSitoCliente(sito);
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        esito.errore = QStringLiteral("%1: %2").arg(percorso, file.errorString());
        return esito;
    }
    // A disk that fills up half-way: the system's reason, not Qt's "Unknown error".
    if (const QString errore = ScriviTuttoFile(file, dati); !errore.isEmpty()) {
        esito.errore = errore;
        file.cancelWriting();
        return esito;
    }
    if (info.exists()) file.setPermissions(info.permissions());
    if (!file.commit()) {
        esito.errore = QStringLiteral("%1: %2").arg(percorso, file.errorString());
        return esito;
    }
    esito.lunghezza = dati.size();
    esito.ok = true;
    return esito;
}
