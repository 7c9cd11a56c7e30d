#pragma once
// What placing tests share: a view that writes down every call in order, and
// a program folder that holds the built icon set.
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QStringList>

#include "support/temp_program_folder.h"
#include "zub/editors/posiziona_punti.h"

class VistaRegistrata : public VistaPosizionamento {
public:
    QStringList chiamate;
    void PremiMappa(int indice) override { chiamate << QStringLiteral("cmdMappa %1").arg(indice); }
    void PuntatoreCroce(int n) override { chiamate << QStringLiteral("croce %1").arg(n); }
    void RidisegnaMappa(int n) override { chiamate << QStringLiteral("Refresh %1").arg(n); }
    void Aggiorna_Immagine() override { chiamate << QStringLiteral("Aggiorna_Immagine"); }
    void NascondiEditore() override { chiamate << QStringLiteral("nascondi"); }
    void MostraEditore() override { chiamate << QStringLiteral("mostra"); }
};

// The icon files of the program as built, copied into the test's folder.
inline bool CopiaIconeCostruite(const TempProgramFolder& dir) {
    const QDir icone(QStringLiteral(ZUB_PROGRAM_DIR "/Icon"));
    if (!QDir().mkpath(dir.file("Icon"))) return false;
    const QStringList nomi = icone.entryList(QDir::Files);
    for (const QString& nome : nomi)
        if (!QFile::copy(icone.filePath(nome), dir.file(QStringLiteral("Icon/") + nome))) return false;
    return !nomi.isEmpty();
}

// The picture of an icon file below the test's folder.
inline QImage IconaFile(const TempProgramFolder& dir, const char* nome) {
    return QImageReader(dir.file(QStringLiteral("Icon/") + QLatin1String(nome)), "ico").read();
}
