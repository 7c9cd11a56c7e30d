#pragma once
#include <cstdint>
#include <vector>

#include "zub/link/ambiente_classico.h"
#include "zub/link/percorsi_classici.h"
#include "zub/link/sessione_classica.h"

class Collegamento;

// The classic session inside the link engine: fills the engine's classic
// steps with the session's and gives the session the engine's state, timers,
// seams and window. Installs itself on the engine while it lives; whoever
// builds a Collegamento builds one of these beside it.
class ClassicLinkPaths : public PercorsiClassici, private AmbienteClassico, private VistaClassica {
public:
    explicit ClassicLinkPaths(Collegamento& link);
    ~ClassicLinkPaths() override;
    ClassicLinkPaths(const ClassicLinkPaths&) = delete;
    ClassicLinkPaths& operator=(const ClassicLinkPaths&) = delete;

    SessioneClassica& Sessione() { return sessione_; }

    // PercorsiClassici
    void tmrSend(Collegamento& link, const std::vector<uint8_t>& txmsg) override;
    bool PDQ_LetturaScartata(Collegamento& link) override;
    int PDQ_Assestamento(Collegamento& link) override;
    void PDQ_Messaggio(Collegamento& link, ReadResult esito) override;
    void Tcp1_Receive(Collegamento& link) override;
    void OnLine(Collegamento& link) override;
    void FermaSchedulazione(Collegamento& link) override;
    void OffLine(Collegamento& link) override;
    void ConnessionePersa(Collegamento& link) override;

private:
    // AmbienteClassico
    CasellaRichieste& Casella() override;
    StatoTabelle& Tabelle() override;
    RicezioneZb& Ricezione() override;
    SerialControl& PDQ() override;
    uint8_t& Dlogin() override;
    int& ContatoreConnessione() override;
    bool& Aggiorna_Mappa() override;
    ZubTimer& tmrCMD() override;
    ZubTimer& tmrSend() override;
    ZubTimer& tmrConn() override;
    void AvviaTimer1() override;
    void AvviaTimer2() override;
    void AzzeraZonaApertaConSettoreAcceso() override;
    void Attendi(int ms) override;
    VistaClassica& Vista() override { return *this; }

    // VistaClassica
    void MessaggioConIcona(const QString& riga) override;
    void MessaggioLinkPerso(const QString& riga) override;
    void NascondiMessaggio() override;
    void FineAttesa() override;
    void PuntatoreNormale() override;
    void LoginClassicoAccettato() override;
    void FuoriLineaClassica() override;

    Collegamento& link_;
    SessioneClassica sessione_;
};
