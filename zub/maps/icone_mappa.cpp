#include "zub/maps/icone_mappa.h"

#include <QDir>
#include <QImageReader>
#include <utility>

#include "common/program_folder.h"

IconeMappa::IconeMappa(QString cartella) : cartella_(std::move(cartella)) {}

QString IconeMappa::CartellaIcone() { return QDir(CartellaProgramma()).filePath(QStringLiteral("Icon")); }

const QImage* IconeMappa::Carica(const QString& nome) {
    if (!elencata_) {
        elencata_ = true;
        const QDir dir(cartella_);
        for (const QString& file : dir.entryList(QDir::Files))
            percorsi_.insert(file.toLower(), dir.filePath(file));
    }
    const QString chiave = nome.toLower();
    auto trovata = decodificate_.find(chiave);
    if (trovata == decodificate_.end()) {
        std::optional<QImage> icona;
        const auto percorso = percorsi_.constFind(chiave);
        if (percorso != percorsi_.constEnd()) {
            QImageReader lettore(*percorso, "ico");
            QImage letta = lettore.read();
            if (!letta.isNull()) icona = std::move(letta);
        }
        trovata = decodificate_.insert(chiave, std::move(icona));
    }
    return trovata->has_value() ? &**trovata : nullptr;
}

const QImage* IconeMappa::Icona(const QString& prefisso, int tipo, int stato, int angolo) {
    if (const QImage* icona =
            Carica(QStringLiteral("%1%2-%3-%4.ico").arg(prefisso).arg(tipo).arg(stato).arg(angolo)))
        return icona;
    return Carica(QStringLiteral("default-%1-0.ico").arg(stato));
}
