#pragma once
#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <utility>
#include <vector>

// The independent SMTP server of the mail tests: tests/support/server_smtp.py
// on aiosmtpd, run by /usr/bin/python3 (Debian's aiosmtpd is installed for
// that interpreter, whatever python3 stands first on the PATH). It listens
// on 127.0.0.1 on a port of its choosing, requires TLS and AUTH, and writes
// every message it accepts into a folder that Ricevuti() reads.
class ServerSmtp {
public:
    enum class Tls { StartTls, Implicito };
    struct Opzioni {
        Tls tls = Tls::StartTls;
        QString certificato, chiave;  // PEM files
        QString utente, password;     // the only login it accepts
        quint16 porta = 0;            // 0: a free one
    };
    struct Ricevuto {
        QByteArray mittente;  // MAIL FROM, without <>
        QList<QByteArray> destinatari;
        QByteArray dati;       // the DATA bytes, dot-stuffing undone
        bool cifrato = false;  // TLS was on when DATA came
        QByteArray utente;     // who logged in
        QByteArray meccanismo;
        // As Python's MIME parser reads the message.
        QString da, a, oggetto;  // From, To, Subject, decoded
        int quantiFrom = 0, quantiTo = 0, quantiSubject = 0, quantiBcc = 0, quantiCc = 0;
        QByteArray testo;  // the text part, transfer encoding undone
        QString charset;
        QList<std::pair<QString, QByteArray>> allegati;  // file name, bytes
        QStringList difetti;
        bool crlf = false;  // every line ends with CR LF
    };

    ServerSmtp() = default;
    ~ServerSmtp() { Ferma(); }
    ServerSmtp(const ServerSmtp&) = delete;
    ServerSmtp& operator=(const ServerSmtp&) = delete;

    // Starts the server and waits until it listens; false with errore() if it
    // did not come up.
    bool Avvia(const Opzioni& opzioni);
    // Ends the process; done once, also by the destructor.
    void Ferma();

    quint16 porta() const { return porta_; }
    QString errore() const { return errore_; }
    // The messages accepted so far, in order of arrival.
    std::vector<Ricevuto> Ricevuti() const;

private:
    QProcess processo_;
    QTemporaryDir cartella_;
    quint16 porta_ = 0;
    QString errore_;
};
