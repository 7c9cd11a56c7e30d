#include "zub/frame/ui/apri_cartella.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::function<void(const QString&)>& Sostituto() {
    static std::function<void(const QString&)> apri;
    return apri;
}
}  // namespace

void ApriCartella(const QString& cartella) {
    if (Sostituto()) {
        Sostituto()(cartella);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(cartella));
}

void ApriCartellaTest::Sostituisci(std::function<void(const QString&)> apri) {
    Sostituto() = std::move(apri);
}
