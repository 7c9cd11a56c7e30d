#include "zub/maps/avvio_visione.h"

#include <QProcess>

#include "common/program_folder.h"
#include "zub/frame/cliente_dati.h"
#include "zub/maps/avvio_oculo.h"

QStringList ArgomentiVisione(const QString& numCliente, int n, const Dati_Telecamera& telecamera,
                             bool modoManager) {
    const Dati_Collegamento& l = telecamera.Collegamento;
    QStringList argomenti{QStringLiteral("-a") + numCliente,  QStringLiteral("-n") + QString::number(n),
                          QStringLiteral("-i") + l.Indirizzo, QStringLiteral("-p") + l.Password,
                          QStringLiteral("-c") + l.Utente,    QStringLiteral("-r0")};
    if (modoManager) argomenti.append(QStringLiteral("-h11"));
    return argomenti;
}

bool AvviaVisione(const QStringList& argomenti, QString& motivo) {
    QProcess oculo;
    oculo.setProgram(AvvioOculoProcesso::PercorsoOculo());
    oculo.setArguments(argomenti);
    oculo.setWorkingDirectory(CartellaProgramma());
    oculo.setStandardInputFile(QProcess::nullDevice());
    if (oculo.startDetached()) return true;
    motivo = oculo.errorString();
    return false;
}
