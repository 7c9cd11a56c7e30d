#pragma once

class CampiPosizionamento;
class QWidget;
class VistaForm2;
struct SitoCliente;
struct ValoriPosizionamento;

// What the points editor asks of the main window. The main window implements
// it; the editor never sees the main window itself.
class ContestoForm2 {
public:
    virtual ~ContestoForm2() = default;

    // The customer's records, changed in memory only.
    virtual SitoCliente& Sito() = 0;
    // The placement values that the map and the editor share.
    virtual ValoriPosizionamento& Posizionamento() = 0;
    // The map shown (NumMappaAttiva).
    virtual void ImpostaNumMappaAttiva(int mappa) = 0;
    // Presses the map button cmdMappa(indice): map indice + 1 shown when it has a picture.
    virtual void PremiMappa(int indice) = 0;
    // The refresh pass over the shown map.
    virtual void Aggiorna_Immagine() = 0;
    // The editor's fields and its show and hide as the map display reads and
    // uses them; nullptr when the editor goes.
    virtual void InstallaForm2(CampiPosizionamento* campi, VistaForm2* vista) = 0;
    // Centres a window on the screen the main window's way.
    virtual void Centra_Form(QWidget* finestra) = 0;
    // The end of the load: the maps go into placement mode.
    virtual void ImpostaModalitaPosizionamento(bool attiva) = 0;
    // The close answered Yes (memorizzato) or No: the configuration buttons,
    // the focus, map 1.
    virtual void Form2Chiuso(bool memorizzato) = 0;
    // The unload, whatever closes the editor: the configuration button back.
    virtual void Form2Scaricato() = 0;
};
