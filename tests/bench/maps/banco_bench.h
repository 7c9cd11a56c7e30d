#pragma once
// What the map benchmarks share: the thread's CPU clock, a 1024x768 marks
// layer for map 1, and a program folder with the icon set and messages.
#include <time.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "zub/frame/run_state.h"
#include "zub/maps/vista_passaggio.h"

inline double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

class VistaImmagine : public VistaPassaggio {
public:
    VistaImmagine() : strato_(1024, 768, QImage::Format_ARGB32_Premultiplied) {
        strato_.fill(Qt::transparent);
    }
    void PulisciSegni(int) override { strato_.fill(Qt::transparent); }
    void RidisegnaMappa(int) override {}
    QImage* StratoSegni(int n) override { return n == 1 ? &strato_ : nullptr; }
    void SegniCambiati(int) override {}
    void AggiungiList1(const QString& riga) override {
        ++righe;
        ultima = riga;
    }
    void Aggiorna_Report() override { ++fusioni; }
    void SfondoRossoSSCommand5() override {}
    int righe = 0, fusioni = 0;
    QString ultima;

private:
    QImage strato_;
};

// ZUB_HOME at the folder, with the icons of the folder given as argv[2] (else
// the build's) and messages that read "Messaggio <n>".
inline void PreparaCartella(const QTemporaryDir& cartella, int argc, char** argv) {
    const QString icone = argc > 2
                              ? QString::fromLocal8Bit(argv[2])
                              : QCoreApplication::applicationDirPath() + QStringLiteral("/../../bin/Icon");
    qputenv("ZUB_HOME", cartella.path().toLocal8Bit());
    QDir().mkpath(cartella.filePath(QStringLiteral("Icon")));
    for (const QString& nome : QDir(icone).entryList(QDir::Files))
        QFile::copy(QDir(icone).filePath(nome), cartella.filePath(QStringLiteral("Icon/") + nome));
    for (int n = 1; n < kMessaggiZub; ++n) TestiZub().Imposta(n, QStringLiteral("Messaggio %1").arg(n));
}
