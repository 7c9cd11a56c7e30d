#include "oculo/file_oculo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "common/nomi_validi.h"

namespace {

bool NumeroTelecameraValido(const QString& n) {
    if (n == u"." || n == u"..") return false;
    for (QChar c : n)
        if (c == u'/' || c == u'\\' || c == QChar(0)) return false;
    return true;
}

QString DataOraNome(const QDateTime& quando) { return quando.toString(QStringLiteral("yy-MM-dd_HH-mm-ss")); }

bool Rinomina(const QString& da, const QString& a) {
    return std::rename(QFile::encodeName(da).constData(), QFile::encodeName(a).constData()) == 0;
}

}  // namespace

bool PercorsiOculoValidi(const StatoOculo& stato) {
    return NumeroClienteValido(stato.NumCliente) && NumeroTelecameraValido(stato.NumTelecamera);
}

QString CartellaCliente(const QString& programma, const QString& numCliente) {
    return programma + QStringLiteral("/CLIENTE/C") + numCliente;
}

void CreaCartelleAvi(const QString& programma, const StatoOculo& stato) {
    if (!PercorsiOculoValidi(stato)) return;
    const QString avi = CartellaCliente(programma, stato.NumCliente) + QStringLiteral("/Avi");
    if (!QFileInfo(avi).isDir()) return;
    QDir().mkdir(avi + QStringLiteral("/AviTmp"));
    QDir().mkdir(avi + QStringLiteral("/AviMail"));
}

QString NomeFileAvi(const QString& numTelecamera, const QDateTime& quando) {
    return u'C' + numTelecamera + u'_' + DataOraNome(quando) + QStringLiteral(".avi");
}

QString PercorsoCattura(const QString& programma, const StatoOculo& stato, const QString& nomeFileAvi) {
    if (!PercorsiOculoValidi(stato)) return {};
    const QString avi = CartellaCliente(programma, stato.NumCliente) + QStringLiteral("/Avi/");
    return avi + (stato.RegistraPerEmail == 1 ? QStringLiteral("AviTmp/") : QString()) + nomeFileAvi;
}

QString PercorsoSnapshot(const QString& programma, const StatoOculo& stato, const QDateTime& quando) {
    if (!PercorsiOculoValidi(stato)) return {};
    const QString base = CartellaCliente(programma, stato.NumCliente) + QStringLiteral("/SnapShot/C") +
                         stato.NumTelecamera + u'_' + DataOraNome(quando);
    QString percorso = base + QStringLiteral(".jpg");
    for (int n = 2; QFileInfo::exists(percorso); ++n)
        percorso = base + u'_' + QString::number(n) + QStringLiteral(".jpg");
    return percorso;
}

bool SpostaInAviMail(const QString& programma, const StatoOculo& stato, const QString& nomeFileAvi) {
    if (!PercorsiOculoValidi(stato) || nomeFileAvi.isEmpty()) return false;
    const QString avi = CartellaCliente(programma, stato.NumCliente) + QStringLiteral("/Avi/");
    const QString da = avi + QStringLiteral("AviTmp/") + nomeFileAvi;
    const QString a = avi + QStringLiteral("AviMail/") + nomeFileAvi;
    if (!QFileInfo::exists(da)) return false;
    if (Rinomina(da, a)) return true;
    // Another file system: the mailer skips names that start with ".".
    const QString nascosto = avi + QStringLiteral("AviMail/.") + nomeFileAvi;
    QFile::remove(nascosto);
    if (!QFile::copy(da, nascosto)) return false;
    if (!Rinomina(nascosto, a)) {
        QFile::remove(nascosto);
        return false;
    }
    QFile::remove(da);
    return true;
}
