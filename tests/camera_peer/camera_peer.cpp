#include "camera_peer.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QTimer>

CameraPeer::CameraPeer(OpzioniPeer opzioni, QObject* parent) : QObject(parent), op_(std::move(opzioni)) {
    connect(&server_, &QTcpServer::newConnection, this, &CameraPeer::Accetta);
}

CameraPeer::~CameraPeer() { server_.close(); }

bool CameraPeer::Avvia() {
    if (!server_.listen(QHostAddress::LocalHost, 0)) return false;
    QTimer::singleShot(op_.vitaMs, this, [this] {
        server_.close();
        for (QTcpSocket* s : findChildren<QTcpSocket*>()) s->abort();
    });
    return true;
}

QString CameraPeer::Url(const QString& percorso) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(Porta()).arg(percorso);
}

void CameraPeer::Accetta() {
    while (QTcpSocket* s = server_.nextPendingConnection()) {
        ++connessioni_;
        s->setParent(this);
        if (op_.modo == OpzioniPeer::Modo::ChiudiSubito) {
            s->abort();
            s->deleteLater();
            continue;
        }
        if (op_.modo == OpzioniPeer::Modo::Silenzio) continue;
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Richiesta(s); });
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    }
}

void CameraPeer::Richiesta(QTcpSocket* s) {
    if (s->property("servito").toBool()) {
        s->readAll();
        return;
    }
    QByteArray testa = s->property("testa").toByteArray() + s->readAll();
    s->setProperty("testa", testa);
    if (!testa.contains("\r\n\r\n")) return;
    s->setProperty("servito", true);

    const QList<QByteArray> righe = testa.left(testa.indexOf("\r\n\r\n")).split('\n');
    const QList<QByteArray> prima = righe.value(0).trimmed().split(' ');
    const QByteArray percorso = prima.value(1);
    QByteArray autorizzazione;
    for (const QByteArray& r : righe)
        if (r.toLower().startsWith("authorization: basic "))
            autorizzazione = QByteArray::fromBase64(r.mid(21).trimmed());
    if (!autorizzazione.isEmpty()) credenziali_.append(QString::fromUtf8(autorizzazione));

    auto rispondiEChiudi = [s](const QByteArray& risposta) {
        s->write(risposta);
        s->disconnectFromHost();
    };
    if (op_.modo == OpzioniPeer::Modo::Pagina404 || percorso != "/video.mjpg")
        return rispondiEChiudi("HTTP/1.0 404 Not Found\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
    if (!op_.utente.isEmpty() && autorizzazione != (op_.utente + u':' + op_.password).toUtf8())
        return rispondiEChiudi(
            "HTTP/1.0 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"camera\"\r\n"
            "Connection: close\r\nContent-Length: 0\r\n\r\n");
    if (op_.modo == OpzioniPeer::Modo::SpazzaturaDopo200) {
        QByteArray spazzatura(64 * 1024, '\0');
        QRandomGenerator gen(26);
        for (char& c : spazzatura) c = static_cast<char>(gen.bounded(256));
        return rispondiEChiudi("HTTP/1.0 200 OK\r\nContent-Type: application/octet-stream\r\n\r\n" +
                               spazzatura);
    }
    s->write(
        "HTTP/1.0 200 OK\r\nConnection: close\r\n"
        "Content-Type: multipart/x-mixed-replace;boundary=ffmpeg\r\n\r\n");
    auto* t = new QTimer(s);
    auto* numero = new int(0);
    connect(t, &QObject::destroyed, [numero] { delete numero; });
    connect(t, &QTimer::timeout, s, [this, s, t, numero] { InviaFotogramma(s, t, numero); });
    t->start(1000 / qMax(1, op_.fps));
    InviaFotogramma(s, t, numero);
}

void CameraPeer::InviaFotogramma(QTcpSocket* s, QTimer* t, int* numero) {
    if (op_.stopDopo >= 0 && *numero >= op_.stopDopo) {
        t->stop();
        s->disconnectFromHost();
        return;
    }
    QByteArray jpeg = Jpeg(*numero);
    if (op_.troncaOgniTerzo && *numero % 3 == 2) jpeg.truncate(jpeg.size() / 2);
    s->write("--ffmpeg\r\nContent-Type: image/jpeg\r\nContent-Length: " + QByteArray::number(jpeg.size()) +
             "\r\n\r\n" + jpeg + "\r\n");
    ++*numero;
    ++inviati_;
}

QByteArray CameraPeer::Jpeg(int numero) const {
    const bool alternata = op_.dimensioneAlternata.isValid() && (numero / qMax(1, op_.fps)) % 2 == 1;
    const QSize d = alternata ? op_.dimensioneAlternata : op_.dimensione;
    QImage img(d, QImage::Format_RGB32);
    img.fill(QColor::fromHsv((numero * 7) % 360, 200, 200));
    {
        // The counter as a moving bar, readable without fonts.
        QPainter p(&img);
        p.fillRect(QRect((numero * 4) % qMax(1, d.width()), 0, 8, d.height()), Qt::white);
    }
    QByteArray dati;
    QBuffer b(&dati);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "JPG", 80);
    return dati;
}
