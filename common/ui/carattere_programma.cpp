#include "carattere_programma.h"

#include <QApplication>
#include <QFontDatabase>

namespace {
constexpr int kPixelCarattere = 11;  // as the 8-point system font of a 96-dpi screen
constexpr const char* kFileCarattere = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
constexpr const char* kFileGrassetto = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf";
}  // namespace

QFont CarattereProgramma() {
    QFont f(QString::fromLatin1(kFamigliaProgramma));
    f.setPixelSize(kPixelCarattere);
    f.setStyleHint(QFont::SansSerif);
    return f;
}

void ImpostaCarattereProgramma() {
    if (!QFontDatabase::hasFamily(QString::fromLatin1(kFamigliaProgramma))) {
        QFontDatabase::addApplicationFont(QString::fromLatin1(kFileCarattere));
        QFontDatabase::addApplicationFont(QString::fromLatin1(kFileGrassetto));
    }
    QApplication::setFont(CarattereProgramma());
}
