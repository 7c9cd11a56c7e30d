#include "speech_engine.h"

#include <espeak-ng/speak_lib.h>

#include <QAudioDevice>
#include <QMediaDevices>
#include <algorithm>

#include "zub/console/speech_thread.h"

namespace SpeechEngine {

namespace {

// What the engine was last given, kept on the SpeechThread.
struct StatoMotore {
    int frequenza = 0;
    QString voce;
    int wpm = 0;
    const BloccoPcm* blocco = nullptr;
    bool fermato = false;
};
StatoMotore& Motore() {
    static StatoMotore stato;
    return stato;
}

int Callback(short* wav, int numsamples, espeak_EVENT*) {
    StatoMotore& m = Motore();
    if (!m.blocco || !wav || numsamples <= 0) return 0;
    if (!(*m.blocco)(wav, numsamples)) {
        m.fermato = true;
        return 1;
    }
    return 0;
}

template <class F>
auto SulThread(F f) {
    decltype(f()) r{};
    SpeechThread::Instance().Esegui([&] { r = f(); });
    return r;
}

int Inizializza() {
    return SulThread([] {
        // Synthesis into our own callback; the sound goes out through Qt Multimedia.
        const int hz = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (hz > 0) espeak_SetSynthCallback(Callback);
        Motore().frequenza = std::max(hz, 0);
        return std::max(hz, 0);
    });
}

const espeak_VOICE** VoiceList() { return espeak_ListVoices(nullptr); }

}  // namespace

int SampleRate() {
    static const int hz = Inizializza();
    return hz;
}

bool Available() { return SampleRate() > 0; }

QStringList Voices() {
    if (!Available()) return {};
    return SulThread([] {
        QStringList names;
        const espeak_VOICE** list = VoiceList();
        for (int i = 0; list && list[i]; ++i) names.append(QString::fromUtf8(list[i]->name));
        return names;
    });
}

QString VoiceName(int index) {
    if (!Available() || index < 0) return {};
    return SulThread([index] {
        const espeak_VOICE** list = VoiceList();
        for (int i = 0; list && list[i]; ++i)
            if (i == index) return QString::fromUtf8(list[i]->name);
        return QString();
    });
}

bool ProvaVoce(const QString& name) {
    if (!Available() || name.isEmpty()) return false;
    return SulThread([&name] {
        if (espeak_SetVoiceByName(name.toUtf8().constData()) != EE_OK) return false;
        Motore().voce = name;
        return true;
    });
}

QStringList AudioOutputs() {
    QStringList names;
    for (const QAudioDevice& d : QMediaDevices::audioOutputs()) names.append(d.description());
    return names;
}

bool Sintetizza(const QString& testo, const QString& voce, int wpm, const BloccoPcm& blocco) {
    StatoMotore& m = Motore();
    if (m.frequenza <= 0 || !SpeechThread::Instance().SuQuestoThread()) return false;
    if (!voce.isEmpty() && voce != m.voce) {
        if (espeak_SetVoiceByName(voce.toUtf8().constData()) != EE_OK) return false;
        m.voce = voce;
    }
    if (wpm != m.wpm && espeak_SetParameter(espeakRATE, wpm, 0) == EE_OK) m.wpm = wpm;
    const QByteArray utf8 = testo.toUtf8();
    m.blocco = &blocco;
    m.fermato = false;
    const espeak_ERROR esito = espeak_Synth(utf8.constData(), static_cast<std::size_t>(utf8.size()) + 1, 0,
                                            POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    m.blocco = nullptr;
    return esito == EE_OK && !m.fermato;
}

}  // namespace SpeechEngine
