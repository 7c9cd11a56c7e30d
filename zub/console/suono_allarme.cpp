#include "zub/console/suono_allarme.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "common/program_folder.h"

SuonoAllarme::SuonoAllarme(QObject* parent) : QObject(parent) {}

SuonoAllarme::~SuonoAllarme() = default;

QString SuonoAllarme::PercorsoFile() { return CartellaProgramma() + QStringLiteral("/Alarm.wav"); }

void SuonoAllarme::Riproduci() {
    const QString percorso = PercorsoFile();
    if (!QFileInfo::exists(percorso)) return;
    // Made on first use, so a program that never loses its link never opens an audio device.
    if (!effetto_) {
        effetto_ = new QSoundEffect(this);
        effetto_->setSource(QUrl::fromLocalFile(percorso));
    }
    ++riproduzioni_;
    effetto_->play();
}
