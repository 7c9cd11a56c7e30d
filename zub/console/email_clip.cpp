#include "zub/console/email_clip.h"

#include <QDir>
#include <filesystem>

QStringList ClipInAttesa(const QString& cartellaAviMail) {
    if (cartellaAviMail.isEmpty()) return {};
    // Without QDir::Hidden the names starting with "." stay out.
    return QDir(cartellaAviMail).entryList(QDir::Files, QDir::Name);
}

SpostamentoClip SpostaClip(const QString& origine, const QString& destinazione) {
    namespace fs = std::filesystem;
    SpostamentoClip s;
    const fs::path da(origine.toStdString());
    const fs::path a(destinazione.toStdString());
    std::error_code e;
    fs::rename(da, a, e);  // replaces a file of that name
    if (!e) {
        s.copiata = true;
        return s;
    }
    std::error_code ec;
    fs::copy_file(da, a, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        s.copiata = false;
        s.cancellata = false;
        s.errore = QString::fromStdString(ec.message());
        return s;
    }
    s.copiata = true;
    fs::remove(da, ec);
    if (ec) {
        s.cancellata = false;
        s.errore = QString::fromStdString(ec.message());
    }
    return s;
}
