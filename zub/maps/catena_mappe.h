#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "zub/maps/vista_catena.h"

class QEventLoop;
class ZubTimer;
struct StatoMappe;

// The map chain: whoever wants the shown map redrawn enables Timer2, which
// presses the current map's button; the button has Timer4 show the requested
// picture and then arms Timer3, which runs the refresh pass on it. Also the
// automatic map sequence and its restarts. Reads the map table of the
// customer and NumMappaAttiva of its run state.
class CatenaMappe : public QObject {
    Q_OBJECT
public:
    // The timers are children of padreTimer (the window), which must outlive the chain.
    CatenaMappe(StatoMappe& stato, VistaCatena vista, std::function<void()> Aggiorna_Immagine,
                QObject* padreTimer = nullptr);
    ~CatenaMappe() override;

    void Timer2_Timer();
    // Map button k selects map k + 1. Pressed by code too, whatever the button's state.
    void cmdMappa_Click(int k);
    void Timer4_Timer();
    void Timer3_Timer();
    void tmrSequenzaAutomatica_Timer();
    void Cmdtmrsequenza_Click();
    void TmrRotazioneMappeDopoAllarme_Timer();

    // The display steps of a switch, shared with the alarm jump: Mappa(NumMappaPrecedente)
    // hidden with a teal button, Mappa(NumMappaAttiva) placed by its map box and shown with a red one.
    void CambiaMappaVisualizzata();
    // The same, and every other picture hidden with a teal button: after any
    // run of switches exactly one map shows.
    void MostraSoloMappaAttiva();

    // The sequence as the login sets it: every so many seconds, or stopped with 0.
    void SequenzaAutomatica(int secondi);
    void NascondiCmdtmrsequenza();
    // An operator command (a map click, the memory read) stops a running
    // sequence and offers its restart button.
    void SospendiSequenza();
    // An alarm jump stops the sequence of a customer that has one and, with
    // RotazioneMappeDopoAllarme, restarts it 30 s later.
    void FermaSequenzaPerAllarme();
    // The classic family's alarm stops the sequence and offers its restart, with no later rotation.
    void SospendiSequenzaPerAllarmeClassico();

    // Timer2 is 100 ms until its first run, then 1 ms.
    std::unique_ptr<ZubTimer> Timer2;
    std::unique_ptr<ZubTimer> Timer3;
    std::unique_ptr<ZubTimer> Timer4;
    std::unique_ptr<ZubTimer> tmrSequenzaAutomatica;
    std::unique_ptr<ZubTimer> TmrRotazioneMappeDopoAllarme;

private:
    // The chain from a map button, or the pass alone where the map has no picture.
    void PremiMappa(int k);
    void AttendiMappaPronta();
    void ArmaTimer3();

    StatoMappe& stato_;
    VistaCatena vista_;
    std::function<void()> Aggiorna_Immagine_;
    // The button waits in progress, innermost last; one run of Timer4 ends them all.
    std::vector<QEventLoop*> attese_;
};
