#pragma once

// What the link asks of the map display. Whoever builds the link installs one;
// until then the link uses ServiziMappaNulli.
class ServiziMappaLink {
public:
    virtual ~ServiziMappaLink() = default;

    // Timer2 at 1 ms enabled: the shown map is redrawn by the refresh chain,
    // whose refresh pass ends by clearing AggiornamentoImmagine and enabling
    // TmrScheduleX (protocol X) and by starting Timer1.
    virtual void AvviaTimer2() = 0;
    // The refresh pass Aggiorna_Immagine, run at once.
    virtual void Aggiorna_Immagine() = 0;
    // ZonaApertaConSettoreAcceso := false.
    virtual void AzzeraZonaApertaConSettoreAcceso() = 0;
    // tmrSequenzaAutomatica: started with this many seconds, stopped with 0.
    virtual void SequenzaAutomatica(int secondi) = 0;
    // Its restart button Cmdtmrsequenza hidden.
    virtual void NascondiCmdtmrsequenza() = 0;
};
