#pragma once
// The console's handlers on a real link and real console services, over
// recording doubles of the window's controls and of the map display.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "../link/vista_prova.h"
#include "zub/console/contesto_console.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/vista_comandi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/maps/stato_mappe.h"

// The command controls by name, all enabled and the fields "1" at start.
class ComandiProva : public VistaComandi {
public:
    QString Testo(ControlloConsole c) const override {
        const auto i = testo.find(c);
        return i == testo.end() ? QString() : i->second;
    }
    void ImpostaTesto(ControlloConsole c, const QString& t) override {
        testo[c] = t.left(LunghezzaCampo(c));
        ++scritture;
    }
    void Abilita(ControlloConsole c, bool a) override { spento[c] = !a; }
    bool Abilitato(ControlloConsole c) const override {
        const auto i = spento.find(c);
        return i == spento.end() || !i->second;
    }
    void Visibile(ControlloConsole c, bool v) override { visibile[c] = v; }
    void VisibileTastierino(bool v) override { tastierino = v; }
    void PulisciSegni(int n) override { pulite.push_back(n); }
    void ChiudiPopupSettore() override { ++popupChiusi; }
    void Beep() override { ++beep; }

    std::map<ControlloConsole, QString> testo;
    std::map<ControlloConsole, bool> spento;
    std::map<ControlloConsole, bool> visibile;
    std::vector<int> pulite;
    bool tastierino = false;
    int beep = 0, scritture = 0, popupChiusi = 0;
};

// The refresh pass as the handlers see it: counted, and the operator line taken.
class MappaContata : public ServiziMappaLink {
public:
    explicit MappaContata(StatoMappe& mappe) : mappe_(mappe) {}
    void AvviaTimer2() override {}
    void Aggiorna_Immagine() override {
        ++passaggi;
        if (mappe_.MessaggioReportPendente) righe << mappe_.MessaggioReport;
        mappe_.MessaggioReportPendente = false;
    }
    void AzzeraZonaApertaConSettoreAcceso() override {}
    void SequenzaAutomatica(int) override {}
    void NascondiCmdtmrsequenza() override {}
    int passaggi = 0;
    QStringList righe;

private:
    StatoMappe& mappe_;
};

class ConsoleBanco : public ::testing::Test {
protected:
    ConsoleBanco() {
        TempoZub::UsaTempoManuale(true);
        TempoZub::ImpostaDataOra(QDateTime(QDate(2024, 5, 6), QTime(10, 20, 30)));
        for (int n = 1; n < kMessaggiZub; ++n) TestiZub().Imposta(n, QStringLiteral("M%1").arg(n));
        Cliente() = SitoCliente();
        ClienteStato() = StatoCliente();
        Zub().CodiceAccesso = QStringLiteral("111111");
        ClienteStato().NumMappaAttiva = 1;
        m().TipoLink = Protocollo_X;
        m().NumZone = 20;
        m().NumUscite = 10;
        Settori({1, 2, 3, 4});
        link = std::make_unique<Collegamento>(vista);
        link->ImpostaFornitoreImpostazioni([] {
            ImpostazioniLink i;
            i.TipoLink = Cliente().MappaCliente.TipoLink;
            return i;
        });
        console = std::make_unique<ServiziConsoleMinimi>(*link, mappe);
        console->ImpostaVistaComandi(&comandi);
        link->ImpostaServiziConsole(console.get());
        link->ImpostaServiziMappa(&mappa);
        link->Stato().Dlogin = OKTAR_SET;
        for (ControlloConsole c : {ControlloConsole::NumSett, ControlloConsole::NumZona,
                                   ControlloConsole::NumOC, ControlloConsole::NumMem})
            comandi.testo[c] = QStringLiteral("1");
    }
    ~ConsoleBanco() override {
        link->ImpostaServiziConsole(nullptr);
        link->ImpostaServiziMappa(nullptr);
        console.reset();
        link.reset();
        Cliente() = SitoCliente();
        ClienteStato() = StatoCliente();
        Zub() = StatoZub();
        TempoZub::UsaTempoManuale(false);
    }

    static Dati_Cliente& m() { return Cliente().MappaCliente; }
    static void Settori(std::initializer_list<uint8_t> settori) {
        StatoCliente& st = ClienteStato();
        st.NumSettoriAbilitati = 0;
        for (uint8_t s : settori) st.ElencoSettoriAbilitati[++st.NumSettoriAbilitati] = s;
    }
    ContestoConsole C() { return console->Contesto(); }
    StatoConsole& S() { return console->StatoComandi; }

    VistaProva vista;
    ComandiProva comandi;
    StatoMappe mappe;
    MappaContata mappa{mappe};
    std::unique_ptr<Collegamento> link;
    std::unique_ptr<ServiziConsoleMinimi> console;
};
