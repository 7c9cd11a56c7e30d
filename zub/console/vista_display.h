#pragma once
#include <QString>

struct BloccoStatoSistema;

// The main window's controls that the display pass Timer1 writes, beside what
// the link's view already reaches. A window without some of them leaves the
// call empty: that statement is then simply skipped.
class VistaDisplay {
public:
    virtual ~VistaDisplay() = default;

    // Not logged in: the refresh button off, "OFF LINE" on bright green, the
    // user " -- ", the classic relay, siren and sector labels in button face.
    virtual void DisplayOffLine() = 0;
    virtual void AbilitaCmdrefresh(bool abilitato) = 0;
    // lblUtente.
    virtual void ImpostaUtente(const QString& testo) = 0;
    // SSCommand(0) on red while logged in.
    virtual void SfondoRossoSSCommand0() = 0;
    // TmrDatiManager (100 ms, one-shot) started.
    virtual void AvviaTmrDatiManager() = 0;

    // Classic family: "ON LINE" on red, the relays lblrele(1..5), the sirens
    // lblsirene(1..4), the sector rows lblsettore and lblStrSettore (0..4).
    virtual void ConnessioneOnLine() = 0;
    virtual void ColoreRele(int i, bool acceso) = 0;
    virtual void ColoreSirena(int i, bool acceso) = 0;
    virtual void TestoSettoreClassico(int k, const QString& testo) = 0;
    virtual void NomeSettoreClassico(int k, const QString& nome) = 0;
    virtual void ColoreSettoreClassico(int k, bool acceso) = 0;

    // Protocol X: lblStatoSettore(k), the mode word on red, or "OFF" on green.
    virtual void StatoSettoreX(int k, const QString& parola, bool acceso) = 0;

    // SSPnInfoA on dark red while some attention text exists, else button face.
    virtual void AttenzioneSSPnInfoA(bool attenzione) = 0;
    // Relay item k (0..32): lblStatoUscita(k) red or green, SSPnUscita(k) dark
    // red while its unit reports a condition, else button face.
    virtual void VoceUscita(int k, bool rele, bool attenzione) = 0;
    // The system status block's caption, lamps and current.
    virtual void MostraStatoSistema(const BloccoStatoSistema& blocco) = 0;
    // The line voltage and the GSM credit as the panel writes them, the GSM
    // signal bar, and the PSTN and GSM lamps red while faulty, else teal.
    virtual void LineeTelefoniche(const QString& tensione, const QString& credito, int segnale,
                                  bool guastoPSTN, bool guastoGSM) = 0;
};
