#pragma once
#include <QString>

#include "zub/maps/registro_giornaliero.h"

class CatenaMappe;
class Collegamento;
class ServiziConsoleMinimi;
class VistaDisplay;
class ZubTimer;
struct StatoMappe;

// The display pass of Timer1, about a second after each refresh pass: the
// link and user labels, the sector states and their lines and phrases, the
// daily log and its mail at the change of day, the acknowledgement of new
// protocol X alarms with the jump to their map, the speech and e-mail
// hand-offs and the manager's tokens. Each step stands alone: one that cannot
// run (no window, no map chain) is skipped and the pass goes on.
class PassaggioDisplay {
public:
    PassaggioDisplay(Collegamento& link, StatoMappe& mappe, ServiziConsoleMinimi& console);

    // What the window and the map display lend; nullptr leaves their steps out.
    void ImpostaVista(VistaDisplay* vista) { vista_ = vista; }
    void ImpostaCatena(CatenaMappe* catena) { catena_ = catena; }
    void ImpostaTmrRiproduzioneFonie(ZubTimer* timer) { TmrRiproduzioneFonie_ = timer; }

    void Timer1_Timer();

private:
    void DisplayOffLine();
    void RegistroEEmailGiornaliera();
    void PassoSettoriClassico();
    void PassoSettoriX();
    // Sector s's label: the mode word on red, or "OFF" on green.
    void MostraStatoSettoreX(int s, const QString& parola, bool acceso);
    void ControlloPollX();
    void RiconosciAllarmeX();
    void AzzeraAllarmiClassico();
    void ConsegnaFonie();
    void SaltoMappaAllarme();
    void PannelliUtente();
    void VociUsciteELinee();
    void FinePassaggio();
    // The sector's line to the Report window, the daily log and the mail text; then emptied.
    void RigaAiPozzi();

    Collegamento& link_;
    StatoMappe& mappe_;
    ServiziConsoleMinimi& console_;
    VistaDisplay* vista_ = nullptr;
    CatenaMappe* catena_ = nullptr;
    ZubTimer* TmrRiproduzioneFonie_ = nullptr;
    RegistroGiornaliero registro_;
    QString riga_;        // the pass's journal line
    bool salto_ = false;  // an alarm asks for its map
};
