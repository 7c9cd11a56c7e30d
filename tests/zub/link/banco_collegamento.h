#pragma once
// The protocol X link engine against the panel test peer, over TCP on
// 127.0.0.1 or a pseudo-terminal, with a window that only records. Waits are
// kept in order but shortened; timers run on manual time unless a test asks
// for real time, and the manual clock moves on by the full length of every
// wait, so link time passes as it would with the real waits.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mappa_prova.h"
#include "panel_peer/panel_peer.h"
#include "support/temp_program_folder.h"
#include "vista_prova.h"
#include "zub/console/email_mittente.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/vista_strumenti.h"
#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/serial_control.h"
#include "zub/link/socket_control.h"
#include "zub/maps/stato_mappe.h"

namespace banco {

using namespace std::chrono_literals;
using panel_peer::Bytes;
using panel_peer::Direction;
using panel_peer::LogEntry;

inline const QString kCliente = QStringLiteral("123456");

// Messages read "M<n>", so a test sees which one was used.
inline void MessaggiDiProva() {
    for (int n = 1; n < kMessaggiZub; ++n) TestiZub().Imposta(n, QStringLiteral("M%1").arg(n));
}

inline QString ConSpazi(int n) { return QStringLiteral(" M%1 ").arg(n); }

// Runs events for ms milliseconds of real time.
inline void Eventi(int ms) {
    QEventLoop ciclo;
    QTimer::singleShot(ms, &ciclo, &QEventLoop::quit);
    ciclo.exec();
}

// A protocol X customer of ten zones, eight outputs and sectors 1 and 2, with a picture for map 1.
inline ImpostazioniLink ImpostazioniX() {
    ImpostazioniLink m;
    m.NumCliente = kCliente;
    m.CodiceLingua = QStringLiteral("it");
    m.ModoManager = false;
    m.TipoLink = Protocollo_X;
    m.CodiceConnessione = QStringLiteral("123456");
    m.ImmagineMappa1 = true;
    m.NumZone = 10;
    m.NumUscite = 8;
    m.PortaCOM = 1;
    m.SalvaLogEventi = 1;
    m.SettoriAbilitati = {1, 2};
    m.AccessoInstallatore = true;
    return m;
}

// The main window's side of the tool windows: it counts the memory window's showings.
class StrumentiProva : public VistaStrumenti {
public:
    void MostraReport() override {}
    bool ReportCaricato() const override { return false; }
    void AbilitaSSCommand3(bool) override {}
    void AbilitaSSPnInfoA(bool) override {}
    int DestraColonna() const override { return 0; }
    int SopraConsole() const override { return 0; }
    void MostraForm6() override { ++AperturaForm6; }
    int AperturaForm6 = 0;
};

class Banco {
public:
    // Manual time unless tempoReale.
    explicit Banco(bool tempoReale = false) : manuale_(!tempoReale) {
        TempoZub::UsaTempoManuale(manuale_);
        MessaggiDiProva();
        Zub().DebugAttivo = false;
        cartella.write(QStringLiteral("CLIENTE/C123456/Report/.keep"), {});
        link = std::make_unique<Collegamento>(vista);
        link->ImpostaFornitoreImpostazioni([this] { return impostazioni; });
        mappa_ = std::make_unique<MappaProva>(*link);
        console_ = std::make_unique<ServiziConsoleMinimi>(*link, statoMappe);
        console_->ImpostaVistaStrumenti(&strumenti);
        // The link's mails go nowhere: no local mail program, no system log.
        console_->Mittente().ImpostaProgrammaLocale(QString());
        console_->Mittente().Registro().ScriviSyslog(false);
        link->ImpostaServiziMappa(mappa_.get());
        link->ImpostaServiziConsole(console_.get());
        link->ImpostaAttesa([this](int ms) {
            attese.push_back(ms);
            debito_ += ms;
            link->AttesaTrasporto(ms >= kScala ? ms / kScala : 1);
        });
    }
    ~Banco() {
        link->ImpostaServiziConsole(nullptr);
        link->ImpostaServiziMappa(nullptr);
        console_.reset();
        mappa_.reset();
        link.reset();
        peer.stop();
        TempoZub::UsaTempoManuale(false);
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    // The peer on TCP 127.0.0.1 (the customer reaches it by address, or by name with nome).
    bool AvviaTcp(const QString& nome = {}, panel_peer::Options opzioni = {}) {
        opzioni.transport = panel_peer::TransportKind::Tcp;
        const std::string porta = peer.start(opzioni);
        if (porta.empty()) return false;
        impostazioni.Port_IP_KOVRA = std::stoi(porta);
        impostazioni.UsoTCP = true;
        impostazioni.StrIP_KOVRA = QStringLiteral("127.0.0.1");
        impostazioni.UsoDNS = !nome.isEmpty();
        impostazioni.NomeDNS = nome;
        return true;
    }

    // The peer on a pseudo-terminal that serial port 1 names in zub.ini.
    bool AvviaPty(panel_peer::Options opzioni = {}) {
        opzioni.transport = panel_peer::TransportKind::Pty;
        const std::string percorso = peer.start(opzioni);
        if (percorso.empty()) return false;
        cartella.write(QStringLiteral("zub.ini"), QByteArray("[serial]\nCOM1=") + percorso.c_str() + "\n");
        impostazioni.UsoTCP = false;
        return true;
    }

    StatoLink& stato() { return link->Stato(); }
    ServiziConsoleMinimi& console() { return *console_; }
    MappaProva& mappa() { return *mappa_; }
    TimerLink& timer() { return link->Timer(); }

    // Lets the link run until done() holds or ms milliseconds of link time have
    // passed. With manual time each round gives the transports a little real
    // time and then moves the clock by passo.
    bool Procedi(const std::function<bool()>& done, int ms, int passo = 50) {
        if (!manuale_) {
            QElapsedTimer t;
            t.start();
            while (!done()) {
                if (t.elapsed() > ms) return false;
                Eventi(2);
            }
            return true;
        }
        const qint64 fine = TempoZub::AdessoMs() + ms;
        while (!done()) {
            if (TempoZub::AdessoMs() >= fine) return false;
            Eventi(1);
            if (done()) return true;
            // The clock waits for a reply on its way, so link time never runs ahead of
            // the panel, and then catches up with the waits the link made meanwhile.
            if (!InAttesaDelPanel()) {
                const qint64 avanti = passo + debito_;
                debito_ = 0;
                TempoZub::Avanza(avanti);
            }
        }
        return true;
    }
    void Trascorri(int ms, int passo = 50) {
        Procedi([] { return false; }, ms, passo);
    }

    // Logged in and the version reply handled: the poll has started.
    bool OnLine() {
        link->SSCommand_Click(0);
        return Procedi(
            [this] {
                return stato().Dlogin == OKTAR_SET && !stato().AttesaSYSVERSION &&
                       timer().tmrConn->isEnabled();
            },
            20000);
    }
    // Polling has gone round a whole cycle n times more.
    bool Cicli(int n) {
        const std::size_t inizio = peer.logSize();
        return Procedi(
            [&] {
                int sistema = 0;
                for (const LogEntry& e : peer.log(inizio))
                    if (e.direction == Direction::ToPc && e.code == 0x80) ++sistema;
                return sistema >= n;
            },
            30000);
    }

    // The PC's last frame is only just out, or the panel's reply to it is not taken in yet.
    bool InAttesaDelPanel() const {
        const std::size_t n = peer.logSize();
        if (n == 0) return false;
        const LogEntry ultima = peer.log(n - 1).front();
        const auto trascorso = std::chrono::steady_clock::now() - ultima.time;
        return trascorso < (ultima.direction == Direction::FromPc ? 40ms : 5ms);
    }

    // Frames the PC sent, from log index da on.
    std::vector<Bytes> Inviati(std::size_t da = 0) const {
        std::vector<Bytes> r;
        for (const LogEntry& e : peer.log(da))
            if (e.direction == Direction::FromPc && e.code >= 0) r.push_back(e.bytes);
        return r;
    }
    std::vector<int> CodiciInviati(std::size_t da = 0) const {
        std::vector<int> r;
        for (const Bytes& b : Inviati(da)) r.push_back(b[3]);
        return r;
    }

    TempProgramFolder cartella;
    panel_peer::PanelPeer peer;
    ImpostazioniLink impostazioni = ImpostazioniX();  // what the link takes at every ON LINE
    VistaProva vista;
    StatoMappe statoMappe;  // what the console shares with the map display
    StrumentiProva strumenti;
    std::unique_ptr<Collegamento> link;
    std::unique_ptr<MappaProva> mappa_;
    std::unique_ptr<ServiziConsoleMinimi> console_;
    std::vector<int> attese;  // every wait the link asked for, in ms

private:
    static constexpr int kScala = 25;  // the link's waits last this many times less
    bool manuale_;
    qint64 debito_ = 0;  // ms the link waited that the manual clock has not moved yet
};

}  // namespace banco
