#pragma once
#include <QImage>
#include <QString>
#include <optional>

#include "zub/editors/navigazione_punti.h"
#include "zub/maps/palette_mappa.h"

struct ValoriPosizionamento;

// What placing an element asks of the editor and the main window.
class VistaPosizionamento {
public:
    virtual ~VistaPosizionamento() = default;
    // The main window's map button cmdMappa(indice), for map indice + 1.
    virtual void PremiMappa(int indice) = 0;
    // Map picture Mappa(n) with the cross pointer.
    virtual void PuntatoreCroce(int n) = 0;
    // Map picture Mappa(n) repainted.
    virtual void RidisegnaMappa(int n) = 0;
    // The main window's refresh pass.
    virtual void Aggiorna_Immagine() = 0;
    // The points editor's window.
    virtual void NascondiEditore() = 0;
    virtual void MostraEditore() = 0;
};

// The palette of a page (pages and palettes share their order).
const VocePalette& Palette(PaginaPunti pagina);

// The name of palette image i's icon file in Icon/ at an angle.
QString NomeIconaPalette(PaginaPunti pagina, int i, int angolo);
// That icon, found without regard to case; nothing when it is missing or is
// not an icon that can be read.
std::optional<QImage> LeggiIconaPalette(PaginaPunti pagina, int i, int angolo);

// The armed flag of one kind.
bool& Attesa(ValoriPosizionamento& v, PaginaPunti pagina);

// The page's Place button, with the text of the page's map box. A map the
// site does not have does nothing.
void PosizionaConClic(PaginaPunti pagina, const QString& testoMappa, int NumMappe, ValoriPosizionamento& v,
                      VistaPosizionamento& vista);

// What a drag from palette image i starts with: the editor hidden, the angle
// taken, and the drag picture read. Without a readable picture the installer
// is told (message 49), the editor comes back and the kind is disarmed.
std::optional<QImage> AvvioTrascinamento(PaginaPunti pagina, int i, ValoriPosizionamento& v,
                                         VistaPosizionamento& vista);

// The rotation option i (45·i degrees) and the zoom option i of a page.
void ScegliRotazione(PaginaPunti pagina, int i, ValoriPosizionamento& v);
void ScegliZoom(PaginaPunti pagina, int i, ValoriPosizionamento& v);

// A refresh button, with the map the main window shows (0: none).
void AggiornaMappaMostrata(int NumMappaAttiva, VistaPosizionamento& vista);
