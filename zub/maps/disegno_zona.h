#pragma once
#include <array>

class IconeMappa;
class QImage;
class SuperficieMappa;
struct StatoTabelle;

// What the zone marks read and the little they keep. They read the state
// tables and write none: the event detection levels the twins itself.
struct ContestoZona {
    SuperficieMappa& superficie;  // the drawing settings of the shown map picture
    QImage* strato;               // its marks layer; nothing is drawn without one
    IconeMappa& icone;
    const StatoTabelle& tabelle;
    bool loggato;  // Dlogin is OKTAR_SET
    bool& AttivaClearScreen;
    // A zone's bubble shows its low-battery row: once the condition ends the
    // picture is cleared at the next pass, so the row goes.
    std::array<bool, 701>& BatteriaBassaMostrata;
};

// The icon form: the icon, the number label, the alarm ring and the condition bubble.
void DisegnaZonaIcona(ContestoZona& c, int n, double X, double Y, int tipoIcona, int rotazione, int zoom,
                      int stato);
// The symbol form: a box in the state's colour with the number, the alarm circle and the bubble.
void DisegnaZonaSimbolo(ContestoZona& c, int n, double X, double Y, int stato);
