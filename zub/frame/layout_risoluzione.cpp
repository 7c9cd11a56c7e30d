#include "layout_risoluzione.h"

#include <array>

#include "zub/frame/layout_twip.h"

namespace {
struct Risoluzione {
    const char* testo;
    int larghezza;  // pixels
    int altezza;
};
constexpr std::array<Risoluzione, 6> kRisoluzioni{{
    {"1024x768", 1024, 768},
    {"1366x768", 1366, 768},
    {"1280x800", 1280, 800},
    {"1280x1024", 1280, 1024},
    {"1680x1050", 1680, 1050},
    {"1920x1200", 1920, 1200},
}};
}  // namespace

std::optional<QSize> DimensioniRisoluzione(const QString& risoluzione) {
    for (const Risoluzione& r : kRisoluzioni)
        if (risoluzione == QLatin1String(r.testo))
            return QSize(r.larghezza * kTwipPerPixel, r.altezza * kTwipPerPixel);
    return std::nullopt;
}

bool RisoluzioneManuale(const QString& risoluzione) { return risoluzione == u"Ris_Resize"; }
