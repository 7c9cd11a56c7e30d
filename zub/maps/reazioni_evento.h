#pragma once
#include <QString>
#include <QTime>
#include <cstdint>

class AvvioOculo;
class RegistroGiornaliero;
class VistaFinestra;
class VistaPassaggio;
struct Dati_Zona_Oc;
struct StatoMappe;

// What every element event of a pass may do: flash the window, write a
// journal line into its sinks, add a phrase to the speech of the pass and
// start a timed camera recording.
class ReazioniEvento {
public:
    ReazioniEvento(StatoMappe& stato, VistaPassaggio& vista, VistaFinestra& finestra,
                   RegistroGiornaliero& registro, AvvioOculo& oculo);

    // The time of day "HH:MM:SS", read when the reactions were made.
    const QString& Ora() const { return testoOra_; }
    // A number with the sign place of a non-negative number: " 7".
    static QString NumeroTesto(int n);
    // "> " time " - " event " " number " -> " description " ".
    QString Riga(const QString& evento, int n, const QString& descrizione);
    // TmpStringaSegnalazioni back to the time followed by " - ".
    void PrefissoOra();

    // The task-bar button flashes in manager mode while the window is not in its normal state.
    void Lampeggio();
    // The Report list, the daily log and the mail text, each under its own option.
    void Pozzi(const QString& riga, const Dati_Zona_Oc& e);
    // The same, all three behind the zone's condition byte.
    void PozziCondizione(const QString& riga, std::uint8_t byte, const Dati_Zona_Oc& e);
    // " . " event " " number " .. " description, whatever the speech option says.
    void Fonia(const QString& evento, int n, const QString& descrizione);
    // The clip-viewer button turns red and the viewer records the element's camera.
    void Registrazione(const Dati_Zona_Oc& e);

private:
    StatoMappe& stato_;
    VistaPassaggio& vista_;
    VistaFinestra& finestra_;
    RegistroGiornaliero& registro_;
    AvvioOculo& oculo_;
    // The clock is read once for a pass's zone loop, which lasts milliseconds:
    // reading the local time for each of 700 zones cost more than the rest of
    // a pass in which nothing changed.
    QString testoOra_;
    QString prefisso_;
};
