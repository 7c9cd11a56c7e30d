#pragma once
#include <QSize>
#include <QString>

#include "zub/frame/cliente_dati.h"

// The place and size of a map picture's box on the main window, in twips.
struct RiquadroMappa {
    double Left = 0;
    double Top = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const RiquadroMappa&) const = default;
};

// The map manager's positioning of one map picture, from a Place that found
// the picture to Confirm or Cancel. The box is kept here in twips, so moves
// of 50 twips never lose to the pixels the window shows. Every step does
// nothing while no map is being positioned.
class PosizionamentoImmagine {
public:
    // The map being positioned, 1 to 64; 0 none.
    int MappaInPosizionamento() const { return mappa_; }
    bool Attivo() const { return mappa_ != 0; }
    const RiquadroMappa& Riquadro() const { return riquadro_; }
    int AltezzaMappaOriginale() const { return altezzaOriginale_; }
    int LarghezzaMappaOriginale() const { return larghezzaOriginale_; }

    // Place found the picture of map m, of pixel size immagine: the table's
    // entry takes place 0, 0 and the picture's size; what it held before is
    // kept for Cancel.
    void Inizia(int m, Dati_Mappa& voce, QSize immagine);
    // Arrow a (0 up, 1 right, 2 down, 3 left) moves 50 twips, never past the
    // top or left edge. True when the box moved.
    bool Sposta(int freccia);
    // The percent box's v: each point away from 100 is 100 twips on each
    // side of the present size; 100 is the loaded size.
    bool Ridimensiona(int v);
    // The box's place and size and the trimmed name into the table.
    bool Conferma(Dati_Mappa& voce, const QString& nome);
    // A map that had a picture gets back the place and size it had before
    // Place; one that had none keeps what Place wrote. True when the box
    // should take the returned place and size before it is hidden.
    bool Annulla(Dati_Mappa& voce, RiquadroMappa& ripristino);

    static constexpr int kPasso = 50;

private:
    void Termina();

    int mappa_ = 0;
    int altezzaOriginale_ = 0;
    int larghezzaOriginale_ = 0;
    RiquadroMappa riquadro_;
    Dati_Mappa prima_;
};
