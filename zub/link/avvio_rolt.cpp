#include "avvio_rolt.h"

#include <QProcess>
#include <QStringList>

#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "common/testo.h"

QString PercorsoRolt() { return CartellaProgramma() + QStringLiteral("/rolt"); }

EsitoOperazione AvviaRolt(const QString& numCliente, const QString& codiceLingua) {
    const QString cliente = TrimBlanks(numCliente);
    if (!NumeroClienteValido(cliente))
        return EsitoOperazione::Fallita(QStringLiteral("Invalid customer number \"%1\"").arg(numCliente));
    if (!CodiceLinguaValido(codiceLingua))
        return EsitoOperazione::Fallita(QStringLiteral("Invalid language code \"%1\"").arg(codiceLingua));

    QProcess rolt;
    rolt.setProgram(PercorsoRolt());
    rolt.setArguments({QStringLiteral("-a") + cliente, QStringLiteral("-l") + codiceLingua});
    rolt.setWorkingDirectory(CartellaProgramma());
    rolt.setStandardInputFile(QProcess::nullDevice());
    if (!rolt.startDetached()) return EsitoOperazione::Fallita(rolt.errorString());
    return EsitoOperazione::Riuscita();
}
