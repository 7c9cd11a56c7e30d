#pragma once
#include <QString>

#include "zub/link/sink_info_sistema.h"

class ZubTimer;

// What the link asks of the operator console: its timers, the alarm sound, the
// e-mail hand-off, the console lock and the windows it opens. The system parser
// leaves its Info lines and e-mail text here too. Whoever builds the link
// installs one; until then the link uses ServiziConsoleNulli.
class ServiziConsoleLink : public SinkInfoSistema {
public:
    // The one-second display pass Timer1 (one-shot 1000 ms) started.
    virtual void AvviaTimer1() = 0;
    // Timer1sec, the one-second housekeeping.
    virtual void AbilitaTimer1sec(bool abilitato) = 0;
    // Its clip-mailing countdown back to 5.
    virtual void RiavviaContatoreClip() = 0;
    // TmrRipSBlaster: "Alarm.wav" every 2 s while enabled.
    virtual void AbilitaTmrRipSBlaster(bool abilitato) = 0;
    virtual bool TmrRipSBlasterAbilitato() const = 0;
    // DestinatarioEmail, OggettoEmail, CorpoEmail set and TmrInviaEmail enabled.
    virtual void InviaEmail(const QString& destinatario, const QString& oggetto, const QString& corpo) = 0;
    // The console lock as the login sets it: the seconds left before it locks
    // itself, its countdown TmrBloccoTastiera (1 s, periodic) and the lock button.
    virtual int& TempoBloccoTastiera() = 0;
    virtual ZubTimer& TmrBloccoTastiera() = 0;
    virtual void cmdBlocco_Click() = 0;
    // RiproduzioneFonieON := false.
    virtual void AzzeraRiproduzioneFonie() = 0;
    // The event-memory window Form6, not modal.
    virtual void MostraForm6() = 0;
};
