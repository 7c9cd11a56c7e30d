#pragma once
#include <array>

class IconeMappa;
class QImage;
class SuperficieMappa;
struct StatoTabelle;

// What every map mark is drawn with on the shown map: its marks layer, the
// picture's drawing settings, the icon files, and the state it reads. Marks
// read the state tables and write none: the event detection levels the twins.
struct TelaMappa {
    QImage* strato;  // nothing is drawn without one
    SuperficieMappa& superficie;
    IconeMappa& icone;
    const StatoTabelle& tabelle;
    bool loggato;  // Dlogin is OKTAR_SET
    bool& AttivaClearScreen;
    // A zone's bubble shows its low-battery row: once the condition ends the
    // picture is cleared at the next pass, so the row goes.
    std::array<bool, 701>& BatteriaBassaMostrata;
};
