#include "impostazioni_zub.h"

#include <QSettings>

#include "common/program_folder.h"

namespace ImpostazioniZub {

namespace {
QVariant Valore(const QString& chiave, const QVariant& predefinito) {
    QSettings ini(PercorsoIni(), QSettings::IniFormat);
    return ini.value(chiave, predefinito);
}
}  // namespace

QString PercorsoIni() { return CartellaProgramma() + QStringLiteral("/zub.ini"); }

QString CodiceUtenteIniziale() {
    return Valore(QStringLiteral("cliente/CodiceUtenteIniziale"), QString::fromLatin1(kCodiceUtenteDefault))
        .toString();
}

QString CodiceInstallatoreIniziale() {
    return Valore(QStringLiteral("cliente/CodiceInstallatoreIniziale"),
                  QString::fromLatin1(kCodiceInstallatoreDefault))
        .toString();
}

int ModelloCentrale() {
    bool ok = false;
    const int v = Valore(QStringLiteral("centrale/ModelloCentrale"), 0).toInt(&ok);
    return (ok && v >= 0 && v <= 7) ? v : 0;
}

QString DispositivoSeriale(int porta) {
    const QString dispositivo = Valore(QStringLiteral("serial/COM%1").arg(porta), QString()).toString();
    if (!dispositivo.isEmpty()) return dispositivo;
    return QStringLiteral("/dev/ttyS%1").arg(porta - 1);
}

std::map<int, QString> DispositiviNominati() {
    QSettings ini(PercorsoIni(), QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("serial"));
    std::map<int, QString> nominati;
    for (const QString& chiave : ini.childKeys()) {
        if (!chiave.startsWith(QLatin1String("COM"))) continue;
        bool ok = false;
        const int n = chiave.mid(3).toInt(&ok);
        const QString dispositivo = ini.value(chiave).toString();
        if (ok && n > 0 && n <= 32767 && !dispositivo.isEmpty()) nominati[n] = dispositivo;
    }
    return nominati;
}

int ConnectTimeoutMs() {
    bool ok = false;
    const int v = Valore(QStringLiteral("tcp/ConnectTimeoutMs"), 20000).toInt(&ok);
    return (ok && v > 0) ? v : 20000;
}

}  // namespace ImpostazioniZub
