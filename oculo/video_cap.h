#pragma once
#include <QImage>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

struct UsciteSessione;

// One entry of the kit's compressor list.
struct CompressoreVideo {
    QString Name;
    const char* encoder;  // FFmpeg's name
};

// The camera kit: the operations oculo relies on, over FFmpeg. All camera work
// runs on a worker thread; the open's status, the frames and the failures of a
// running stream arrive as signals on the thread that owns the kit. Nothing
// here waits for the camera: a stop or a close returns at once.
class VideoCap : public QObject {
    Q_OBJECT
public:
    explicit VideoCap(QObject* parent = nullptr);
    ~VideoCap() override;

    // Any live view or capture ends; a clip being written is closed with its index.
    void Stop();
    void ImpostaCatturaSuFile(bool attiva) { catturaSuFile_ = attiva; }
    // The second recording option: kept, without effect.
    void ImpostaOpzioneRegistrazione2(bool attiva) { opzione2_ = attiva; }
    static QList<CompressoreVideo> Compressori();
    void ImpostaCompressore(int16_t indice) { compressore_ = indice; }
    void ImpostaNomeFileCattura(const QString& percorso) { fileCattura_ = percorso; }
    // Starts the open; its status arrives as EsitoApertura.
    void ApriCameraIP(const QString& url, const QString& utente, const QString& password);
    // The newest frame at the stream's size as JPEG, never a partial file.
    // Returns false without a frame or when the file cannot be written (the
    // system's text in *errore, empty without a frame).
    bool SnapshotJPEG(const QString& percorso, int qualita, QString* errore = nullptr) const;
    QImage UltimoFotogramma() const { return ultimo_; }
    bool InCorso() const { return lavoro_.joinable(); }

    // For tests: the seconds without a frame before an open fails or a stream
    // is lost, and a disk that is full after so many bytes of a clip.
    void ImpostaTempoLimiteMs(int ms) { tempoLimiteMs_ = ms; }
    void ImpostaLimiteScrittura(int64_t byte) { limiteScrittura_ = byte; }

signals:
    void EsitoApertura(int esito);
    void Fotogramma(const QImage& immagine);
    // The stream stopped after the open (its end, or no frame for too long).
    void FlussoPerso();
    void ErroreScrittura(const QString& testoSistema);

private:
    void Riporta(int esito);
    UsciteSessione Uscite(quint64 generazione);

    bool catturaSuFile_ = false;
    bool opzione2_ = false;
    int16_t compressore_ = -1;
    QString fileCattura_;
    int tempoLimiteMs_ = 10000;
    int64_t limiteScrittura_ = -1;

    std::thread lavoro_;
    std::shared_ptr<std::atomic<bool>> ferma_;
    quint64 generazione_ = 0;  // reports of a stopped session are dropped
    QImage ultimo_;

    // The newest frame travels alone: a slow window skips frames, never queues them.
    struct Casella {
        QMutex mutex;
        QImage immagine;
        bool inViaggio = false;
    };
    std::shared_ptr<Casella> casella_;
};
