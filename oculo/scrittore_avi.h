#pragma once
#include <QString>
#include <cstdint>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVIOContext;
struct AVPacket;
struct SwsContext;

// One clip being written: the encoder, the AVI muxer and the file. Frames are
// stamped from the wall clock at 25 per second, so a clip lasts as long as its
// recording; a frame of another size is scaled to the clip's.
class ScrittoreAvi {
public:
    enum class Apertura { Ok, Compressore, File };

    ScrittoreAvi() = default;
    ~ScrittoreAvi();
    ScrittoreAvi(const ScrittoreAvi&) = delete;
    ScrittoreAvi& operator=(const ScrittoreAvi&) = delete;

    // limiteByte >= 0 makes every write past that many bytes fail with "no
    // space left", as a full disk does.
    Apertura Apri(const QString& percorso, const char* encoder, int larghezza, int altezza,
                  int64_t limiteByte = -1);
    // 0, or the error of the failed write.
    int Scrivi(const AVFrame* fotogramma, int64_t ms);
    // Flushes the encoder and writes the index; 0 or the error.
    int Chiudi();
    bool Aperto() const { return out_ != nullptr; }
    // The error of the last failed step.
    int UltimoErrore() const { return errore_; }

    // FFmpeg 5 passes the bytes as non-const.
    static int ScriviFile(void* opaco, uint8_t* dati, int dimensione);
    static int64_t CercaFile(void* opaco, int64_t posizione, int origine);

private:
    int Invia(const AVFrame* frame);
    void Libera();

    AVCodecContext* enc_ = nullptr;
    AVFormatContext* out_ = nullptr;
    AVIOContext* io_ = nullptr;
    AVFrame* conv_ = nullptr;
    AVPacket* pkt_ = nullptr;
    SwsContext* sws_ = nullptr;
    int fd_ = -1;
    int64_t scritti_ = 0;
    int64_t limite_ = -1;
    int64_t ultimoPts_ = -1;
    int errore_ = 0;
};
