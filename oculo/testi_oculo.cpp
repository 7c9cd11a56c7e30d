#include "oculo/testi_oculo.h"

QString TestoEsito(int esito) {
    switch (esito) {
        case -1:
            return QStringLiteral("Create graph builder Failure.");
        case -2:
            return QStringLiteral("Create IPCam source filter Failure.");
        case -3:
            return QStringLiteral("Invalid stream format.");
        case -4:
            return QStringLiteral("Authentication failure, make sure user name and password correct.");
        case -5:
            return QStringLiteral("General network error");
        case -6:
            return QStringLiteral("Capture Filename empty");
        case -7:
            return QStringLiteral("Video Compressor cannot use, please select another one");
        case -8:
            return QStringLiteral("The URL of IP cam is not correct.");
        default:
            return {};
    }
}
