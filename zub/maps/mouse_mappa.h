#pragma once
#include <QObject>
#include <QPoint>

class Collegamento;
class QMimeData;
class ServiziMappa;
class VistaForm2;

// What a map click does to the window beyond the link's own slices.
class VistaClicMappa {
public:
    virtual ~VistaClicMappa() = default;
    // The window's pointer set to the hourglass; the link's PuntatoreNormale sets it back.
    virtual void PuntatoreClessidra() = 0;
    // Map picture n's own pointer back to the default (a placement took its position).
    virtual void PuntatoreMappaNormale(int n) = 0;
    virtual void DisabilitaTmrFlash() = 0;
    // The console's PosizioneCursore, screen pixels.
    virtual void ImpostaPosizioneCursore(QPoint cursore) = 0;
    // ChiamataDaMappaPA set and the arming popup of access point n opened at PosizioneCursore.
    virtual void PnAccensioniPuntoAccesso(int n) = 0;
};

// The mouse on the map pictures Mappa(1..64): a press places what the points
// editor armed and redraws the map, a release is a map click on the shown map
// NumMappaAttiva, and a drop from the editor's palette places its element.
// Positions are twips of the picture.
class MouseMappa : public QObject {
    Q_OBJECT
public:
    static constexpr int kTastoSinistro = 1;
    static constexpr int kTastoDestro = 2;

    MouseMappa(Collegamento& link, ServiziMappa& servizi, VistaClicMappa& vista, QObject* parent = nullptr);

    // The points editor's seam; nullptr leaves the editor alone.
    void ImpostaForm2(VistaForm2* form2) { form2_ = form2; }

    void MouseDown(int Index, int Button, float X, float Y);
    // cursore: the pointer on the screen, where an arming popup opens.
    void MouseUp(int Index, int Button, float X, float Y, QPoint cursore);
    void DragOver(int Index);
    void DragDrop(int Index, const QMimeData* dati, float X, float Y);

    // The last click started the camera viewer.
    bool TelecameraAvviata = false;

private:
    // What a logged-in click asked for.
    struct EsitoClic {
        uint8_t codice = 0;  // TP_CMD_ESCLS or TP_CMD_USCOC of the last zone or output hit, 0 none
        int numero = 0;      // its shown number
        bool popup = false;
    };

    void ClicNonCollegato(bool destro, float X, float Y);
    EsitoClic ClicSbloccato(bool destro, float X, float Y);
    EsitoClic ClicBloccato(bool destro, float X, float Y);
    void FineClic(const EsitoClic& esito);
    void Informa(const QString& riga);
    void ApriPopup(int punto, EsitoClic& esito);
    void VisioneDiretta(int telecamera);
    void MostraForm2();

    Collegamento& link_;
    ServiziMappa& servizi_;
    VistaClicMappa& vista_;
    VistaForm2* form2_ = nullptr;
    // The press of this click took a placement: its release commands nothing.
    bool pressionePosizionante_ = false;
};
