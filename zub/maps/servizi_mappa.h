#pragma once
#include <QObject>
#include <memory>

#include "zub/link/servizi_mappa_link.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/catena_mappe.h"
#include "zub/maps/stato_mappe.h"

class Collegamento;
class VistaPassaggio;
class ZubTimer;

// The map display as the link asks for it: the state the passes share, the
// map chain and the refresh pass over the window's map pictures.
class ServiziMappa : public ServiziMappaLink {
public:
    // The timers are children of padreTimer (the window), which must outlive the services.
    ServiziMappa(Collegamento& link, VistaPassaggio& passaggio, VistaCatena catena,
                 QObject* padreTimer = nullptr);
    ~ServiziMappa() override;
    ServiziMappa(const ServiziMappa&) = delete;
    ServiziMappa& operator=(const ServiziMappa&) = delete;

    void AvviaTimer2() override;
    void Aggiorna_Immagine() override;
    void AzzeraZonaApertaConSettoreAcceso() override;
    void SequenzaAutomatica(int secondi) override;
    void NascondiCmdtmrsequenza() override;

    StatoMappe& Stato() { return stato_; }
    CatenaMappe& Catena() { return catena_; }
    AggiornaImmagine& Passaggio() { return passaggio_; }

    // The speech timer (1 ms, one-shot) that the end of a pass enables.
    ZubTimer* TmrRiproduzioneFonie() { return TmrRiproduzioneFonie_.get(); }

private:
    Collegamento& link_;
    StatoMappe stato_;
    std::unique_ptr<ZubTimer> TmrRiproduzioneFonie_;
    AggiornaImmagine passaggio_;
    CatenaMappe catena_;
};
