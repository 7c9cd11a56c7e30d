#include "oculo/sessione_video.h"

#include <cerrno>
#include <chrono>
#include <memory>

#include "oculo/scrittore_avi.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace {

int64_t AdessoMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

struct Attesa {
    const std::atomic<bool>* ferma;
    std::atomic<int64_t> ultimo{0};
    int limiteMs;
    bool Scaduta() const { return AdessoMs() - ultimo.load() > limiteMs; }
};

int Interrompi(void* opaco) {
    const auto* a = static_cast<const Attesa*>(opaco);
    return a->ferma->load() || a->Scaduta() ? 1 : 0;
}

QString TestoErrore(int errore) {
    char testo[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(errore, testo, sizeof testo);
    return QString::fromLocal8Bit(testo);
}

struct Ingresso {
    AVIOContext* io = nullptr;
    AVFormatContext* fmt = nullptr;
    AVCodecContext* dec = nullptr;
    AVPacket* pkt = nullptr;
    AVFrame* frame = nullptr;
    SwsContext* sws = nullptr;
    ~Ingresso() {
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&dec);
        avformat_close_input(&fmt);
        avio_closep(&io);
    }
};

// Once the stream answered, a failure is the stream's format, not the network.
int EsitoDelFormato(int errore) {
    switch (errore) {
        case AVERROR_EXIT:
        case AVERROR(ECONNRESET):
        case AVERROR(ETIMEDOUT):
            return -5;
        case AVERROR(ENOMEM):
            return -1;
        case AVERROR_DEMUXER_NOT_FOUND:
            return -2;
        default:
            return -3;
    }
}

QImage ComeImmagine(Ingresso& in) {
    const AVFrame* f = in.frame;
    in.sws = sws_getCachedContext(in.sws, f->width, f->height, static_cast<AVPixelFormat>(f->format),
                                  f->width, f->height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
    if (!in.sws) return {};
    QImage img(f->width, f->height, QImage::Format_RGB32);
    if (img.isNull()) return {};
    uint8_t* dati[4] = {img.bits(), nullptr, nullptr, nullptr};
    int righe[4] = {static_cast<int>(img.bytesPerLine()), 0, 0, 0};
    sws_scale(in.sws, f->data, f->linesize, 0, f->height, dati, righe);
    return img;
}

// The clip of the session: opened at the first frame's size.
struct Cattura {
    ScrittoreAvi avi;
    bool finita = false;
    int64_t inizio = 0;
};

}  // namespace

int EsitoDaErrore(int errore) {
    switch (errore) {
        case AVERROR_HTTP_UNAUTHORIZED:
        case AVERROR_HTTP_FORBIDDEN:
            return -4;
        case AVERROR_HTTP_NOT_FOUND:
        case AVERROR_PROTOCOL_NOT_FOUND:
            return -8;
        case AVERROR_DEMUXER_NOT_FOUND:
            return -2;
        case AVERROR_INVALIDDATA:
        case AVERROR_EOF:
        case AVERROR_DECODER_NOT_FOUND:
        case AVERROR_STREAM_NOT_FOUND:
            return -3;
        case AVERROR(ENOMEM):
            return -1;
        default:
            // Refused, timed out, unreachable, reset, unresolved, interrupted.
            return -5;
    }
}

void SilenziaFFmpeg() { av_log_set_level(AV_LOG_QUIET); }

void EseguiSessione(const ParametriSessione& p, const UsciteSessione& u, const std::atomic<bool>& ferma) {
    Attesa attesa{&ferma, {AdessoMs()}, p.tempoLimiteMs};
    Ingresso in;
    in.fmt = avformat_alloc_context();
    in.pkt = av_packet_alloc();
    in.frame = av_frame_alloc();
    if (!in.fmt || !in.pkt || !in.frame) {
        u.esito(-1);
        return;
    }
    in.fmt->interrupt_callback = AVIOInterruptCB{&Interrompi, &attesa};
    int r = 0;
    if (!p.rtsp) {
        // The connection and the HTTP answer first, so their failures are told
        // apart from a stream that cannot be read.
        AVDictionary* opzioni = nullptr;
        av_dict_set(&opzioni, "protocol_whitelist", p.whitelist.constData(), 0);
        r = avio_open2(&in.io, p.url.constData(), AVIO_FLAG_READ, &in.fmt->interrupt_callback, &opzioni);
        av_dict_free(&opzioni);
        if (r < 0) {
            if (!ferma) u.esito(EsitoDaErrore(r));
            return;
        }
        in.fmt->pb = in.io;
        in.fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
    }
    // The same whitelist for whatever the demuxer opens itself (a playlist
    // naming local files).
    AVDictionary* opzioni = nullptr;
    av_dict_set(&opzioni, "protocol_whitelist", p.whitelist.constData(), 0);
    if (p.rtsp) av_dict_set(&opzioni, "rtsp_transport", "tcp", 0);
    r = avformat_open_input(&in.fmt, p.url.constData(), nullptr, &opzioni);
    av_dict_free(&opzioni);
    if (r < 0) {
        if (!ferma) u.esito(p.rtsp ? EsitoDaErrore(r) : EsitoDelFormato(r));
        return;
    }
    if (in.fmt->nb_streams == 0 && (r = avformat_find_stream_info(in.fmt, nullptr)) < 0) {
        if (!ferma) u.esito(EsitoDelFormato(r));
        return;
    }
    const AVCodec* codec = nullptr;
    const int video = av_find_best_stream(in.fmt, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (video < 0 || !codec) {
        u.esito(-3);
        return;
    }
    in.dec = avcodec_alloc_context3(codec);
    if (!in.dec || avcodec_parameters_to_context(in.dec, in.fmt->streams[video]->codecpar) < 0 ||
        avcodec_open2(in.dec, codec, nullptr) < 0) {
        u.esito(-3);
        return;
    }

    Cattura cattura;
    cattura.finita = p.fileCattura.isEmpty();
    bool primo = false;
    auto scriviErrore = [&](int errore) {
        cattura.avi.Chiudi();
        cattura.finita = true;
        u.erroreScrittura(TestoErrore(errore));
    };
    for (;;) {
        r = av_read_frame(in.fmt, in.pkt);
        if (ferma) break;
        if (r < 0) {
            if (!primo)
                u.esito(EsitoDelFormato(r));
            else
                u.perso();
            break;
        }
        if (in.pkt->stream_index == video) avcodec_send_packet(in.dec, in.pkt);
        av_packet_unref(in.pkt);
        while (avcodec_receive_frame(in.dec, in.frame) >= 0) {
            if (in.frame->width <= 0 || in.frame->height <= 0) continue;
            attesa.ultimo = AdessoMs();
            if (!primo && !cattura.finita) {
                cattura.inizio = AdessoMs();
                const auto a = cattura.avi.Apri(p.fileCattura, p.encoder, in.frame->width, in.frame->height,
                                                p.limiteScrittura);
                if (a == ScrittoreAvi::Apertura::Compressore) {
                    u.esito(-7);
                    return;
                }
                if (a == ScrittoreAvi::Apertura::File) {
                    cattura.finita = true;
                    u.erroreScrittura(TestoErrore(cattura.avi.UltimoErrore()));
                }
            }
            if (!primo) {
                primo = true;
                u.esito(1);
            }
            u.fotogramma(ComeImmagine(in));
            if (!cattura.finita) {
                const int e = cattura.avi.Scrivi(in.frame, AdessoMs() - cattura.inizio);
                if (e < 0) scriviErrore(e);
            }
        }
    }
    if (!cattura.finita) {
        const int e = cattura.avi.Chiudi();
        if (e < 0) u.erroreScrittura(TestoErrore(e));
    }
}
