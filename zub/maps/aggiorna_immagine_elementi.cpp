// The output, camera and access-point steps of a logged-in pass.
#include <algorithm>

#include "zub/frame/cliente_dati.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/collegamento.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/disegni_mappa.h"
#include "zub/maps/posto_segno.h"
#include "zub/maps/reazioni_evento.h"
#include "zub/maps/stato_mappe.h"
#include "zub/maps/tela_mappa.h"
#include "zub/maps/vista_passaggio.h"

namespace {

constexpr int kMsgUscita = 160;
constexpr int kMsgCommutata = 161;
constexpr int kMsgUscitaUno = 162;

template <typename Elenco>
int Conteggio(int numero, const Elenco& elenco, int massimo) {
    return std::clamp(numero, 0, std::min(massimo, static_cast<int>(elenco.size()) - 1));
}

// The phrase of a switch of output i: its number only when the output shows
// it, output 1's spoken by a message of its own.
QString FoniaUscita(int i, const Dati_Zona_Oc& u) {
    QString testo = QStringLiteral(" .. ") + Msg(kMsgUscita);
    if (u.VisualizzaNumero == 1)
        testo +=
            u',' + (i == 1 ? Msg(kMsgUscitaUno) : ReazioniEvento::NumeroTesto(i)) + u',' + Msg(kMsgCommutata);
    else
        testo += Msg(kMsgCommutata);
    return testo + (u.Descrizione.isEmpty() ? QStringLiteral(" .") : QStringLiteral(" ..,") + u.Descrizione);
}

}  // namespace

void AggiornaImmagine::CicloUscite(TelaMappa& tela, int mappa, QString& tmpStringa) {
    const SitoCliente& sito = Cliente();
    const Dati_Cliente& m = sito.MappaCliente;
    StatoTabelle& t = link_.Tabelle();
    const int numUscite = Conteggio(m.NumUscite, sito.ElencoUscite, StatoTabelle::kUscite);
    const bool icone = m.VisualizzaIcone != 0;
    const bool report = m.VisualizzaLog == 1 && stato_.Report_Aperto;
    ReazioniEvento reazioni(stato_, vista_, link_.Vista().finestra, registro_, *oculo_);

    for (int i = 1; i <= numUscite; ++i) {
        const Dati_Zona_Oc& u = sito.ElencoUscite[static_cast<std::size_t>(i)];
        if (u.Attivo) {
            if (t.stato_oc[i] != t.stato_oc_prec[i]) {
                // The old value decides: only a switch from exactly 0 or 1 asks for the camera.
                const uint8_t prima = t.stato_oc_prec[i];
                const bool camera = (prima == 0 && u.AzioniTelecamera.RegistraSuAttivazione) ||
                                    (prima == 1 && u.AzioniTelecamera.RegistraSuDisattivazione);
                t.stato_oc_prec[i] = t.stato_oc[i];
                if (camera && u.AzioniTelecamera.TelecameraAssociata > 0) reazioni.Registrazione(u);
                if (u.AzioniLog.SuStato) {
                    tmpStringa = reazioni.Riga(Msg(kMsgUscita) + u' ' + Msg(kMsgCommutata), i, u.Descrizione);
                    stato_.TmpStringaSegnalazioni = tmpStringa;
                    reazioni.Pozzi(tmpStringa, u);
                }
                if (u.AzioniAudio.SuStato) stato_.tmpAudioStringa += FoniaUscita(i, u);
            }
            if (u.NumMappa == mappa && Posizionato(u.PosX, u.PosY)) {
                const int S =
                    u.NumeroAssociato >= 1 && u.NumeroAssociato <= kMaxUscite ? u.NumeroAssociato : i;
                // As a symbol the mark follows the output itself, as an icon the output it shows.
                if (!icone) {
                    Disegna_Uscita_Simbolo(tela, S, u.PosX, u.PosY, 0);
                    if (t.stato_oc[i] == 1) Disegna_Uscita_Simbolo(tela, S, u.PosX, u.PosY, 1);
                } else {
                    Disegna_Uscita(tela, S, u.PosX, u.PosY, u.TipoIcona, u.Rotazione, u.Zoom, 1);
                    if (t.stato_oc[S] == 1)
                        Disegna_Uscita(tela, S, u.PosX, u.PosY, u.TipoIcona, u.Rotazione, u.Zoom, 2);
                }
            }
        }
        if (report && !tmpStringa.isEmpty()) vista_.Aggiorna_Report();
    }
}

void AggiornaImmagine::CicloTelecamere(TelaMappa& tela, int mappa) {
    const SitoCliente& sito = Cliente();
    const int n = Conteggio(sito.MappaCliente.NumTelecamere, sito.ElencoTelecamere, kMaxTelecamere);
    const bool icone = sito.MappaCliente.VisualizzaIcone != 0;
    for (int i = 1; i <= n; ++i) {
        const Dati_Telecamera& c = sito.ElencoTelecamere[static_cast<std::size_t>(i)];
        if (!SullaMappa(c, mappa)) continue;
        if (icone)
            Disegna_Telecamera(tela, i, c.PosX, c.PosY, c.TipoIcona, c.Rotazione, c.Zoom, 0);
        else
            Disegna_Telecamera_Simbolo(tela, i, c.PosX, c.PosY, 1);
    }
}

void AggiornaImmagine::CicloPuntiAccesso(TelaMappa& tela, int mappa) {
    const SitoCliente& sito = Cliente();
    const StatoCliente& st = ClienteStato();
    const StatoTabelle& t = link_.Tabelle();
    const int n = Conteggio(sito.MappaCliente.NumPuntiAccesso, sito.ElencoPuntiAccesso, kMaxPuntiAccesso);
    const bool icone = sito.MappaCliente.VisualizzaIcone != 0;

    std::array<bool, kMaxSettori + 1> configurato{};
    const int numSettori = std::min<int>(st.NumSettoriAbilitati, kMaxSettori);
    for (int k = 1; k <= numSettori; ++k) {
        const int s = st.ElencoSettoriAbilitati[static_cast<std::size_t>(k)];
        if (s >= 1 && s <= kMaxSettori) configurato[static_cast<std::size_t>(s)] = true;
    }
    const auto disegna = [&](int i, const Dati_Punto_Accesso& a, int stato, const QString& testo) {
        if (icone)
            Disegna_Punto_Accesso(tela, i, a.Settore, a.PosX, a.PosY, a.TipoIcona, a.Rotazione, a.Zoom, stato,
                                  testo);
        else
            Disegna_Punto_Accesso_Simbolo(tela, i, a.Settore, a.PosX, a.PosY, stato, testo);
    };

    for (int i = 1; i <= n; ++i) {
        const Dati_Punto_Accesso& a = sito.ElencoPuntiAccesso[static_cast<std::size_t>(i)];
        if (!SullaMappa(a, mappa)) continue;
        if (a.Settore == 0) {
            disegna(i, a, 3, QStringLiteral("M.S."));
            continue;
        }
        const int s = a.Settore;
        if (s > kMaxSettori || !configurato[static_cast<std::size_t>(s)]) continue;
        const uint8_t valore = t.stato_settori[s];
        const QString& didascalia = stato_.DidascaliaStatoSettore[static_cast<std::size_t>(s - 1)];
        if (valore % 16 != 4) {
            disegna(i, a, 2, didascalia);
        } else if (valore & 16) {
            disegna(i, a, 4, didascalia);
        } else if (icone) {
            disegna(i, a, 1, didascalia);
        } else {
            disegna(i, a, 1, QStringLiteral("OFF"));
            // Our own latch: the display pass still sees the sector's change and announces it.
            uint8_t& latch = stato_.SettorePuntiAccesso[static_cast<std::size_t>(s)];
            if (latch != valore) {
                latch = valore;
                link_.Stato().AttivaClearScreen = true;
                stato_.MappaVisualizzataCambiata = true;
            }
        }
    }
    // The latch follows every configured sector, so each new OFF clears once.
    for (int s = 1; s <= kMaxSettori; ++s)
        if (configurato[static_cast<std::size_t>(s)])
            stato_.SettorePuntiAccesso[static_cast<std::size_t>(s)] = t.stato_settori[s];
}
