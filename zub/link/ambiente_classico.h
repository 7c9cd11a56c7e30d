#pragma once
#include <QString>
#include <cstdint>

class RicezioneZb;
class SerialControl;
class ZubTimer;
struct CasellaRichieste;
struct StatoTabelle;

// What the classic session does to the window. Every call is a small step of
// the message line, the command bar or the console.
class VistaClassica {
public:
    // The message line shows riga with its icon; the 10 s clear timer starts.
    virtual void MessaggioConIcona(const QString& riga) = 0;
    // The lost link: the line shows riga with its icon, and stays.
    virtual void MessaggioLinkPerso(const QString& riga) = 0;
    // The message-line icon hidden and the line emptied.
    virtual void NascondiMessaggio() = 0;
    // The wait icon hidden and the line emptied.
    virtual void FineAttesa() = 0;
    virtual void PuntatoreNormale() = 0;
    // ON LINE disabled, OFF LINE enabled, the console lock and the automatic
    // map rotation set up as for a login.
    virtual void LoginClassicoAccettato() = 0;
    // The end of going off line: configuration for the installer, the info page
    // in its off-line look, ON LINE enabled at once.
    virtual void FuoriLineaClassica() = 0;

protected:
    ~VistaClassica() = default;
};

// The link around the classic session: the shared state, the transport, the
// timers and the window. The session never keeps copies of these.
class AmbienteClassico {
public:
    virtual CasellaRichieste& Casella() = 0;
    virtual StatoTabelle& Tabelle() = 0;
    virtual RicezioneZb& Ricezione() = 0;
    virtual SerialControl& PDQ() = 0;
    virtual uint8_t& Dlogin() = 0;  // 1 OKTAR_SET, 0 OKTAR_RST
    virtual int& ContatoreConnessione() = 0;
    virtual bool& Aggiorna_Mappa() = 0;

    virtual ZubTimer& tmrCMD() = 0;
    virtual ZubTimer& tmrSend() = 0;
    virtual ZubTimer& tmrConn() = 0;
    // The display pass Timer1 and the map refresh chain Timer2, started.
    virtual void AvviaTimer1() = 0;
    virtual void AvviaTimer2() = 0;
    // The refresh pass's marker of an open zone under an armed sector cleared.
    virtual void AzzeraZonaApertaConSettoreAcceso() = 0;
    // A wait of the link: the serial port keeps reading meanwhile, nothing else runs.
    virtual void Attendi(int ms) = 0;

    virtual VistaClassica& Vista() = 0;

protected:
    ~AmbienteClassico() = default;
};
