#pragma once
#include "attesa_tempo_reale.h"
// The classic session inside a real link, with its timers, its serial port and
// its request builder; the window, the map display and the console only record.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QThread>
#include <cstdint>
#include <vector>

#include "common/prompt.h"
#include "vista_muta.h"
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/casella_richieste.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/collegamento.h"
#include "zub/link/ricezione_zb.h"
#include "zub/link/serial_control.h"
#include "zub/link/servizi_console_nulli.h"
#include "zub/link/servizi_mappa_nulli.h"
#include "zub/link/sessione_classica.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/vista_link.h"

// The window as the classic session leaves it.
class VistaRegistrata : public VistaMuta {
public:
    void AbilitaSSCommand(int i, bool on) override {
        if (i == 0) onLine = on;
        if (i == 4) {
            offLine = on;
            if (on) ++login;
        }
    }
    bool SSCommandAbilitato(int i) const override { return i == 0 ? onLine : i == 4 ? offLine : false; }
    QString TestoMessaggio() const override { return riga_; }
    void ImpostaTestoMessaggio(const QString& t) override {
        riga_ = t;
        if (!t.isEmpty()) righe << t;
    }
    void VisibileImgVisMess(bool v) override { icona = v; }
    void VisibileImgAttesa(bool v) override {
        if (!v) ++fineAttesa;
    }
    void InfoOffLineClassica() override { ++fuoriLinea; }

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

// Counts the starts of Timer1 and Timer2.
class ConsoleRegistrata : public ServiziConsoleNulli {
public:
    void AvviaTimer1() override { ++avvii; }
    int avvii = 0;
};
class MappaRegistrata : public ServiziMappaNulli {
public:
    void AvviaTimer2() override { ++avvii; }
    int avvii = 0;
};

// A classic customer with connection code 123456 and two associated sectors.
inline ImpostazioniLink ImpostazioniClassiche() {
    ImpostazioniLink m;
    m.TipoLink = Protocollo_Classico;
    m.CodiceConnessione = QStringLiteral("123456");
    m.SettoriAssociati = 2;
    return m;
}

class BancoClassico {
public:
    BancoClassico() : link(vista) {
        link.ImpostaFornitoreImpostazioni([this] { return impostazioni; });
        link.ImpostaServiziConsole(&console_);
        link.ImpostaServiziMappa(&mappa_);
        // What tmrCMD or the poll cycle left in the mailbox is what the next tmrSend hands on.
        const auto prendi = [this] {
            if (casella.lung_tx > 0)
                pendente_.assign(casella.outmsg.begin() + 1, casella.outmsg.begin() + 1 + casella.lung_tx);
        };
        QObject::connect(&tmrCMD_, &ZubTimer::timeout, &tmrCMD_, prendi);
        QObject::connect(&sessione.TmrSchedulazioneASK(), &ZubTimer::timeout, &tmrCMD_, prendi);
        QObject::connect(&tmrSend_, &ZubTimer::timeout, &tmrSend_, [this] {
            if (!pendente_.empty()) inviati.push_back(std::move(pendente_));
            pendente_.clear();
        });
        QObject::connect(&pdq_, &SerialControl::commEvent, &pdq_,
                         [this](int) { ultimaRicezioneMs = TempoZub::AdessoMs(); });
    }
    ~BancoClassico() {
        link.ImpostaServiziConsole(nullptr);
        link.ImpostaServiziMappa(nullptr);
    }
    BancoClassico(const BancoClassico&) = delete;
    BancoClassico& operator=(const BancoClassico&) = delete;

    // ON LINE over the serial port n of zub.ini, as the link opens it.
    bool ApriPorta(int n) {
        sessione.OnLine();
        link.Ricezione().setTipoLink(Protocollo_Classico);
        pdq_.setPortNumber(n);
        pdq_.setSettings(QStringLiteral("57600,N,8,1"));
        pdq_.discardInput();
        if (!pdq_.open().ok) return false;
        pdq_.setDtr(true);
        pdq_.setReceiveThreshold(1);
        link.Ricezione().reset();
        casella.lung_tx = 0;
        return true;
    }

    template <typename Condizione>
    bool Attendi(Condizione fatto, int ms) {
        return AttendiConTempoReale(fatto, ms);
    }

    ImpostazioniLink impostazioni = ImpostazioniClassiche();  // never taken: the bench does not go ON LINE
    VistaRegistrata vista;
    Collegamento link;
    SessioneClassica& sessione = link.Classica();
    CasellaRichieste& casella = link.Casella();
    StatoTabelle& tabelle = link.Tabelle();
    struct {
        QString& CodiceConnessione;
    } contesto{impostazioni.CodiceConnessione};
    std::vector<std::vector<uint8_t>> inviati;  // payloads handed to tmrSend, in order
    qint64 ultimaRicezioneMs = -1;              // clock of the last receive event

    uint8_t& Dlogin_ = link.Stato().Dlogin;
    int& ContatoreConnessione_ = link.Stato().ContatoreConnessione;
    bool& Aggiorna_Mappa_ = link.Stato().Aggiorna_Mappa;

    ZubTimer& tmrCMD_ = *link.Timer().tmrCMD;
    ZubTimer& tmrSend_ = *link.Timer().tmrSend;
    ZubTimer& tmrConn_ = *link.Timer().tmrConn;
    SerialControl& pdq_ = link.PDQ();

private:
    ConsoleRegistrata console_;
    MappaRegistrata mappa_;
    std::vector<uint8_t> pendente_;

public:
    const int& timer1 = console_.avvii;  // Timer1 starts
    const int& timer2 = mappa_.avvii;    // Timer2 starts
};
