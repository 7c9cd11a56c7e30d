#pragma once
#include <memory>

#include "zub/link/servizi_mappa_link.h"

class Collegamento;
class ZubTimer;

// The link tests' map display, without a window: Timer2 runs a refresh pass
// that draws nothing, takes the zone and output values into their twins as a
// drawn map does, and ends as the real one does (AggiornamentoImmagine
// cleared, TmrScheduleX enabled, Timer1 started).
class MappaProva : public ServiziMappaLink {
public:
    explicit MappaProva(Collegamento& link);
    ~MappaProva() override;

    void AvviaTimer2() override;
    void Aggiorna_Immagine() override;
    void AzzeraZonaApertaConSettoreAcceso() override { ZonaApertaConSettoreAcceso = false; }
    void SequenzaAutomatica(int secondi) override { SecondiSequenzaAutomatica = secondi > 0 ? secondi : 0; }
    void NascondiCmdtmrsequenza() override {}

    std::unique_ptr<ZubTimer> Timer2;
    bool ZonaApertaConSettoreAcceso = false;
    int SecondiSequenzaAutomatica = 0;  // 0: tmrSequenzaAutomatica stopped
    int PassaggiAggiornamento = 0;      // refresh passes run

private:
    Collegamento& link_;
};
