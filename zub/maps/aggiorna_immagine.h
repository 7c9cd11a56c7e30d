#pragma once

class Collegamento;
class VistaPassaggio;
class ZubTimer;
struct StatoMappe;

// The refresh pass over the shown map: clear and repaint requests, the daily
// log, placement and off-line drawing, the logged-in element loops and the
// hand-offs at its end. It never returns to the event loop, so it is never
// re-entered.
class AggiornaImmagine {
public:
    // TmrRiproduzioneFonie is the speech timer (1 ms, one-shot) that the end of a pass enables.
    AggiornaImmagine(Collegamento& link, StatoMappe& stato, VistaPassaggio& vista,
                     ZubTimer& TmrRiproduzioneFonie);

    void Aggiorna_Immagine();
    // Passes run so far.
    int Passaggi() const { return passaggi_; }

private:
    Collegamento& link_;
    StatoMappe& stato_;
    VistaPassaggio& vista_;
    ZubTimer& TmrRiproduzioneFonie_;
    int passaggi_ = 0;
};
