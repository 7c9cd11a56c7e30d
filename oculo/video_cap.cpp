#include "oculo/video_cap.h"

#include <QImageWriter>
#include <QMetaObject>
#include <QSaveFile>

#include "oculo/sessione_video.h"
#include "oculo/url_camera.h"

VideoCap::VideoCap(QObject* parent) : QObject(parent) { SilenziaFFmpeg(); }

VideoCap::~VideoCap() { Stop(); }

QList<CompressoreVideo> VideoCap::Compressori() {
    return {{QStringLiteral("DivX MPEG-4"), "mpeg4"}, {QStringLiteral("Motion JPEG"), "mjpeg"}};
}

void VideoCap::Stop() {
    ++generazione_;
    if (ferma_) *ferma_ = true;
    if (lavoro_.joinable()) lavoro_.join();
    ferma_.reset();
    casella_.reset();
}

void VideoCap::Riporta(int esito) {
    const quint64 g = generazione_;
    QMetaObject::invokeMethod(
        this,
        [this, g, esito] {
            if (g == generazione_) emit EsitoApertura(esito);
        },
        Qt::QueuedConnection);
}

UsciteSessione VideoCap::Uscite(quint64 g) {
    UsciteSessione u;
    // Every report hops to the kit's thread and is dropped there once the
    // session was stopped.
    auto inVia = [this, g](auto azione) {
        QMetaObject::invokeMethod(
            this,
            [this, g, azione] {
                if (g == generazione_) azione();
            },
            Qt::QueuedConnection);
    };
    u.esito = [this, inVia](int esito) { inVia([this, esito] { emit EsitoApertura(esito); }); };
    u.perso = [this, inVia] { inVia([this] { emit FlussoPerso(); }); };
    u.erroreScrittura = [this, inVia](const QString& testo) {
        inVia([this, testo] { emit ErroreScrittura(testo); });
    };
    std::shared_ptr<Casella> casella = casella_;
    u.fotogramma = [this, inVia, casella](const QImage& img) {
        {
            QMutexLocker l(&casella->mutex);
            casella->immagine = img;
            if (casella->inViaggio) return;
            casella->inViaggio = true;
        }
        inVia([this, casella] {
            QImage img2;
            {
                QMutexLocker l(&casella->mutex);
                img2 = std::move(casella->immagine);
                casella->immagine = QImage();
                casella->inViaggio = false;
            }
            if (img2.isNull()) return;
            ultimo_ = img2;
            emit Fotogramma(img2);
        });
    };
    return u;
}

void VideoCap::ApriCameraIP(const QString& url, const QString& utente, const QString& password) {
    Stop();
    ultimo_ = QImage();
    const QList<CompressoreVideo> compressori = Compressori();
    ParametriSessione p;
    if (catturaSuFile_) {
        if (fileCattura_.isEmpty()) return Riporta(-6);
        if (compressore_ < 0 || compressore_ >= compressori.size()) return Riporta(-7);
        p.fileCattura = fileCattura_;
        p.encoder = compressori[compressore_].encoder;
    }
    const UrlCamera u = ComponiUrlCamera(url, utente, password);
    if (u.esito != 0) return Riporta(u.esito);
    p.url = u.url;
    p.whitelist = u.whitelist;
    p.rtsp = u.rtsp;
    p.tempoLimiteMs = tempoLimiteMs_;
    p.limiteScrittura = limiteScrittura_;

    ferma_ = std::make_shared<std::atomic<bool>>(false);
    casella_ = std::make_shared<Casella>();
    const UsciteSessione uscite = Uscite(generazione_);
    std::shared_ptr<std::atomic<bool>> ferma = ferma_;
    try {
        lavoro_ = std::thread([p, uscite, ferma] { EseguiSessione(p, uscite, *ferma); });
    } catch (const std::system_error&) {
        Riporta(-1);
    }
}

bool VideoCap::SnapshotJPEG(const QString& percorso, int qualita, QString* errore) const {
    if (errore) errore->clear();
    if (ultimo_.isNull()) return false;
    QSaveFile file(percorso);
    bool ok = file.open(QIODevice::WriteOnly);
    if (ok) {
        QImageWriter w(&file, "jpg");
        w.setQuality(qualita);
        ok = w.write(ultimo_);
        ok = ok && file.commit();
    }
    if (!ok) {
        if (errore) *errore = file.errorString();
        file.cancelWriting();
    }
    return ok;
}
