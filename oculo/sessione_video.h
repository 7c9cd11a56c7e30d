#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <atomic>
#include <cstdint>
#include <functional>

// What one open of the camera needs; built on the window's thread.
struct ParametriSessione {
    QByteArray url;
    QByteArray whitelist;
    bool rtsp = false;
    QString fileCattura;            // empty: the stream is only shown
    const char* encoder = nullptr;  // FFmpeg's encoder for the clip
    int tempoLimiteMs = 10000;      // without a frame: the open fails, a stream is lost
    int64_t limiteScrittura = -1;   // a full disk after that many bytes, for tests
};

// How the session reports, called on the worker thread.
struct UsciteSessione {
    std::function<void(int esito)> esito;
    std::function<void(const QImage&)> fotogramma;
    std::function<void()> perso;
    std::function<void(const QString& testoSistema)> erroreScrittura;
};

// One open of the camera on the worker thread: open, read, decode, convert,
// encode and write until it is stopped or the stream ends. A stop makes every
// blocking step return at once; a running clip is always closed with its index.
void EseguiSessione(const ParametriSessione& p, const UsciteSessione& u, const std::atomic<bool>& ferma);

// The status of an open that failed with FFmpeg's error code.
int EsitoDaErrore(int errore);

// FFmpeg's own messages stay quiet: oculo has no trace.
void SilenziaFFmpeg();
