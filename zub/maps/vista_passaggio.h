#pragma once
#include <QString>

class QImage;

// What the refresh pass does to the map pictures Mappa(1..64) and the Report
// window. The map area implements it; tests record it.
class VistaPassaggio {
public:
    virtual ~VistaPassaggio() = default;

    // Wipes everything drawn on Mappa(n); the picture stays.
    virtual void PulisciSegni(int n) = 0;
    // Has Mappa(n) repainted at once: its picture and its marks layer.
    virtual void RidisegnaMappa(int n) = 0;
    // The marks layer of Mappa(n), the size of its box, painted over the
    // picture; nullptr when n names no map.
    virtual QImage* StratoSegni(int n) = 0;
    // Something was drawn on the layer of Mappa(n): it is shown at the next paint.
    virtual void SegniCambiati(int n) = 0;
    // A line for the Report window's incoming list List1.
    virtual void AggiungiList1(const QString& riga) = 0;
    // The Report window's merge Aggiorna_Report: its incoming lines above the shown ones.
    virtual void Aggiorna_Report() = 0;
    // The clip-viewer button SSCommand(5) turns red: a recording was started.
    virtual void SfondoRossoSSCommand5() = 0;
};
