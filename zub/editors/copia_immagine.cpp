#include "copia_immagine.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "common/scrittura_file.h"

namespace {

EsitoCopiaImmagine Fallita(const QString& file, const QString& testo) {
    return {false, false, file + QStringLiteral(": ") + testo};
}

}  // namespace

EsitoCopiaImmagine CopiaImmagine(const QString& origine, const QString& destinazione) {
    const QFileInfo da(origine);
    const QFileInfo a(destinazione);
    if (a.exists() && da.exists() && da.canonicalFilePath() == a.canonicalFilePath())
        return {true, false, {}};
    QFile sorgente(origine);
    if (!sorgente.open(QIODevice::ReadOnly)) return Fallita(origine, sorgente.errorString());
    const QByteArray dati = sorgente.readAll();
    if (sorgente.error() != QFileDevice::NoError) return Fallita(origine, sorgente.errorString());
    QSaveFile copia(destinazione);
    if (!copia.open(QIODevice::WriteOnly)) return Fallita(destinazione, copia.errorString());
    const QString errore = ScriviTuttoFile(copia, dati);
    if (!errore.isEmpty()) {
        copia.cancelWriting();
        return {false, false, errore};
    }
    if (!copia.commit()) return Fallita(destinazione, copia.errorString());
    return {true, true, {}};
}
