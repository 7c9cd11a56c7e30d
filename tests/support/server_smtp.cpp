#include "support/server_smtp.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Bounds on a start and a stop that went wrong, never waited out when all is well.
constexpr int kAttesaMs = 20000;

QByteArray Leggi(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray Base64(const QJsonValue& v) { return QByteArray::fromBase64(v.toString().toLatin1()); }

}  // namespace

bool ServerSmtp::Avvia(const Opzioni& opzioni) {
    if (!cartella_.isValid()) {
        errore_ = QStringLiteral("no folder for the messages");
        return false;
    }
    processo_.setProgram(QStringLiteral("/usr/bin/python3"));
    // -I: no PYTHONPATH, PYTHONHOME or user site may bring another aiosmtpd.
    processo_.setArguments(
        {QStringLiteral("-I"), QStringLiteral(ZUB_SMTP_SCRIPT), QStringLiteral("--porta"),
         QString::number(opzioni.porta), QStringLiteral("--cartella"), cartella_.path(),
         QStringLiteral("--utente"), opzioni.utente, QStringLiteral("--password"), opzioni.password,
         QStringLiteral("--certificato"), opzioni.certificato, QStringLiteral("--chiave"), opzioni.chiave,
         QStringLiteral("--tls"),
         opzioni.tls == Tls::Implicito ? QStringLiteral("implicito") : QStringLiteral("starttls")});
    processo_.start();
    if (!processo_.waitForStarted(kAttesaMs)) {
        errore_ = QStringLiteral("/usr/bin/python3 did not start: ") + processo_.errorString();
        return false;
    }
    // The script prints its port once it listens.
    QByteArray uscita;
    while (!uscita.contains('\n')) {
        if (!processo_.waitForReadyRead(kAttesaMs)) {
            errore_ = QStringLiteral("the SMTP server did not come up: ") +
                      QString::fromUtf8(processo_.readAllStandardError());
            Ferma();
            return false;
        }
        uscita += processo_.readAllStandardOutput();
    }
    const QByteArray riga = uscita.left(uscita.indexOf('\n')).trimmed();
    bool ok = false;
    if (riga.startsWith("PORTA ")) porta_ = riga.mid(6).toUShort(&ok);
    if (!ok || porta_ == 0) {
        errore_ = QStringLiteral("unexpected first line of the SMTP server: ") + QString::fromUtf8(riga);
        Ferma();
        return false;
    }
    return true;
}

void ServerSmtp::Ferma() {
    if (processo_.state() == QProcess::NotRunning) return;
    processo_.terminate();
    if (!processo_.waitForFinished(kAttesaMs)) {
        processo_.kill();
        processo_.waitForFinished(kAttesaMs);
    }
}

std::vector<ServerSmtp::Ricevuto> ServerSmtp::Ricevuti() const {
    std::vector<Ricevuto> r;
    const QDir dir(cartella_.path());
    for (const QString& nome : dir.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        const QJsonObject o = QJsonDocument::fromJson(Leggi(dir.filePath(nome))).object();
        Ricevuto m;
        m.mittente = o.value(QStringLiteral("mittente")).toString().toUtf8();
        for (const QJsonValue& d : o.value(QStringLiteral("destinatari")).toArray())
            m.destinatari.append(d.toString().toUtf8());
        m.cifrato = o.value(QStringLiteral("cifrato")).toBool();
        m.utente = o.value(QStringLiteral("utente")).toString().toUtf8();
        m.meccanismo = o.value(QStringLiteral("meccanismo")).toString().toUtf8();
        const QJsonObject l = o.value(QStringLiteral("lettura")).toObject();
        const QJsonObject h = l.value(QStringLiteral("intestazioni")).toObject();
        m.da = h.value(QStringLiteral("From")).toString();
        m.a = h.value(QStringLiteral("To")).toString();
        m.oggetto = h.value(QStringLiteral("Subject")).toString();
        const QJsonObject n = l.value(QStringLiteral("numero_intestazioni")).toObject();
        m.quantiFrom = n.value(QStringLiteral("From")).toInt();
        m.quantiTo = n.value(QStringLiteral("To")).toInt();
        m.quantiSubject = n.value(QStringLiteral("Subject")).toInt();
        m.quantiBcc = n.value(QStringLiteral("Bcc")).toInt();
        m.quantiCc = n.value(QStringLiteral("Cc")).toInt();
        const QJsonObject t = l.value(QStringLiteral("testo")).toObject();
        m.testo = Base64(t.value(QStringLiteral("dati")));
        m.charset = t.value(QStringLiteral("charset")).toString();
        for (const QJsonValue& v : l.value(QStringLiteral("allegati")).toArray())
            m.allegati.append({v.toObject().value(QStringLiteral("nome")).toString(),
                               Base64(v.toObject().value(QStringLiteral("dati")))});
        for (const QJsonValue& d : l.value(QStringLiteral("difetti")).toArray())
            m.difetti.append(d.toString());
        m.crlf = l.value(QStringLiteral("crlf")).toBool();
        m.dati = Leggi(dir.filePath(nome.chopped(5) + QStringLiteral(".eml")));
        r.push_back(std::move(m));
    }
    return r;
}
