#pragma once
#include <QString>
#include <cstdint>
#include <span>

#include "common/prompt.h"

// What the link does to the main window, one slice for each panel of it. The
// window's panels implement them; tests implement them without widgets.

// The command bar SSCommand(0..6).
class VistaBarraComandi {
public:
    virtual ~VistaBarraComandi() = default;
    virtual void AbilitaSSCommand(int indice, bool abilitato) = 0;
    virtual bool SSCommandAbilitato(int indice) const = 0;
    // SSCommand(0) gets the button-face colour back.
    virtual void ColoreFacciaSSCommand0() = 0;
    // The pressed button takes the keyboard focus.
    virtual void FuocoSSCommand(int indice) = 0;
};

// The message line lblVisualizzaMess with its pictures and its clearing timer.
class VistaRigaMessaggi {
public:
    virtual ~VistaRigaMessaggi() = default;
    virtual QString TestoMessaggio() const = 0;
    virtual void ImpostaTestoMessaggio(const QString& testo) = 0;
    virtual void VisibileImgVisMess(bool visibile) = 0;
    virtual void VisibileImgAttesa(bool visibile) = 0;
    virtual void VisibileImgInfo(bool visibile) = 0;
    // tmrVisMes (10 s, one-shot) empties the line and hides the pictures.
    virtual void AbilitaTmrVisMes(bool abilitato) = 0;
};

// The console row.
class VistaRigaConsole {
public:
    virtual ~VistaRigaConsole() = default;
    // Going on line: cmdSblocco and txtAccount off; the lock, alarm reset (only
    // with resetAllarmi), bypass, output and arming controls on; NumMem,
    // NumZona and NumOC show "1"; the three message-line pictures hidden.
    virtual void ConsoleOnLine(bool resetAllarmi) = 0;
    // Going off line: every command control off, the number fields "1".
    virtual void ConsoleOffLine() = 0;
    // Protocol X controls (AccPE, cmdMEM, NumMem): shown or hidden, and enabled.
    virtual void VisibiliComandiX(bool visibili) = 0;
    virtual void AbilitaComandiX() = 0;
    // After an event-memory read: NumMem shows "1" and cmdMEM is enabled.
    virtual void MemoriaLetta() = 0;
    virtual void AbilitaCmdMEM() = 0;
};

// The status panels and the info page.
class VistaPannelliStato {
public:
    virtual ~VistaPannelliStato() = default;
    // Protocol X going on line: the panel itself shown, credit and line voltage not available.
    virtual void PannelliOnLineX() = 0;
    // Protocol X going off line: the configured sectors, relay items and lamps back to their neutral look.
    virtual void PannelliOffLineX(std::span<const uint8_t> settoriAbilitati) = 0;
    // A classic link going off line: "OFF LINE" on green, the user " -- ", the
    // relay, siren and sector cells back to their neutral look.
    virtual void InfoOffLineClassica() = 0;
};

// The window as a whole: focus, pointer, message boxes, the windows it opens and the manager's tokens.
class VistaFinestra {
public:
    virtual ~VistaFinestra() = default;
    // The main window takes the focus.
    virtual void FuocoFinestra() = 0;
    // The mouse pointer back to the default.
    virtual void PuntatoreNormale() = 0;
    // A message box; the text is shown as it stands.
    virtual void Messaggio(IconaMessaggio icona, const QString& titolo, const QString& testo) = 0;
    // The Report window (when visualizzaLog) and the Info window are closed.
    virtual void ChiudiReportInfo(bool visualizzaLog) = 0;
    // Clears ModalitaPosizionamento and the placement requests.
    virtual void AzzeraPosizionamento() = 0;
    // The window is minimised or maximised (every reply then refreshes the map).
    virtual bool FinestraNonNormale() const = 0;
    // TmrFlash runs: the task-bar button flashes until the timer is stopped.
    virtual void AbilitaTmrFlash() = 0;
    // Manager mode.
    virtual void ImpostaControlloManagerSospeso(bool sospeso) = 0;
    // The status tokens "-L0", "-A0", "-Z0", "-S", then TmrDatiManager started.
    virtual void StatoManagerOffLine() = 0;
};

// The main window as the link sees it. The slices stay their owners'.
struct VistaLink {
    VistaBarraComandi& barra;
    VistaRigaMessaggi& messaggi;
    VistaRigaConsole& console;
    VistaPannelliStato& pannelli;
    VistaFinestra& finestra;
};
