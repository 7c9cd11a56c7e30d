#include "zub/console/riproduzione_fonie.h"

#include "zub/console/speech_voice.h"
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/maps/stato_mappe.h"

RiproduzioneFonie::RiproduzioneFonie(StatoMappe& stato, ZubTimer& TmrRiproduzioneFonie, QObject* parent)
    : QObject(parent), stato_(stato), TmrRiproduzioneFonie_(TmrRiproduzioneFonie) {
    connect(&TmrRiproduzioneFonie_, &ZubTimer::timeout, this, &RiproduzioneFonie::TmrRiproduzioneFonie_Timer);
}

void RiproduzioneFonie::ImpostaVoce(SpeechVoice* voce) {
    if (voce_) voce_->disconnect(this);
    voce_ = voce;
    parla_ = nullptr;
    if (!voce) return;
    connect(voce, &SpeechVoice::startStream, this, &RiproduzioneFonie::Voice_StartStream);
    connect(voce, &SpeechVoice::endStream, this, &RiproduzioneFonie::Voice_EndStream);
    connect(voce, &QObject::destroyed, this, [this] { voce_ = nullptr; });
    parla_ = [voce](const QString& testo) { voce->speak(testo); };
}

void RiproduzioneFonie::TmrRiproduzioneFonie_Timer() {
    ZUB_TRACE(QStringLiteral(" >> TmrRiproduzioneFonie : attivo "));
    TmrRiproduzioneFonie_.setEnabled(false);
    QString testo;
    for (QString* buffer : {&stato_.AudioStringa, &stato_.tmpAudioStringa_2, &stato_.tmpAudioStringa_3}) {
        if (buffer->isEmpty()) continue;
        if (!testo.isEmpty()) testo += u' ';
        testo += *buffer;
        buffer->clear();
    }
    if (!testo.isEmpty() && parla_) parla_(testo);
}

void RiproduzioneFonie::Voice_StartStream() {
    stato_.RiproduzioneFonieON = true;
    ZUB_TRACE(QStringLiteral(">> Voice_StartStream : RiproduzioneFonieON = True"));
}

void RiproduzioneFonie::Voice_EndStream() {
    stato_.RiproduzioneFonieON = false;
    ZUB_TRACE(QStringLiteral(">> Voice_EndStream : RiproduzioneFonieON = False"));
    if (!stato_.tmpAudioStringa_2.isEmpty()) {
        TmrRiproduzioneFonie_.setEnabled(true);
        ZUB_TRACE(QStringLiteral(
            ">> Voice_EndStream : Ricarico TmrRiproduzioneFonie , tmpAudioStringa_2 non vuoto"));
    }
    if (!stato_.tmpAudioStringa_3.isEmpty()) {
        TmrRiproduzioneFonie_.setEnabled(true);
        ZUB_TRACE(QStringLiteral(
            ">> Voice_EndStream : Ricarico TmrRiproduzioneFonie , tmpAudioStringa_3 non vuoto"));
    }
}
