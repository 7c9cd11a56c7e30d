#include "zub/console/comandi_operatore.h"

#include <algorithm>
#include <cmath>

#include "common/testo.h"
#include "zub/console/contesto_console.h"
#include "zub/console/stato_console.h"
#include "zub/console/vista_comandi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/vista_link.h"
#include "zub/maps/catena_mappe.h"

namespace {

constexpr int kMsgSettoreNonAbilitato = 146;
constexpr int kMsgUscitaNonAttiva = 147;
constexpr int kMsgZonaNonAttiva = 148;

// A number box as the system reads it: its leading number, rounded; 0 when it has none.
int Numero(const QString& testo) { return Intero16(ArrotondaPari(LeggiNumero(testo))).value_or(0); }

// The notice of a command that is not made.
void Rifiuta(ContestoConsole& c, int messaggio) {
    VistaRigaMessaggi& riga = c.link.Vista().messaggi;
    riga.VisibileImgVisMess(true);
    riga.ImpostaTestoMessaggio(Msg(messaggio));
    riga.AbilitaTmrVisMes(true);
}

// The bypass and the output: a toggle of element n, when it is in use.
template <class Elenco>
void Commuta(ContestoConsole& c, ControlloConsole campo, const Elenco& elenco, int numero, uint8_t codice,
             int rifiuto) {
    c.console.TempoBloccoTastiera = 15;
    c.link.Vista().messaggi.VisibileImgVisMess(false);
    const int n = Numero(c.comandi.Testo(campo));
    // A number beyond the customer's count (typed on a touch screen, or an empty range) is no element.
    if (n < 1 || n > numero || n >= int(elenco.size()) || !elenco[std::size_t(n)].Attivo) {
        Rifiuta(c, rifiuto);
        return;
    }
    c.link.RichiediComando(codice, int16_t(n - 1), 0, Collegamento::kAttesaEsclusioneUscita);
}

}  // namespace

std::optional<int> SettoreDaTesto(const QString& testo) {
    const double v = LeggiNumero(testo);
    if (v < 0 || v > 99 || v != std::floor(v)) return std::nullopt;
    return int(v);
}

std::optional<int> CodiceAccensioneClassico(int settore, int modo) {
    static constexpr int kCifra[] = {1, 2, 3, 0, 5};  // ON HO AR PE OFF; PE has none
    if (settore < 1 || settore > 4 || modo < MODO_ON || modo > MODO_OFF || kCifra[modo] == 0)
        return std::nullopt;
    return 10 * settore + kCifra[modo];
}

void cmdMEM_Click(ContestoConsole& c) {
    c.console.TempoBloccoTastiera = 15;
    c.console.ContatoreRipristinoTastoMEM = 150;
    c.comandi.Abilita(ControlloConsole::cmdMEM, false);
    const int evento = Numero(c.comandi.Testo(ControlloConsole::NumMem));
    c.link.RichiediComando(TP_CMD_MEM, int16_t(evento), 0, Collegamento::kAttesaMemoria);
    if (c.catena) c.catena->SospendiSequenza();
}

void EscRecZona_Click(ContestoConsole& c) {
    Commuta(c, ControlloConsole::NumZona, Cliente().ElencoZone, Cliente().MappaCliente.NumZone, TP_CMD_ESCLS,
            kMsgZonaNonAttiva);
}

void AttDisOC_Click(ContestoConsole& c) {
    Commuta(c, ControlloConsole::NumOC, Cliente().ElencoUscite, Cliente().MappaCliente.NumUscite,
            TP_CMD_USCOC, kMsgUscitaNonAttiva);
}

void Acc_Click(ContestoConsole& c, int modo) {
    VistaRigaMessaggi& riga = c.link.Vista().messaggi;
    riga.VisibileImgVisMess(false);
    if (!c.console.ChiamataDaMappaPA) c.console.TempoBloccoTastiera = 15;
    const std::optional<int> settore = SettoreDaTesto(c.comandi.Testo(ControlloConsole::NumSett));
    int parametro = modo;
    if (Cliente().MappaCliente.TipoLink == Protocollo_Classico) {
        // Without a code of its own the request would carry the previous command's parameter.
        const std::optional<int> codice = settore ? CodiceAccensioneClassico(*settore, modo) : std::nullopt;
        if (!codice) {
            Rifiuta(c, kMsgSettoreNonAbilitato);
            return;
        }
        parametro = *codice;
    } else {
        const StatoCliente& s = ClienteStato();
        bool abilitato = settore && *settore == 0;
        for (int i = 1; settore && !abilitato && i <= s.NumSettoriAbilitati; ++i)
            abilitato = s.ElencoSettoriAbilitati[std::size_t(i)] == *settore;
        if (!abilitato) {
            Rifiuta(c, kMsgSettoreNonAbilitato);
            return;
        }
    }
    riga.VisibileImgAttesa(true);
    riga.ImpostaTestoMessaggio(u' ' + Msg(123));
    c.link.RichiediComando(TP_CMD_ACCEN, int16_t(parametro), uint8_t(*settore),
                           Collegamento::kAttesaAccensione);
}

void ResetAllarmi_Click(ContestoConsole& c) {
    c.console.TempoBloccoTastiera = 15;
    StatoTabelle& t = c.link.Tabelle();
    const int mappa = ClienteStato().NumMappaAttiva;
    const SitoCliente& sito = Cliente();
    const int zone = std::min<int>(sito.MappaCliente.NumZone, int(sito.ElencoZone.size()) - 1);
    for (int i = 1; i <= zone; ++i) {
        if (sito.ElencoZone[std::size_t(i)].NumMappa != mappa || t.stato_allarme_zone[i] != 1) continue;
        t.stato_allarme_zone[i] = 0;
        t.stato_allarme_zone_prec[i] = 1;
        t.reset_allarme_zone[i] = 1;
    }
    c.comandi.PulisciSegni(mappa);
    c.link.Vista().messaggi.VisibileImgVisMess(false);
    c.link.Mappa().Aggiorna_Immagine();
}
