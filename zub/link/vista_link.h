#pragma once
#include <QMessageBox>
#include <QString>
#include <cstdint>
#include <span>

// What the link does to the main window: the command bar, the message line
// with its pictures and its clearing timer tmrVisMes, the console row, the
// status panels, message boxes and the manager's status tokens. Form1
// implements it; tests implement it without widgets.
class VistaLink {
public:
    virtual ~VistaLink() = default;

    // Command bar SSCommand(0..6).
    virtual void AbilitaSSCommand(int indice, bool abilitato) = 0;
    virtual bool SSCommandAbilitato(int indice) const = 0;
    // SSCommand(0) gets the button-face colour back.
    virtual void ColoreFacciaSSCommand0() = 0;
    // The pressed button takes the keyboard focus; the main window takes the focus.
    virtual void FuocoSSCommand(int indice) = 0;
    virtual void FuocoFinestra() = 0;

    // Message line lblVisualizzaMess and its pictures.
    virtual QString TestoMessaggio() const = 0;
    virtual void ImpostaTestoMessaggio(const QString& testo) = 0;
    virtual void VisibileImgVisMess(bool visibile) = 0;
    virtual void VisibileImgAttesa(bool visibile) = 0;
    virtual void VisibileImgInfo(bool visibile) = 0;
    // tmrVisMes (10 s, one-shot) empties the line and hides the pictures.
    virtual void AbilitaTmrVisMes(bool abilitato) = 0;
    // The mouse pointer back to the default.
    virtual void PuntatoreNormale() = 0;

    // A message box; the text is shown as it stands.
    virtual void Messaggio(QMessageBox::Icon icona, const QString& titolo, const QString& testo) = 0;

    // The console row going on line: cmdSblocco and txtAccount off; the lock, alarm
    // reset (only with resetAllarmi), bypass, output and arming controls on; NumMem,
    // NumZona and NumOC show "1"; the three message-line pictures hidden.
    virtual void ConsoleOnLine(bool resetAllarmi) = 0;
    // The console row going off line: every command control off, the number fields "1".
    virtual void ConsoleOffLine() = 0;
    // Protocol X controls (AccPE, cmdMEM, NumMem): shown or hidden, and enabled.
    virtual void VisibiliComandiX(bool visibili) = 0;
    virtual void AbilitaComandiX() = 0;
    // After an event-memory read: NumMem shows "1" and cmdMEM is enabled.
    virtual void MemoriaLetta() = 0;
    virtual void AbilitaCmdMEM() = 0;

    // Status panels of protocol X: going on line (the panel itself shown,
    // credit and line voltage not available) and going off line (the
    // configured sectors, relay items and lamps back to their neutral look).
    virtual void PannelliOnLineX() = 0;
    virtual void PannelliOffLineX(std::span<const uint8_t> settoriAbilitati) = 0;

    // The Report window (when visualizzaLog) and the Info window are closed.
    virtual void ChiudiReportInfo(bool visualizzaLog) = 0;
    // Clears ModalitaPosizionamento and the placement requests.
    virtual void AzzeraPosizionamento() = 0;
    // The window is minimised or maximised (every reply then refreshes the map).
    virtual bool FinestraNonNormale() const = 0;

    // The info page of a classic link going off line: "OFF LINE" on green, the
    // user " -- ", the relay, siren and sector cells back to their neutral look.
    virtual void InfoOffLineClassica() {}

    // Manager mode.
    virtual void ImpostaControlloManagerSospeso(bool sospeso) = 0;
    // The status tokens "-L0", "-A0", "-Z0", "-S", then TmrDatiManager started.
    virtual void StatoManagerOffLine() = 0;
};
