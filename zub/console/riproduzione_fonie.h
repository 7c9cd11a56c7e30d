#pragma once
#include <QObject>
#include <QString>
#include <functional>

class SpeechVoice;
class ZubTimer;
struct StatoMappe;

// The speaking of the buffers that the refresh pass and the display pass fill:
// TmrRiproduzioneFonie's tick and the voice's stream events.
//
// A tick joins the non-empty buffers, in order and a blank apart, into one
// utterance: each spoken with its own purging call, the later ones would cut
// the earlier off, and the sector phrases of a tick would silence its alarm
// phrases.
class RiproduzioneFonie : public QObject {
    Q_OBJECT
public:
    using Parla = std::function<void(const QString& testo)>;

    RiproduzioneFonie(StatoMappe& stato, ZubTimer& TmrRiproduzioneFonie, QObject* parent = nullptr);

    // The voice that speaks, whose stream events come here; nullptr: nothing is heard.
    void ImpostaVoce(SpeechVoice* voce);
    // What speaks in place of a voice (its stream events are then the caller's).
    void ImpostaParla(Parla parla) { parla_ = std::move(parla); }

    void TmrRiproduzioneFonie_Timer();
    void Voice_StartStream();
    void Voice_EndStream();

private:
    StatoMappe& stato_;
    ZubTimer& TmrRiproduzioneFonie_;
    Parla parla_;
    SpeechVoice* voce_ = nullptr;
};
