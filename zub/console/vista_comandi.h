#pragma once
#include <QString>

// The controls of the main window that the console's handlers read and set,
// each by the control's own name.
enum class ControlloConsole {
    cmdSblocco,
    txtAccount,
    cmdblocco,
    EscRecZona,
    NumZona,
    AttDisOC,
    NumOC,
    AccON,
    AccHO,
    AccAR,
    AccPE,
    AccOFF,
    NumSett,
    cmdMEM,
    NumMem,
    ResetAllarmi,
    Cmdrefresh,
    Cmdtmrsequenza,
    SSCommand_0,
    SSCommand_4,
    SSCommand_5,
    SSCommand_6,
    CMDMappe,
    CMDSettori,
    CMDUscite,
};

// The control's object name.
const char* NomeControllo(ControlloConsole c);
// How many characters a field takes (0 for a button).
int LunghezzaCampo(ControlloConsole c);

class VistaComandi {
public:
    virtual ~VistaComandi() = default;
    virtual QString Testo(ControlloConsole campo) const = 0;
    virtual void ImpostaTesto(ControlloConsole campo, const QString& testo) = 0;
    virtual void Abilita(ControlloConsole c, bool abilitato) = 0;
    virtual bool Abilitato(ControlloConsole c) const = 0;
    virtual void Visibile(ControlloConsole c, bool visibile) = 0;
    // The keypad ssTastierino, above the command row at the window's right edge.
    virtual void VisibileTastierino(bool visibile) = 0;
    // The marks layer of map picture n is cleared.
    virtual void PulisciSegni(int n) = 0;
    // A lock closes an arming popup opened from a sector panel.
    virtual void ChiudiPopupSettore() = 0;
    // A refused key or a clamped number.
    virtual void Beep() = 0;
};
