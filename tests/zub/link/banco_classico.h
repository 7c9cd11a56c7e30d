#pragma once
#include "attesa_tempo_reale.h"
// The classic session wired to real timers, a real serial port and the
// request builder, as the link engine wires it; the window only records.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <cstdint>
#include <vector>

#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/ambiente_classico.h"
#include "zub/link/casella_richieste.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/ricezione_zb.h"
#include "zub/link/richieste.h"
#include "zub/link/serial_control.h"
#include "zub/link/sessione_classica.h"
#include "zub/link/stato_tabelle.h"

class VistaRegistrata : public VistaClassica {
public:
    void MessaggioConIcona(const QString& riga) override {
        riga_ = riga;
        icona = true;
        righe << riga;
    }
    void MessaggioLinkPerso(const QString& riga) override {
        riga_ = riga;
        icona = true;
        righe << riga;
    }
    void NascondiMessaggio() override {
        riga_.clear();
        icona = false;
    }
    void FineAttesa() override {
        riga_.clear();
        ++fineAttesa;
    }
    void PuntatoreNormale() override {}
    void LoginClassicoAccettato() override {
        ++login;
        onLine = false;
        offLine = true;
    }
    void FuoriLineaClassica() override {
        ++fuoriLinea;
        onLine = true;
    }

    const QString& riga() const { return riga_; }

    QStringList righe;  // every text put on the message line
    bool icona = false;
    int fineAttesa = 0;
    int login = 0;
    int fuoriLinea = 0;
    bool onLine = true;    // SSCommand(0) enabled
    bool offLine = false;  // SSCommand(4) enabled

private:
    QString riga_;
};

class BancoClassico : public AmbienteClassico {
public:
    BancoClassico()
        : tmrCMD_(QStringLiteral("tmrCMD"), 1, true),
          tmrSend_(QStringLiteral("tmrSend"), 1, true),
          tmrConn_(QStringLiteral("tmrConn"), 1000, false),
          rx_(Protocollo_Classico),
          sessione(*this) {
        contesto.TipoLink = Protocollo_Classico;
        contesto.CodiceConnessione = QStringLiteral("123456");
        contesto.SettoriAssociati = 2;
        contesto.tabelle = &tabelle;
        QObject::connect(&tmrCMD_, &ZubTimer::timeout, &tmrCMD_, [this] {
            tmrCMD_.setInterval(1);
            uint8_t sessioneX = 0;
            Costruisci_Richiesta(casella, contesto, sessioneX);
            tmrSend_.setEnabled(true);
        });
        QObject::connect(&tmrSend_, &ZubTimer::timeout, &tmrSend_, [this] {
            if (casella.lung_tx > 0)
                inviati.emplace_back(casella.outmsg.begin() + 1,
                                     casella.outmsg.begin() + 1 + casella.lung_tx);
            sessione.tmrSend_Timer();
        });
        QObject::connect(&tmrConn_, &ZubTimer::timeout, &tmrConn_, [this] {
            if (ContatoreConnessione_ > 0) --ContatoreConnessione_;
            if (ContatoreConnessione_ == 0) sessione.ConnessionePersa();
        });
        QObject::connect(&pdq_, &SerialControl::commEvent, &pdq_, [this](int codice) {
            ultimaRicezioneMs = TempoZub::AdessoMs();
            sessione.PDQ_Ricezione(codice);
        });
    }

    // ON LINE over the serial port n of zub.ini, as the link opens it.
    bool ApriPorta(int n) {
        sessione.OnLine();
        pdq_.setPortNumber(n);
        pdq_.setSettings(QStringLiteral("57600,N,8,1"));
        pdq_.discardInput();
        if (!pdq_.open().ok) return false;
        pdq_.setDtr(true);
        pdq_.setReceiveThreshold(1);
        rx_.reset();
        casella.lung_tx = 0;
        return true;
    }

    template <typename Condizione>
    bool Attendi(Condizione fatto, int ms) {
        return AttendiConTempoReale(fatto, ms);
    }

    // AmbienteClassico
    CasellaRichieste& Casella() override { return casella; }
    StatoTabelle& Tabelle() override { return tabelle; }
    RicezioneZb& Ricezione() override { return rx_; }
    SerialControl& PDQ() override { return pdq_; }
    uint8_t& Dlogin() override { return Dlogin_; }
    int& ContatoreConnessione() override { return ContatoreConnessione_; }
    bool& Aggiorna_Mappa() override { return Aggiorna_Mappa_; }
    ZubTimer& tmrCMD() override { return tmrCMD_; }
    ZubTimer& tmrSend() override { return tmrSend_; }
    ZubTimer& tmrConn() override { return tmrConn_; }
    void AvviaTimer1() override { ++timer1; }
    void AvviaTimer2() override { ++timer2; }
    void AzzeraZonaApertaConSettoreAcceso() override { ZonaApertaConSettoreAcceso_ = false; }
    void Attendi(int ms) override { pdq_.waitReading(ms); }
    VistaClassica& Vista() override { return vista; }

    CasellaRichieste casella;
    StatoTabelle tabelle;
    ContestoRichiesta contesto;
    VistaRegistrata vista;
    std::vector<std::vector<uint8_t>> inviati;  // payloads handed to tmrSend, in order
    int timer1 = 0;                             // Timer1 starts
    int timer2 = 0;                             // Timer2 starts
    qint64 ultimaRicezioneMs = -1;              // clock of the last receive event

    uint8_t Dlogin_ = 0;
    int ContatoreConnessione_ = 0;
    bool Aggiorna_Mappa_ = false;
    bool ZonaApertaConSettoreAcceso_ = false;

    ZubTimer tmrCMD_;
    ZubTimer tmrSend_;
    ZubTimer tmrConn_;
    SerialControl pdq_;
    RicezioneZb rx_;
    SessioneClassica sessione;
};
