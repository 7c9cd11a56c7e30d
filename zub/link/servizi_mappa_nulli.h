#pragma once
#include "zub/link/servizi_mappa_link.h"

// What the link uses while no map display is installed: nothing is drawn.
class ServiziMappaNulli : public ServiziMappaLink {
public:
    void AvviaTimer2() override {}
    void Aggiorna_Immagine() override {}
    void AzzeraZonaApertaConSettoreAcceso() override {}
    void SequenzaAutomatica(int) override {}
    void NascondiCmdtmrsequenza() override {}
};
