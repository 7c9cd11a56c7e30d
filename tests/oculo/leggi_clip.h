#pragma once
#include <QString>

// A clip read back with libavformat and decoded to its end.
struct Clip {
    bool aperta = false;
    QString formato;
    int flussiVideo = 0;
    QString codec;
    int larghezza = 0;
    int altezza = 0;
    double durataS = 0;  // from the last frame's time stamp
    int fotogrammi = 0;  // decoded
    bool erroriDecodifica = false;
};
Clip LeggiClip(const QString& percorso);
