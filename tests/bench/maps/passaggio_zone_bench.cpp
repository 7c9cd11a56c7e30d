// CPU time of one refresh pass over a 1024x768 map with 700 zone marks: as
// icons with their labels and bubbles, and as symbols. The target is at most
// 16 ms of CPU each, in a Release build.
//   passaggio_zone_bench [passes] [icon folder]
#include <QGuiApplication>
#include <QTemporaryDir>
#include <array>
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
#include "zub/maps/avvio_oculo.h"
#include "zub/maps/disegni_mappa.h"
#include "zub/maps/icone_mappa.h"
#include "zub/maps/stato_mappe.h"
#include "zub/maps/superficie_mappa.h"
#include "zub/maps/tela_mappa.h"

namespace {

// 700 zones on map 1 in a grid of 35 x 20, numbered, with bubbles.
void Sito() {
    Cliente() = SitoCliente();
    ClienteStato().NumMappaAttiva = 1;
    Dati_Cliente& m = Cliente().MappaCliente;
    m.NumZone = 700;
    for (int z = 1; z <= 700; ++z) {
        Dati_Zona_Oc& zona = Cliente().ElencoZone[static_cast<std::size_t>(z)];
        zona.Attivo = true;
        zona.NumMappa = 1;
        zona.PosX = float(300 + 430 * ((z - 1) % 35));
        zona.PosY = float(600 + 560 * ((z - 1) / 35));
        zona.VisualizzaNumero = 1;
        zona.BoxMessaggi = true;
        zona.TipoIcona = static_cast<int16_t>(z % 11);
        Cliente().MessaggiZone[static_cast<std::size_t>(z)].Byte.fill(1);
    }
}

class OculoContato : public AvvioOculo {
public:
    void Avvia(const QStringList&) override { ++avvii; }
    int avvii = 0;
};

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int passaggi = argc > 1 ? std::stoi(argv[1]) : 20;
    QTemporaryDir cartella;
    PreparaCartella(cartella, argc, argv);
    Sito();

    // The off-line pass draws every zone: icon or symbol, label.
    VistaMuta vistaLink;
    Collegamento link(VistaLink{vistaLink, vistaLink, vistaLink, vistaLink, vistaLink});
    ServiziConsoleNulli console;
    link.ImpostaServiziConsole(&console);
    VistaImmagine vista;
    StatoMappe stato;
    ZubTimer fonie(QStringLiteral("TmrRiproduzioneFonie"), 1, true);
    AggiornaImmagine pass(link, stato, vista, fonie);
    for (const int icona : {1, 0}) {
        Cliente().MappaCliente.VisualizzaIcone = static_cast<int16_t>(icona);
        pass.Aggiorna_Immagine();  // icons decoded once
        const double t0 = CpuMs();
        for (int i = 0; i < passaggi; ++i) {
            link.Stato().AttivaClearScreen = true;
            pass.Aggiorna_Immagine();
        }
        const double ms = (CpuMs() - t0) / passaggi;
        std::printf("off-line pass, 700 zones as %s: %.2f ms CPU (target 16 ms: %s)\n",
                    icona ? "icons" : "symbols", ms, ms <= 16 ? "met" : "MISSED");
    }

    // Logged in with icons, the Report window open and the daily log on: a pass
    // in which no zone changed, against the off-line pass that only draws; then
    // every zone opening at once with every flag and sink on.
    {
        Dati_Cliente& m = Cliente().MappaCliente;
        m.VisualizzaIcone = 1;
        pass.Aggiorna_Immagine();
        double t0 = CpuMs();
        for (int i = 0; i < passaggi; ++i) {
            link.Stato().AttivaClearScreen = true;
            pass.Aggiorna_Immagine();
        }
        const double disegno = (CpuMs() - t0) / passaggi;

        Zub().NumCliente = QStringLiteral("123456");
        QDir().mkpath(cartella.filePath(QStringLiteral("CLIENTE/C123456/Report")));
        m.VisualizzaLog = 1;
        m.SalvaLogEventi = 1;
        m.AudioAttivo = 1;
        stato.Report_Aperto = true;
        OculoContato oculo;
        pass.ImpostaAvvioOculo(&oculo);
        link.Stato().Dlogin = OKTAR_SET;
        pass.Aggiorna_Immagine();
        t0 = CpuMs();
        for (int i = 0; i < passaggi; ++i) {
            link.Stato().AttivaClearScreen = true;
            pass.Aggiorna_Immagine();
        }
        const double fermo = (CpuMs() - t0) / passaggi;
        std::printf(
            "logged-in pass, 700 zones, nothing changed: %.2f ms CPU, drawing alone %.2f ms "
            "(target at most 2 ms more: %s)\n",
            fermo, disegno, fermo - disegno <= 2 ? "met" : "MISSED");

        for (int z = 1; z <= 700; ++z) {
            Dati_Zona_Oc& zona = Cliente().ElencoZone[static_cast<std::size_t>(z)];
            zona.Descrizione = QStringLiteral("Zona %1 del piano terra").arg(z);
            zona.AzioniLog.SuStato = true;
            zona.AzioniLog.IncludiInEmail = 1;
            zona.AzioniAudio.SuStato = true;
            zona.AzioniTelecamera.RegistraSuStato = true;
            zona.AzioniTelecamera.TelecameraAssociata = 1;
            zona.AzioniTelecamera.TempoRegistrazione = 10;
            link.Tabelle().stato_zone[z] = 1;
        }
        double cpu = 0;
        for (int i = 0; i < passaggi; ++i) {
            for (int z = 1; z <= 700; ++z) link.Tabelle().stato_zone_prec[z] = 0;
            stato.TestoEmail.clear();
            link.Stato().AttivaClearScreen = true;
            t0 = CpuMs();
            pass.Aggiorna_Immagine();
            cpu += CpuMs() - t0;
        }
        const double aperte = cpu / passaggi;
        std::printf(
            "logged-in pass, all 700 zones open at once, every flag and sink on: %.2f ms CPU "
            "(target 50 ms: %s; %d lines listed, %d recordings)\n",
            aperte, aperte <= 50 ? "met" : "MISSED", vista.righe, oculo.avvii);
        pass.ImpostaAvvioOculo(nullptr);
        link.Stato().Dlogin = OKTAR_RST;
        for (int z = 1; z <= 700; ++z) link.Tabelle().stato_zone[z] = 0;
    }

    // Logged in, every zone in alarm and armed, its bubble with one condition row;
    // then, for comparison only, with all six rows and the bypass line: the most a mark draws.
    StatoTabelle tabelle;
    for (int z = 1; z <= 700; ++z) {
        tabelle.stato_allarme_zone[z] = 1;
        tabelle.stato_attiva_zone[z] = 1;
        tabelle.stato_battb_zone[z] = 1;
    }
    QImage strato(1024, 768, QImage::Format_ARGB32_Premultiplied);
    SuperficieMappa superficie;
    IconeMappa cache(IconeMappa::CartellaIcone());
    bool clear = false;
    std::array<bool, 701> batteria{};
    TelaMappa tela{&strato, superficie, cache, tabelle, true, clear, batteria};
    const auto misura = [&](bool icona) {
        double cpu = 0;
        for (int i = 0; i <= passaggi; ++i) {
            strato.fill(Qt::transparent);
            const double t0 = CpuMs();
            superficie.Apri(strato);  // as a pass draws
            for (int z = 1; z <= 700; ++z) {
                const Dati_Zona_Oc& zona = Cliente().ElencoZone[static_cast<std::size_t>(z)];
                if (icona)
                    Disegna_Zona(tela, z, zona.PosX, zona.PosY, zona.TipoIcona, 0, 0, 2);
                else
                    Disegna_Zona_Simbolo(tela, z, zona.PosX, zona.PosY, 1);
            }
            superficie.Chiudi();
            if (i > 0) cpu += CpuMs() - t0;  // the first round lays the texts out
        }
        return cpu / passaggi;
    };
    for (const bool icona : {true, false}) {
        const double ms = misura(icona);
        std::printf(
            "logged-in marks, 700 zones in alarm, bubbles of one row, as %s: %.2f ms CPU (target 16 ms: "
            "%s)\n",
            icona ? "icons" : "symbols", ms, ms <= 16 ? "met" : "MISSED");
    }
    for (int z = 1; z <= 700; ++z) {
        tabelle.stato_esclus_zone[z] = 1;
        for (auto t : {&StatoTabelle::stato_sopravv_zone, &StatoTabelle::stato_antimask_zone,
                       &StatoTabelle::stato_anomalia_zone, &StatoTabelle::stato_disqualifica_zone,
                       &StatoTabelle::stato_lentisporche_zone})
            (tabelle.*t)[z] = 1;
    }
    for (const bool icona : {true, false})
        std::printf("for comparison, every bubble row on all 700 zones, as %s: %.2f ms CPU\n",
                    icona ? "icons" : "symbols", misura(icona));
    link.ImpostaServiziConsole(nullptr);
    return 0;
}
