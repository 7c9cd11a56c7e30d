#include "leggi_clip.h"

#include <QFile>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

Clip LeggiClip(const QString& percorso) {
    Clip c;
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, QFile::encodeName(percorso).constData(), nullptr, nullptr) < 0) return c;
    c.aperta = true;
    c.formato = QString::fromLatin1(fmt->iformat->name);
    avformat_find_stream_info(fmt, nullptr);
    int video = -1;
    for (unsigned i = 0; i < fmt->nb_streams; ++i)
        if (fmt->streams[i]->codecpar->codec_type == AVMEDIA_TYPE_VIDEO) {
            ++c.flussiVideo;
            if (video < 0) video = static_cast<int>(i);
        }
    if (video < 0) {
        avformat_close_input(&fmt);
        return c;
    }
    AVStream* st = fmt->streams[video];
    c.codec = QString::fromLatin1(avcodec_get_name(st->codecpar->codec_id));
    c.larghezza = st->codecpar->width;
    c.altezza = st->codecpar->height;
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    AVCodecContext* dec = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(dec, st->codecpar);
    avcodec_open2(dec, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    int64_t ultimo = 0;
    auto ricevi = [&] {
        while (avcodec_receive_frame(dec, frame) >= 0) ++c.fotogrammi;
    };
    while (av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == video && pkt->size > 0) {
            if (pkt->pts != AV_NOPTS_VALUE) ultimo = std::max(ultimo, pkt->pts + pkt->duration);
            if (avcodec_send_packet(dec, pkt) < 0) c.erroriDecodifica = true;
            ricevi();
        }
        av_packet_unref(pkt);
    }
    avcodec_send_packet(dec, nullptr);
    ricevi();
    c.durataS = static_cast<double>(ultimo) * av_q2d(st->time_base);
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&dec);
    avformat_close_input(&fmt);
    return c;
}
