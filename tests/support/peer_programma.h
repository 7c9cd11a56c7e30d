#pragma once
// The panel_peer program for tests that start the real zub, driven line by line
// on its standard input and output, and a customer that logs in to it by itself.
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/sito_cliente.h"

class PeerProgramma {
public:
    bool Avvia(const QStringList& altro = {}) {
        peer_.start(QStringLiteral(PANEL_PEER_PROGRAM), QStringList{"--family", "x", "--tcp"} + altro);
        porta_ = Riga(10000).toInt();
        return porta_ > 0;
    }
    ~PeerProgramma() {
        if (peer_.state() == QProcess::NotRunning) return;
        peer_.closeWriteChannel();
        if (!peer_.waitForFinished(3000)) {
            peer_.kill();
            peer_.waitForFinished();
        }
    }
    int porta() const { return porta_; }
    QByteArray Comando(const QByteArray& riga, int ms) {
        peer_.write(riga + '\n');
        return Riga(ms);
    }

private:
    QByteArray Riga(int ms) {
        QElapsedTimer t;
        t.start();
        while (!peer_.canReadLine() && t.elapsed() < ms) peer_.waitForReadyRead(100);
        return peer_.readLine().trimmed();
    }
    QProcess peer_;
    int porta_ = 0;
};

// A protocol X customer with one map and automatic logon to the peer on that port.
inline SitoCliente SitoLogonAutomatico(int porta) {
    SitoCliente s;
    Imposta_Default_Cliente(s, QStringLiteral("111111"), QStringLiteral("999999"));
    Dati_Cliente& m = s.MappaCliente;
    m.Risoluzione = QStringLiteral("1024x768");
    m.TipoLink = 1;
    m.NumMappe = 1;
    m.Mappe[1].NomeFile = QStringLiteral("pianta.png");
    m.LogonAutomatico = 1;
    m.CodiceConnessione = QStringLiteral("123456");
    m.UsoSocket = 1;
    m.IndirizzoIP = {0, 127, 0, 0, 1};
    m.Port_IP_KOVRA = porta;
    return s;
}
