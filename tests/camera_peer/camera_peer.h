#pragma once
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTcpServer>

class QTcpSocket;
class QTimer;

// A camera on 127.0.0.1 for the tests, without FFmpeg: multipart JPEG frames
// drawn with QImage, numbered by a counter.
struct OpzioniPeer {
    enum class Modo { Normale, Pagina404, SpazzaturaDopo200, ChiudiSubito, Silenzio };
    Modo modo = Modo::Normale;
    QSize dimensione{320, 240};
    int fps = 25;
    // With a user, Basic authentication is asked with a 401 and its challenge.
    QString utente;
    QString password;
    int stopDopo = -1;             // closes after so many frames
    QSize dimensioneAlternata;     // every other second at this size when valid
    bool troncaOgniTerzo = false;  // every third JPEG cut short
    int vitaMs = 120000;           // the peer closes everything after this
};

class CameraPeer : public QObject {
    Q_OBJECT
public:
    explicit CameraPeer(OpzioniPeer opzioni, QObject* parent = nullptr);
    ~CameraPeer() override;
    bool Avvia();
    quint16 Porta() const { return server_.serverPort(); }
    // "http://127.0.0.1:<port>/video.mjpg"
    QString Url(const QString& percorso = QStringLiteral("/video.mjpg")) const;
    // The "user:password" of every Authorization header received, decoded.
    const QStringList& CredenzialiRicevute() const { return credenziali_; }
    int Connessioni() const { return connessioni_; }
    int FotogrammiInviati() const { return inviati_; }

private:
    void Accetta();
    void Richiesta(QTcpSocket* s);
    void InviaFotogramma(QTcpSocket* s, QTimer* t, int* numero);
    QByteArray Jpeg(int numero) const;

    OpzioniPeer op_;
    QTcpServer server_;
    QStringList credenziali_;
    int connessioni_ = 0;
    int inviati_ = 0;
};
