#include "mng_zub/file_manager.h"

#include <QFile>

#include "common/cp1252.h"

std::optional<QString> LeggiTempoRotazione(const QString& cartellaProgramma) {
    QFile f(cartellaProgramma + QStringLiteral("/MG_ZUB.ini"));
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray riga = f.readLine();
    while (riga.endsWith('\n') || riga.endsWith('\r')) riga.chop(1);
    return DaCp1252(riga);
}

void EliminaFileRotazione(const QString& cartellaProgramma) {
    QFile::remove(cartellaProgramma + QStringLiteral("/MG_ZUB_R.txt"));
}
