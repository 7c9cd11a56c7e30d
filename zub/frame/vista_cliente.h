#pragma once
#include <QColor>
#include <QString>

// What opening and saving a customer do to the main window, and nothing more:
// one slice for each area of the window, gathered in VistaCliente.
//
// How to use it: the window's parts implement the slices (each method acts on
// the control of the same name) and the window hands them to the procedures
// of cliente_carica.h:
//   start-up:            ClienteStato().ClienteCaricato = Carica_Cliente(vista);
//                        if TerminaProgramma() was called meanwhile, stop the
//                        start-up there (Carica_Cliente has already returned false);
//   save button, exit:   EsitoSalvataggio e = Salva_Cliente(finestra);
//                        when !e.ok show Msg(kMsgSalvataggioNonRiuscito) and e.errore.
// Carica_Cliente shows every message of the customer check itself, through
// MostraMessaggio. The records are in Cliente(), the run state in ClienteStato().
// Tests implement the slices with a recorder, so the procedures run without a window.

// The window as a whole: Form3, the end of the program, border and size.
class VistaClienteFinestra {
public:
    virtual ~VistaClienteFinestra() = default;

    // Shows the dialog Form3 modally, owned by the main window (EseguiForm3 of
    // form3.h does it). True after OK, with NumCliente, CodiceAccesso,
    // ClienteNuovo and, for a new customer, RisoluzioneVideo set; false after Cancel.
    virtual bool MostraForm3() = 0;
    // The program ends at once (Cancel in Form3, a refused code in manager mode).
    virtual void TerminaProgramma() = 0;

    // The main window's border becomes sizable.
    virtual void BordoRidimensionabile() = 0;
    // Window size in twips (a stored "Ris_Resize" size), and the current one.
    virtual void ImpostaDimensioniTwips(int altezza, int larghezza) = 0;
    virtual int AltezzaTwips() const = 0;
    virtual int LarghezzaTwips() const = 0;
};

// The command bar: SSCommand(1) configuration, SSCommand(2) save.
class VistaClienteBarra {
public:
    virtual ~VistaClienteBarra() = default;
    virtual void VisibileSSCommand(int indice, bool visibile) = 0;
};

// The map area.
class VistaClienteMappe {
public:
    virtual ~VistaClienteMappe() = default;
    // Map buttons cmdMappa(0..63).
    virtual void VisibileCmdMappa(int k, bool visibile) = 0;
    virtual void ColoreTestoCmdMappa(int k, const QColor& colore) = 0;
    // Description labels LblDesc_Mappa(0..15).
    virtual void VisibileLblDescMappa(int k, bool visibile) = 0;
    virtual void TestoLblDescMappa(int k, const QString& testo) = 0;
    // Loads the picture file into the map picture box Mappa(i), i = 1..64.
    // False when it cannot be loaded: the box is then left without a picture.
    virtual bool CaricaImmagineMappa(int i, const QString& percorsoFile) = 0;
};

// The main window as opening a customer sees it. The slices stay their owners'.
struct VistaCliente {
    VistaClienteFinestra& finestra;
    VistaClienteBarra& barra;
    VistaClienteMappe& mappe;
};
