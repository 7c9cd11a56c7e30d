#include "zub/console/suono_allarme.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "common/program_folder.h"

SuonoAllarme::SuonoAllarme(QObject* parent) : QObject(parent) {}

SuonoAllarme::~SuonoAllarme() = default;

QString SuonoAllarme::PercorsoFile() { return CartellaProgramma() + QStringLiteral("/Alarm.wav"); }

void SuonoAllarme::Riproduci() {
    // The path is built anew at each start: the program folder may have moved.
    const QString percorso = PercorsoFile();
    if (!QFileInfo(percorso).isFile()) {
        if (effetto_) effetto_->stop();
        return;
    }
    // Made on first use, so a program that never loses its link never opens an audio device.
    if (!effetto_) effetto_ = new QSoundEffect(this);
    if (percorso != percorso_) {
        percorso_ = percorso;
        effetto_->setSource(QUrl::fromLocalFile(percorso));
    }
    ++riproduzioni_;
    // play() starts over from the beginning when the sound is still playing.
    effetto_->play();
}
