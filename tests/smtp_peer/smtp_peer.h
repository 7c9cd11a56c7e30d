#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <mutex>
#include <vector>

// A small SMTP server on 127.0.0.1 for the mail tests, on a thread of its
// own: STARTTLS (required) or implicit TLS or plain, AUTH PLAIN and LOGIN,
// refused recipients, or a server that accepts and never greets. It keeps
// every message it receives with a summary the test reads.
class SmtpPeer {
public:
    enum class Tls { Nessuno, StartTls, Implicito };
    struct Opzioni {
        Tls tls = Tls::StartTls;
        QString certificato, chiave;  // PEM files, for TLS
        QString utente, password;     // AUTH required when utente is set
        QStringList rifiutati;        // RCPT answered 550
        bool muto = false;            // never greets
        quint16 porta = 0;            // 0: a free one
    };
    struct Ricevuto {
        QByteArray mittente;  // MAIL FROM, without <>
        QList<QByteArray> destinatari;
        QByteArray dati;       // as it came, dot-stuffing undone
        bool cifrato = false;  // TLS was on
        QByteArray utente;     // who logged in, empty: nobody
    };

    explicit SmtpPeer(const Opzioni& opzioni);
    ~SmtpPeer();
    SmtpPeer(const SmtpPeer&) = delete;
    SmtpPeer& operator=(const SmtpPeer&) = delete;

    quint16 porta() const { return porta_; }
    std::vector<Ricevuto> ricevuti() const;
    int connessioni() const;
    // Commands it was given, one line each ("AUTH" lines without their data).
    QStringList comandi() const;

    // Shared with the server's thread.
    struct Stato {
        mutable std::mutex m;
        std::vector<Ricevuto> ricevuti;
        int connessioni = 0;
        QStringList comandi;
    };

private:
    Opzioni opzioni_;
    QThread thread_;
    QObject* contesto_;  // lives on thread_, holds the server
    QObject* server_ = nullptr;
    quint16 porta_ = 0;
    Stato stato_;
};
