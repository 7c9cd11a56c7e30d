#pragma once
// The refresh pass on a real link, with a map area and a console that record
// what they are asked, a fresh program folder and manual time.
#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

#include "support/temp_program_folder.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_nulli.h"
#include "zub/link/vista_muta.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/avvio_oculo.h"
#include "zub/maps/disegni_mappa.h"
#include "zub/maps/stato_mappe.h"
#include "zub/maps/vista_passaggio.h"

namespace passaggio {

inline const QString kCliente = QStringLiteral("123456");
inline const QString kReport = QStringLiteral("CLIENTE/C123456/Report/");

// The map pictures and the Report window: every request in order, with the
// drawing calls among them.
class VistaRegistrata : public VistaPassaggio {
public:
    VistaRegistrata() {
        for (QImage& s : strati_) s = QImage(8, 8, QImage::Format_ARGB32_Premultiplied);
    }

    void PulisciSegni(int n) override { eventi.push_back(QStringLiteral("PulisciSegni %1").arg(n)); }
    void RidisegnaMappa(int n) override { eventi.push_back(QStringLiteral("RidisegnaMappa %1").arg(n)); }
    QImage* StratoSegni(int n) override { return n >= 1 && n <= kMaxMappe ? &strati_[n] : nullptr; }
    void SegniCambiati(int n) override { eventi.push_back(QStringLiteral("SegniCambiati %1").arg(n)); }
    void AggiungiList1(const QString& riga) override { List1.push_back(riga); }
    void Aggiorna_Report() override { ++AggiornamentiReport; }
    void SfondoRossoSSCommand5() override { ++SSCommand5Rosso; }

    // Layers as large as a map picture, transparent, for tests that look at the marks.
    void DimensioniStrati(QSize dimensioni) {
        for (QImage& s : strati_) {
            s = QImage(dimensioni, QImage::Format_ARGB32_Premultiplied);
            s.fill(Qt::transparent);
        }
    }

    // Names of the requests and drawing procedures only, in order.
    QStringList eventi;
    QStringList List1;
    int AggiornamentiReport = 0;
    int SSCommand5Rosso = 0;

private:
    std::array<QImage, kMaxMappe + 1> strati_;
};

// The window as the link sees it, for the flash step.
class VistaLinkRegistrata : public VistaMuta {
public:
    bool FinestraNonNormale() const override { return nonNormale; }
    void AbilitaTmrFlash() override { ++flash; }
    bool nonNormale = false;
    int flash = 0;
};

// The camera viewer's starts, each with its arguments.
class OculoRegistrato : public AvvioOculo {
public:
    void Avvia(const QStringList& argomenti) override { avvii.push_back(argomenti); }
    std::vector<QStringList> avvii;
};

struct Email {
    QString destinatario, oggetto, corpo;
    bool operator==(const Email&) const = default;
};

class ConsoleRegistrata : public ServiziConsoleNulli {
public:
    void AvviaTimer1() override { ++Timer1; }
    void InviaEmail(const QString& d, const QString& o, const QString& c) override {
        email.push_back({d, o, c});
    }

    int Timer1 = 0;
    std::vector<Email> email;
};

// A protocol X customer of ten zones, eight outputs, four cameras and four
// access points on map 1, shown; the daily log off; not logged in.
class Banco {
public:
    Banco() {
        TempoZub::UsaTempoManuale(true);
        for (int n = 1; n < kMessaggiZub; ++n) TestiZub().Imposta(n, QStringLiteral("M%1").arg(n));
        Zub().NumCliente = kCliente;
        Zub().DebugAttivo = false;
        Cliente() = SitoCliente();
        ClienteStato() = StatoCliente();
        ClienteStato().NumMappaAttiva = 1;
        Dati_Cliente& m = Cliente().MappaCliente;
        m.TipoLink = Protocollo_X;
        m.NumMappe = 2;
        m.NumZone = 10;
        m.NumUscite = 8;
        m.NumTelecamere = 4;
        m.NumPuntiAccesso = 4;
        m.VisualizzaIcone = 1;
        cartella.write(kReport + QStringLiteral(".keep"), {});
        link = std::make_unique<Collegamento>(vistaLink);
        link->ImpostaFornitoreImpostazioni([] {
            ImpostazioniLink i;
            i.TipoLink = Cliente().MappaCliente.TipoLink;
            i.NumCliente = Zub().NumCliente;
            return i;
        });
        link->ImpostaServiziConsole(&console);
        pass = std::make_unique<AggiornaImmagine>(*link, stato, vista, TmrRiproduzioneFonie);
        pass->ImpostaAvvioOculo(&oculo);
        OsservaDisegni([this](const ChiamataDisegno& c) {
            disegni.push_back(c);
            vista.eventi.push_back(c.procedura);
        });
    }
    ~Banco() {
        OsservaDisegni({});
        pass.reset();
        link->ImpostaServiziConsole(nullptr);
        link.reset();
        Cliente() = SitoCliente();
        ClienteStato() = StatoCliente();
        Zub().NumCliente.clear();
        Zub().ModoManager = false;
        TempoZub::UsaTempoManuale(false);
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    void Passaggio() { pass->Aggiorna_Immagine(); }
    StatoLink& s() { return link->Stato(); }
    StatoTabelle& t() { return link->Tabelle(); }
    Dati_Cliente& m() { return Cliente().MappaCliente; }
    void Login() { s().Dlogin = OKTAR_SET; }
    QImage* Strato(int n) { return vista.StratoSegni(n); }

    // An element on map 1 at (x, y).
    static void Posa(Dati_Zona_Oc& e, float x, float y, int mappa = 1) {
        e.Attivo = true;
        e.NumMappa = static_cast<uint8_t>(mappa);
        e.PosX = x;
        e.PosY = y;
    }

    TempProgramFolder cartella;
    VistaLinkRegistrata vistaLink;
    OculoRegistrato oculo;
    VistaRegistrata vista;
    ConsoleRegistrata console;
    StatoMappe stato;
    ZubTimer TmrRiproduzioneFonie{QStringLiteral("TmrRiproduzioneFonie"), 1, true};
    std::unique_ptr<Collegamento> link;
    std::unique_ptr<AggiornaImmagine> pass;
    std::vector<ChiamataDisegno> disegni;
};

}  // namespace passaggio
