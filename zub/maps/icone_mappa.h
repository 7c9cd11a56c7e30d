#pragma once
#include <QHash>
#include <QImage>
#include <QString>
#include <optional>

// The map icon files of Icon/: found without regard to case, decoded once and
// kept, as are the names that are missing, since one pass can draw some
// fourteen hundred marks.
class IconeMappa {
public:
    // cartella: the Icon/ folder; listed at the first look-up only.
    explicit IconeMappa(QString cartella);

    // The icon <prefisso><tipo>-<stato>-<angolo>.ico, else default-<stato>-0.ico;
    // nullptr when neither can be read.
    const QImage* Icona(const QString& prefisso, int tipo, int stato, int angolo);

    // The icon file of that name alone, without the fallback; nullptr when it
    // is missing or cannot be read.
    const QImage* Carica(const QString& nome);

    // The icon folder below the program folder.
    static QString CartellaIcone();

private:
    QString cartella_;
    bool elencata_ = false;
    QHash<QString, QString> percorsi_;                    // lower-case name -> file
    QHash<QString, std::optional<QImage>> decodificate_;  // lower-case name -> icon, or missing
};
