#pragma once
// What the mail tests share: the certificates (made once per test program),
// a server on loopback and the settings that reach it.
#include <gtest/gtest.h>

#include <memory>

#include "email_lettura.h"
#include "smtp_peer/certificati_prova.h"
#include "smtp_peer/smtp_peer.h"
#include "zub/frame/cliente_dati.h"

inline const QString kUtente = QStringLiteral("zub");
inline const QString kPassword = QStringLiteral("S3greta!pw");

inline CertificatiProva& Certificati() {
    static CertificatiProva c;
    return c;
}

inline SmtpPeer::Opzioni OpzioniPeer(SmtpPeer::Tls tls = SmtpPeer::Tls::StartTls) {
    SmtpPeer::Opzioni o;
    o.tls = tls;
    o.certificato = Certificati().certificato();
    o.chiave = Certificati().chiave();
    o.utente = kUtente;
    o.password = kPassword;
    return o;
}

inline Dati_Email ImpostazioniPer(quint16 porta, std::uint8_t sslNonRichiesto = 0) {
    Dati_Email e;
    e.Server = QStringLiteral("127.0.0.1");
    e.Porta = QString::number(porta);
    e.Utente = kUtente;
    e.Password = kPassword;
    e.Mittente = QStringLiteral("centrale@example.com");
    e.SSLNonRichiesto = sslNonRichiesto;
    return e;
}
