#include "immagine_mappa.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A converter that hangs must not hold the window for ever.
constexpr int kAttesaConvertitoreMs = 30000;

ImmagineMappa Errore(const QString& testo) { return {QImage(), testo}; }

ImmagineMappa Leggi(const QString& percorso) {
    QImageReader lettore(percorso);
    // The content decides, not the name: a text file named ".jpg" is no picture.
    lettore.setDecideFormatFromContent(true);
    QImage immagine = lettore.read();
    if (immagine.isNull()) return Errore(percorso + QStringLiteral(": ") + lettore.errorString());
    return {immagine, {}};
}

ImmagineMappa ConvertiMetafile(const QString& percorso) {
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("wmf2gd"));
    if (programma.isEmpty()) return Errore(QStringLiteral("wmf2gd not found"));
    QTemporaryDir cartella;
    if (!cartella.isValid()) return Errore(cartella.errorString());
    const QString png = cartella.filePath(QStringLiteral("mappa.png"));
    QProcess conversione;
    conversione.setProcessChannelMode(QProcess::MergedChannels);
    conversione.start(programma, {QStringLiteral("-t"), QStringLiteral("png"), QStringLiteral("-o"), png,
                                  QFileInfo(percorso).absoluteFilePath()});
    if (!conversione.waitForStarted(kAttesaConvertitoreMs)) return Errore(conversione.errorString());
    if (!conversione.waitForFinished(kAttesaConvertitoreMs)) {
        conversione.kill();
        conversione.waitForFinished();
        return Errore(QStringLiteral("wmf2gd: ") + conversione.errorString());
    }
    if (conversione.exitStatus() != QProcess::NormalExit || conversione.exitCode() != 0)
        return Errore(QStringLiteral("wmf2gd: ") + QString::fromLocal8Bit(conversione.readAll()).trimmed());
    return Leggi(png);
}

}  // namespace

bool EMetafile(const QString& percorso) {
    if (QFileInfo(percorso).suffix().compare(u"wmf", Qt::CaseInsensitive) == 0) return true;
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return false;
    static const QByteArray kSegnoPosizionabile("\xD7\xCD\xC6\x9A", 4);
    return f.read(4) == kSegnoPosizionabile;
}

ImmagineMappa LeggiImmagineMappa(const QString& percorso) {
    if (!QFileInfo(percorso).isFile()) return Errore(percorso + QStringLiteral(": file not found"));
    ImmagineMappa letta = EMetafile(percorso) ? ConvertiMetafile(percorso) : Leggi(percorso);
    if (!letta.ok()) return letta;
    if (letta.immagine.width() <= 0 || letta.immagine.height() <= 0)
        return Errore(percorso + QStringLiteral(": empty picture"));
    const int lato = kLatoMassimoImmagineMappa;
    if (letta.immagine.width() > lato || letta.immagine.height() > lato) {
        // A thin strip keeps at least one pixel across.
        const QSize ridotta =
            letta.immagine.size().scaled(lato, lato, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        letta.immagine = letta.immagine.scaled(ridotta, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    return letta;
}
