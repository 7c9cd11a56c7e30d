#pragma once
// A real link with the console services over it, for customer 123456 in a
// fresh program folder, on manual time and with the messages reading "M<n>".
// The fixture sets the customer, then calls Collega; nothing is mailed to a
// local mail program or written to the system log unless a test asks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../link/vista_muta.h"
#include "support/temp_program_folder.h"
#include "zub/console/email_mittente.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/maps/stato_mappe.h"

class BancoConsole : public ::testing::Test {
protected:
    BancoConsole() {
        TempoZub::UsaTempoManuale(true);
        for (int n = 1; n < kMessaggiZub; ++n) TestiZub().Imposta(n, QStringLiteral("M%1").arg(n));
        Zub().NumCliente = QStringLiteral("123456");
        Zub().DebugAttivo = false;
        Cliente() = SitoCliente();
        ClienteStato() = StatoCliente();
    }
    ~BancoConsole() override {
        Scollega();
        link.reset();
        Cliente() = SitoCliente();
        ClienteStato() = StatoCliente();
        Zub().NumCliente.clear();
        TempoZub::UsaTempoManuale(false);
    }

    // The link with the settings given (by default the customer's family) and
    // the console services; Accendi then hands them to the link, logged in.
    void Collega(std::function<ImpostazioniLink()> impostazioni = {}) {
        link = std::make_unique<Collegamento>(vistaLink);
        link->ImpostaFornitoreImpostazioni(impostazioni ? std::move(impostazioni) : [] {
            ImpostazioniLink i;
            i.TipoLink = Cliente().MappaCliente.TipoLink;
            return i;
        });
        console = std::make_unique<ServiziConsoleMinimi>(*link, mappe);
        console->Mittente().ImpostaProgrammaLocale(QString());
        console->Mittente().Registro().ScriviSyslog(false);
    }
    void Accendi() {
        link->ImpostaServiziConsole(console.get());
        link->Stato().Dlogin = OKTAR_SET;
    }
    // The console services go before what a fixture of its own lent them.
    void Scollega() {
        if (link) link->ImpostaServiziConsole(nullptr);
        console.reset();
    }

    static Dati_Cliente& m() { return Cliente().MappaCliente; }

    TempProgramFolder cartella;
    VistaMuta vistaLink;
    StatoMappe mappe;
    std::unique_ptr<Collegamento> link;
    std::unique_ptr<ServiziConsoleMinimi> console;
};
