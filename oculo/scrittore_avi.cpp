#include "oculo/scrittore_avi.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {
constexpr int kFotogrammiAlSecondo = 25;
constexpr int kBuffer = 64 * 1024;
}  // namespace

ScrittoreAvi::~ScrittoreAvi() {
    if (Aperto()) Chiudi();
    Libera();
}

int ScrittoreAvi::ScriviFile(void* opaco, uint8_t* dati, int dimensione) {
    auto* s = static_cast<ScrittoreAvi*>(opaco);
    if (s->limite_ >= 0 && s->scritti_ + dimensione > s->limite_) return AVERROR(ENOSPC);
    int fatto = 0;
    while (fatto < dimensione) {
        const ssize_t n = ::write(s->fd_, dati + fatto, static_cast<size_t>(dimensione - fatto));
        if (n < 0) {
            if (errno == EINTR) continue;
            return AVERROR(errno);
        }
        fatto += static_cast<int>(n);
    }
    s->scritti_ += fatto;
    return fatto;
}

int64_t ScrittoreAvi::CercaFile(void* opaco, int64_t posizione, int origine) {
    auto* s = static_cast<ScrittoreAvi*>(opaco);
    if (origine & AVSEEK_SIZE) {
        struct stat st {};
        return ::fstat(s->fd_, &st) == 0 ? st.st_size : AVERROR(errno);
    }
    const off_t r = ::lseek(s->fd_, posizione, origine & ~AVSEEK_FORCE);
    return r < 0 ? AVERROR(errno) : r;
}

ScrittoreAvi::Apertura ScrittoreAvi::Apri(const QString& percorso, const char* encoder, int larghezza,
                                          int altezza, int64_t limiteByte) {
    Libera();
    limite_ = limiteByte;
    const AVCodec* codec = encoder ? avcodec_find_encoder_by_name(encoder) : nullptr;
    if (!codec || larghezza <= 0 || altezza <= 0) return Apertura::Compressore;
    enc_ = avcodec_alloc_context3(codec);
    if (!enc_) return Apertura::Compressore;
    enc_->width = larghezza;
    enc_->height = altezza;
    enc_->pix_fmt = codec->pix_fmts ? codec->pix_fmts[0] : AV_PIX_FMT_YUV420P;
    enc_->time_base = AVRational{1, kFotogrammiAlSecondo};
    enc_->framerate = AVRational{kFotogrammiAlSecondo, 1};
    enc_->gop_size = kFotogrammiAlSecondo;
    enc_->flags |= AV_CODEC_FLAG_QSCALE;
    enc_->global_quality = FF_QP2LAMBDA * 4;
    if (avformat_alloc_output_context2(&out_, nullptr, "avi", nullptr) < 0 || !out_) {
        Libera();
        return Apertura::Compressore;
    }
    if (out_->oformat->flags & AVFMT_GLOBALHEADER) enc_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(enc_, codec, nullptr) < 0) {
        Libera();
        return Apertura::Compressore;
    }
    AVStream* st = avformat_new_stream(out_, nullptr);
    conv_ = av_frame_alloc();
    pkt_ = av_packet_alloc();
    if (!st || !conv_ || !pkt_ || avcodec_parameters_from_context(st->codecpar, enc_) < 0) {
        Libera();
        return Apertura::Compressore;
    }
    st->time_base = enc_->time_base;
    conv_->format = enc_->pix_fmt;
    conv_->width = larghezza;
    conv_->height = altezza;
    if (av_frame_get_buffer(conv_, 0) < 0) {
        Libera();
        return Apertura::Compressore;
    }

    fd_ = ::open(QFile::encodeName(percorso).constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        errore_ = AVERROR(errno);
        Libera();
        return Apertura::File;
    }
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
    io_ = buffer ? avio_alloc_context(buffer, kBuffer, 1, this, nullptr, &ScrittoreAvi::ScriviFile,
                                      &ScrittoreAvi::CercaFile)
                 : nullptr;
    if (!io_) {
        av_free(buffer);
        errore_ = AVERROR(ENOMEM);
        Libera();
        return Apertura::File;
    }
    out_->pb = io_;
    out_->flags |= AVFMT_FLAG_CUSTOM_IO;
    errore_ = avformat_write_header(out_, nullptr);
    if (errore_ < 0 || io_->error < 0) {
        if (errore_ >= 0) errore_ = io_->error;
        Libera();
        return Apertura::File;
    }
    return Apertura::Ok;
}

int ScrittoreAvi::Invia(const AVFrame* frame) {
    int r = avcodec_send_frame(enc_, frame);
    if (r < 0 && r != AVERROR_EOF) return r;
    for (;;) {
        r = avcodec_receive_packet(enc_, pkt_);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return 0;
        if (r < 0) return r;
        av_packet_rescale_ts(pkt_, enc_->time_base, out_->streams[0]->time_base);
        pkt_->stream_index = 0;
        r = av_interleaved_write_frame(out_, pkt_);
        if (r < 0) return r;
        if (io_->error < 0) return io_->error;
    }
}

int ScrittoreAvi::Scrivi(const AVFrame* f, int64_t ms) {
    if (!Aperto()) return 0;
    const int64_t pts = (ms * kFotogrammiAlSecondo + 500) / 1000;
    // Two frames in one slot of the clip: the first one stays.
    if (pts <= ultimoPts_) return 0;
    sws_ = sws_getCachedContext(sws_, f->width, f->height, static_cast<AVPixelFormat>(f->format), enc_->width,
                                enc_->height, enc_->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!sws_ || av_frame_make_writable(conv_) < 0) return 0;
    sws_scale(sws_, f->data, f->linesize, 0, f->height, conv_->data, conv_->linesize);
    conv_->pts = pts;
    ultimoPts_ = pts;
    errore_ = Invia(conv_);
    return errore_;
}

int ScrittoreAvi::Chiudi() {
    if (!Aperto()) return 0;
    // The index is written even after a failed frame: what arrived stays playable.
    int r = Invia(nullptr);
    const int trailer = av_write_trailer(out_);
    if (r >= 0) r = trailer;
    if (r >= 0) {
        avio_flush(io_);
        if (io_->error < 0) r = io_->error;
    }
    Libera();
    return r < 0 ? r : 0;
}

void ScrittoreAvi::Libera() {
    if (io_) {
        av_freep(&io_->buffer);
        avio_context_free(&io_);
    }
    if (out_) {
        out_->pb = nullptr;
        avformat_free_context(out_);
        out_ = nullptr;
    }
    avcodec_free_context(&enc_);
    av_frame_free(&conv_);
    av_packet_free(&pkt_);
    sws_freeContext(sws_);
    sws_ = nullptr;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    scritti_ = 0;
    ultimoPts_ = -1;
}
