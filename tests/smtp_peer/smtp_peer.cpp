#include "smtp_peer/smtp_peer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

namespace {

class SessioneSmtp : public QObject {
public:
    SessioneSmtp(QSslSocket* s, const SmtpPeer::Opzioni& o, SmtpPeer::Stato& stato)
        : QObject(s), s_(s), o_(o), stato_(stato) {
        connect(s_, &QSslSocket::readyRead, this, [this] { Leggi(); });
        connect(s_, &QSslSocket::disconnected, s_, &QObject::deleteLater);
        connect(s_, &QSslSocket::encrypted, this, [this] {
            if (o_.tls == SmtpPeer::Tls::Implicito) Saluta();
        });
        if (o_.muto) return;
        if (o_.tls == SmtpPeer::Tls::Implicito)
            Cifra();
        else
            Saluta();
    }

private:
    void Saluta() { Scrivi("220 smtp-peer ESMTP"); }
    void Scrivi(const QByteArray& riga) { s_->write(riga + "\r\n"); }
    void Cifra() {
        QFile c(o_.certificato), k(o_.chiave);
        c.open(QIODevice::ReadOnly);
        k.open(QIODevice::ReadOnly);
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setLocalCertificate(QSslCertificate(c.readAll()));
        conf.setPrivateKey(QSslKey(k.readAll(), QSsl::Ec));
        conf.setPeerVerifyMode(QSslSocket::VerifyNone);
        s_->setSslConfiguration(conf);
        s_->startServerEncryption();
    }
    void Annota(const QByteArray& riga) {
        std::lock_guard l(stato_.m);
        stato_.comandi.append(QString::fromUtf8(riga));
    }

    void Leggi() {
        while (s_->canReadLine()) {
            QByteArray riga = s_->readLine();
            riga.chop(riga.endsWith("\r\n") ? 2 : 1);
            if (inDati_)
                Dati(riga);
            else
                Comando(riga);
        }
    }

    void Dati(const QByteArray& riga) {
        if (riga == ".") {
            inDati_ = false;
            std::lock_guard l(stato_.m);
            stato_.ricevuti.push_back(corrente_);
            corrente_.dati.clear();
            corrente_.destinatari.clear();
            Scrivi("250 2.0.0 accepted");
            return;
        }
        corrente_.dati += (riga.startsWith('.') ? riga.mid(1) : riga) + "\r\n";
    }

    bool Credenziali(const QByteArray& base64Plain) {
        const QList<QByteArray> p = QByteArray::fromBase64(base64Plain).split('\0');
        return p.size() == 3 && Accesso(p[1], p[2]);
    }
    bool Accesso(const QByteArray& u, const QByteArray& pw) {
        if (u != o_.utente.toUtf8() || pw != o_.password.toUtf8()) return false;
        corrente_.utente = u;
        return true;
    }
    void EsitoAccesso(bool ok) { Scrivi(ok ? "235 2.7.0 ok" : "535 5.7.8 credentials invalid"); }

    void Comando(const QByteArray& riga) {
        const QByteArray v = riga.left(4).toUpper();
        if (attesa_ == Attesa::Plain) {
            attesa_ = Attesa::Nulla;
            return EsitoAccesso(Credenziali(riga));
        }
        if (attesa_ == Attesa::Utente) {
            utenteLogin_ = QByteArray::fromBase64(riga);
            attesa_ = Attesa::Password;
            return Scrivi("334 UGFzc3dvcmQ6");
        }
        if (attesa_ == Attesa::Password) {
            attesa_ = Attesa::Nulla;
            return EsitoAccesso(Accesso(utenteLogin_, QByteArray::fromBase64(riga)));
        }
        Annota(v == "AUTH" ? riga.left(10) : riga);
        const bool tlsFatto = s_->isEncrypted();
        const bool tlsMancante = o_.tls == SmtpPeer::Tls::StartTls && !tlsFatto;
        if (v == "EHLO") {
            Scrivi("250-smtp-peer");
            if (tlsMancante) Scrivi("250-STARTTLS");
            if (!o_.utente.isEmpty() && !tlsMancante) Scrivi("250-AUTH PLAIN LOGIN");
            return Scrivi("250 8BITMIME");
        }
        if (v == "HELO") return Scrivi("250 smtp-peer");
        if (v == "STAR" && tlsMancante) {
            Scrivi("220 2.0.0 go ahead");
            s_->flush();
            return Cifra();
        }
        if (v == "QUIT") {
            Scrivi("221 bye");
            s_->disconnectFromHost();
            return;
        }
        if (v == "RSET" || v == "NOOP") return Scrivi("250 ok");
        if (v == "AUTH") {
            if (tlsMancante) return Scrivi("530 5.7.0 STARTTLS first");
            const QList<QByteArray> p = riga.split(' ');
            const QByteArray meccanismo = p.value(1).toUpper();
            if (meccanismo == "PLAIN" && p.size() > 2) return EsitoAccesso(Credenziali(p[2]));
            if (meccanismo == "PLAIN") {
                attesa_ = Attesa::Plain;
                return Scrivi("334 ");
            }
            if (meccanismo == "LOGIN") {
                attesa_ = Attesa::Utente;
                return Scrivi("334 VXNlcm5hbWU6");
            }
            return Scrivi("504 mechanism not supported");
        }
        if (v == "MAIL") {
            if (tlsMancante) return Scrivi("530 5.7.0 STARTTLS first");
            if (!o_.utente.isEmpty() && corrente_.utente.isEmpty())
                return Scrivi("530 5.7.0 authentication required");
            corrente_.mittente = Indirizzo(riga);
            corrente_.cifrato = tlsFatto;
            return Scrivi("250 ok");
        }
        if (v == "RCPT") {
            const QByteArray a = Indirizzo(riga);
            if (o_.rifiutati.contains(QString::fromUtf8(a))) return Scrivi("550 5.1.1 no such user");
            corrente_.destinatari.append(a);
            return Scrivi("250 ok");
        }
        if (v == "DATA") {
            if (corrente_.destinatari.isEmpty()) return Scrivi("503 no recipients");
            inDati_ = true;
            return Scrivi("354 go ahead");
        }
        Scrivi("502 not implemented");
    }

    static QByteArray Indirizzo(const QByteArray& riga) {
        const qsizetype a = riga.indexOf('<'), b = riga.indexOf('>');
        return a >= 0 && b > a ? riga.mid(a + 1, b - a - 1) : QByteArray();
    }

    enum class Attesa { Nulla, Plain, Utente, Password };
    QSslSocket* s_;
    const SmtpPeer::Opzioni& o_;
    SmtpPeer::Stato& stato_;
    SmtpPeer::Ricevuto corrente_;
    QByteArray utenteLogin_;
    Attesa attesa_ = Attesa::Nulla;
    bool inDati_ = false;
};

class ServerSmtp : public QTcpServer {
public:
    ServerSmtp(const SmtpPeer::Opzioni& o, SmtpPeer::Stato& stato) : o_(o), stato_(stato) {}

protected:
    void incomingConnection(qintptr descrittore) override {
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(descrittore)) {
            delete s;
            return;
        }
        {
            std::lock_guard l(stato_.m);
            ++stato_.connessioni;
        }
        new SessioneSmtp(s, o_, stato_);
    }

private:
    const SmtpPeer::Opzioni& o_;
    SmtpPeer::Stato& stato_;
};

}  // namespace

SmtpPeer::SmtpPeer(const Opzioni& opzioni) : opzioni_(opzioni), contesto_(new QObject) {
    contesto_->moveToThread(&thread_);
    QObject::connect(&thread_, &QThread::finished, contesto_, &QObject::deleteLater);
    thread_.start();
    QMetaObject::invokeMethod(
        contesto_,
        [this] {
            auto* s = new ServerSmtp(opzioni_, stato_);
            s->setParent(contesto_);
            s->listen(QHostAddress::LocalHost, opzioni_.porta);
            porta_ = s->serverPort();
            server_ = s;
        },
        Qt::BlockingQueuedConnection);
}

SmtpPeer::~SmtpPeer() {
    QObject* s = server_;
    QMetaObject::invokeMethod(
        s, [s] { delete s; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
}

std::vector<SmtpPeer::Ricevuto> SmtpPeer::ricevuti() const {
    std::lock_guard l(stato_.m);
    return stato_.ricevuti;
}

int SmtpPeer::connessioni() const {
    std::lock_guard l(stato_.m);
    return stato_.connessioni;
}

QStringList SmtpPeer::comandi() const {
    std::lock_guard l(stato_.m);
    return stato_.comandi;
}
