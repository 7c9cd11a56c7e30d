// CPU time of one refresh pass over a 1024x768 map with 700 zones, 250
// outputs, 250 cameras and 250 access points, logged in with nothing changed:
// as icons with their labels (target at most 32 ms of CPU) and as symbols
// (at most 16 ms), in a Release build.
//   passaggio_segni_bench [passes] [icon folder]
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "banco_bench.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_nulli.h"
#include "zub/link/vista_muta.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/stato_mappe.h"

namespace {

// The place of element k of a grid of 35 columns, shifted by a quarter cell per kind.
template <typename Record>
void Posa(Record& r, int k, int spostamento) {
    r.Attivo = true;
    r.NumMappa = 1;
    r.PosX = float(300 + 430 * ((k - 1) % 35) + spostamento);
    r.PosY = float(600 + 560 * ((k - 1) / 35) + spostamento);
}

void Sito() {
    Cliente() = SitoCliente();
    ClienteStato().NumMappaAttiva = 1;
    Dati_Cliente& m = Cliente().MappaCliente;
    m.NumZone = 700;
    m.NumUscite = 250;
    m.NumTelecamere = 250;
    m.NumPuntiAccesso = 250;
    for (int z = 1; z <= 700; ++z) {
        Dati_Zona_Oc& zona = Cliente().ElencoZone[static_cast<std::size_t>(z)];
        Posa(zona, z, 0);
        zona.VisualizzaNumero = 1;
        zona.TipoIcona = static_cast<int16_t>(z % 11);
        zona.IconaDoppia = z % 50 == 0;
        zona.PosX2 = zona.PosX + 300;
        zona.PosY2 = zona.PosY + 200;
    }
    for (int i = 1; i <= 250; ++i) {
        Dati_Zona_Oc& u = Cliente().ElencoUscite[static_cast<std::size_t>(i)];
        Posa(u, i, 107);
        u.VisualizzaNumero = 1;
        u.TipoIcona = static_cast<int16_t>(i % 9);
        Dati_Telecamera& c = Cliente().ElencoTelecamere[static_cast<std::size_t>(i)];
        Posa(c, i + 250, 214);
        c.VisualizzaNumero = 1;
        c.TipoIcona = static_cast<int16_t>(i % 6);
        Dati_Punto_Accesso& a = Cliente().ElencoPuntiAccesso[static_cast<std::size_t>(i)];
        Posa(a, i + 450, 321);
        a.VisualizzaNome = 1;
        a.TipoIcona = static_cast<int16_t>(i % 4);
        a.Settore = static_cast<uint8_t>(1 + i % 64);
    }
    StatoCliente& st = ClienteStato();
    st.NumSettoriAbilitati = 64;
    for (int s = 1; s <= 64; ++s)
        st.ElencoSettoriAbilitati[static_cast<std::size_t>(s)] = static_cast<uint8_t>(s);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int passaggi = argc > 1 ? std::stoi(argv[1]) : 20;
    QTemporaryDir cartella;
    PreparaCartella(cartella, argc, argv);
    Sito();

    VistaMuta vistaLink;
    Collegamento link(VistaLink{vistaLink, vistaLink, vistaLink, vistaLink, vistaLink});
    ServiziConsoleNulli console;
    link.ImpostaServiziConsole(&console);
    VistaImmagine vista;
    StatoMappe stato;
    for (int s = 0; s < 64; ++s)
        stato.DidascaliaStatoSettore[static_cast<std::size_t>(s)] = QStringLiteral("ON");
    ZubTimer fonie(QStringLiteral("TmrRiproduzioneFonie"), 1, true);
    AggiornaImmagine pass(link, stato, vista, fonie);
    // Outputs alternately on, sectors in every mode.
    for (int i = 1; i <= 250; ++i) link.Tabelle().stato_oc[i] = link.Tabelle().stato_oc_prec[i] = i % 2;
    for (int s = 1; s <= 64; ++s)
        link.Tabelle().stato_settori[s] = link.Tabelle().stato_settori_prec[s] = static_cast<uint8_t>(s % 5);
    stato.SettorePuntiAccesso.fill(0);
    link.Stato().Dlogin = OKTAR_SET;

    bool riuscito = true;
    for (const int icona : {1, 0}) {
        Cliente().MappaCliente.VisualizzaIcone = static_cast<int16_t>(icona);
        pass.Aggiorna_Immagine();  // icons decoded once, latches settled
        const double t0 = CpuMs();
        for (int i = 0; i < passaggi; ++i) {
            link.Stato().AttivaClearScreen = true;
            pass.Aggiorna_Immagine();
        }
        const double ms = (CpuMs() - t0) / passaggi;
        const double obiettivo = icona ? 32 : 16;
        riuscito = riuscito && ms <= obiettivo;
        std::printf(
            "logged-in pass, 700 zones, 250 outputs, 250 cameras, 250 access points as %s: %.2f ms CPU "
            "(target %.0f ms: %s)\n",
            icona ? "icons with labels" : "symbols", ms, obiettivo, ms <= obiettivo ? "met" : "MISSED");
    }
    link.ImpostaServiziConsole(nullptr);
    return riuscito ? 0 : 1;
}
