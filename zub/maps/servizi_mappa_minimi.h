#pragma once
#include <QObject>

#include "zub/link/servizi_mappa_link.h"

class Collegamento;
class ZubTimer;

// The least of the map display that keeps the link going until the map display
// is built: Timer2 runs a refresh pass that draws nothing, takes the zone and
// output values into their twins as a drawn map does, and ends as the real one
// does (AggiornamentoImmagine cleared, TmrScheduleX enabled, Timer1 started).
class ServiziMappaMinimi : public QObject, public ServiziMappaLink {
    Q_OBJECT
public:
    explicit ServiziMappaMinimi(Collegamento& link, QObject* parent = nullptr);

    void AvviaTimer2() override;
    void Aggiorna_Immagine() override;
    void AzzeraZonaApertaConSettoreAcceso() override { ZonaApertaConSettoreAcceso = false; }
    void SequenzaAutomatica(int secondi) override { SecondiSequenzaAutomatica = secondi > 0 ? secondi : 0; }
    void NascondiCmdtmrsequenza() override {}

    ZubTimer* Timer2;
    bool ZonaApertaConSettoreAcceso = false;
    int SecondiSequenzaAutomatica = 0;  // 0: tmrSequenzaAutomatica stopped
    int PassaggiAggiornamento = 0;      // refresh passes run

private:
    Collegamento& link_;
};
