#include "link_finestra.h"

#include <algorithm>

#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/collegamento.h"
#include "zub/maps/servizi_mappa.h"

namespace {

// The link's settings from the customer site and the run state as they stand.
ImpostazioniLink ImpostazioniDalCliente() {
    const SitoCliente& sito = Cliente();
    const Dati_Cliente& m = sito.MappaCliente;
    const StatoCliente& c = ClienteStato();
    ImpostazioniLink i;
    i.TipoLink = m.TipoLink;
    i.UsoTCP = c.UsoTCP;
    i.UsoDNS = c.UsoDNS;
    i.StrIP_KOVRA = c.StrIP_KOVRA;
    i.NomeDNS = m.NomeDNS;
    i.Port_IP_KOVRA = m.Port_IP_KOVRA;
    i.PortaCOM = m.PortaCOM;
    i.CodiceConnessione = m.CodiceConnessione;
    i.SettoriAssociati = m.SettoriAssociati;
    const std::size_t n = std::min<std::size_t>(c.NumSettoriAbilitati, kMaxSettori);
    i.SettoriAbilitati.assign(c.ElencoSettoriAbilitati.begin() + 1, c.ElencoSettoriAbilitati.begin() + 1 + n);
    i.NumZone = m.NumZone;
    i.NumUscite = m.NumUscite;
    i.RiconnessioneAutomatica = m.RiconnessioneAutomatica;
    i.SalvaLogEventi = m.SalvaLogEventi;
    i.LogonAutomatico = m.LogonAutomatico;
    i.RST_STOP_ALLARMI = m.RST_STOP_ALLARMI;
    i.VisualizzaLog = m.VisualizzaLog;
    i.AllarmeAudioDisconnessione = m.AllarmeAudioDisconnessione;
    i.EmailSistemaDisconnesso = m.EmailSistemaDisconnesso;
    i.EmailEventiTecnici = m.EmailEventiTecnici;
    i.IndirizzoEmail1 = m.IndirizziEmail[1];
    i.TempoSeqAuto = m.TempoSeqAuto;
    i.BloccoTastieraAttivo = c.BloccoTastieraAttivo;
    i.NumCodiciOperatore = sito.CodiciOperatore.NumCodici;
    i.ImmagineMappa1 = !m.Mappe[1].NomeFile.isEmpty();
    i.AccessoInstallatore = c.AccessoInstallatore;
    i.ModoManager = Zub().ModoManager;
    i.NumCliente = Zub().NumCliente;
    i.CodiceLingua = Zub().CodiceLingua;
    return i;
}

}  // namespace

LinkFinestra::LinkFinestra(VistaLink vista, VistaPassaggio& passaggio, VistaCatena catena, QObject* finestra)
    : link_(std::make_unique<Collegamento>(vista)),
      mappa_(std::make_unique<ServiziMappa>(*link_, passaggio, catena, finestra)),
      console_(std::make_unique<ServiziConsoleMinimi>(*link_, mappa_->Stato())) {
    console_->ImpostaCatena(&mappa_->Catena(), mappa_->TmrRiproduzioneFonie());
    link_->ImpostaServiziMappa(mappa_.get());
    link_->ImpostaServiziConsole(console_.get());
    link_->ImpostaFornitoreImpostazioni(ImpostazioniDalCliente);
}

LinkFinestra::~LinkFinestra() {
    // What stands beside the link leaves it before it goes.
    link_->ImpostaServiziConsole(nullptr);
    link_->ImpostaServiziMappa(nullptr);
    console_.reset();
    mappa_.reset();
}

void LinkFinestra::AzzeraStatoRicezione() {
    link_->Ricezione().reset();
    link_->Casella().comandoTP = TP_CMD_NOACTION;
    link_->Casella().lung_tx = 0;
}
