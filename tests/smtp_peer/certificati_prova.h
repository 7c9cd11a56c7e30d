#pragma once
#include <QString>
#include <QTemporaryDir>

// A test CA and a server certificate it signed for 127.0.0.1 (subject
// alternative name IP 127.0.0.1), made by openssl in a temporary folder; and a
// second CA that signed nothing, for a client that must not trust the server.
class CertificatiProva {
public:
    CertificatiProva();
    bool pronti() const { return pronti_; }
    QString errore() const { return errore_; }
    QString ca() const { return dir_.filePath(QStringLiteral("ca.pem")); }
    QString altraCa() const { return dir_.filePath(QStringLiteral("altra_ca.pem")); }
    QString certificato() const { return dir_.filePath(QStringLiteral("server.pem")); }
    QString chiave() const { return dir_.filePath(QStringLiteral("server.key")); }

private:
    bool openssl(const QStringList& argomenti);
    QTemporaryDir dir_;
    bool pronti_ = false;
    QString errore_;
};
