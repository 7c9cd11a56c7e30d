#include "zub/maps/avvio_oculo.h"

#include <QProcess>

#include "common/program_folder.h"
#include "zub/frame/cliente_dati.h"

QStringList ArgomentiRegistrazione(const QString& numCliente, int c, const Dati_Telecamera& telecamera,
                                   const Dati_Telecamera_Extra& extra, int s) {
    const Dati_Collegamento& l = telecamera.Collegamento;
    return {QStringLiteral("-a") + numCliente,
            QStringLiteral("-n") + QString::number(c),
            QStringLiteral("-i") + l.Indirizzo,
            QStringLiteral("-p") + l.Password,
            QStringLiteral("-c") + l.Utente,
            QStringLiteral("-r1"),
            QStringLiteral("-t") + QString::number(s),
            QStringLiteral("-e") + QString::number(extra.InviaClipEmail)};
}

QString TmpcmdSenzaPassword(const QStringList& argomenti) {
    QString testo;
    for (const QString& a : argomenti) {
        if (!testo.isEmpty()) testo += u' ';
        testo += a.startsWith(QLatin1String("-p")) ? QStringLiteral("-p") : a;
    }
    return testo;
}

QString AvvioOculoProcesso::PercorsoOculo() { return CartellaProgramma() + QStringLiteral("/oculo"); }

void AvvioOculoProcesso::Avvia(const QStringList& argomenti) {
    QProcess oculo;
    oculo.setProgram(PercorsoOculo());
    oculo.setArguments(argomenti);
    oculo.setWorkingDirectory(CartellaProgramma());
    oculo.setStandardInputFile(QProcess::nullDevice());
    oculo.startDetached();
}
