#include "zub/editors/impostazioni_salva.h"

#include <cstdint>

#include "zub/editors/impostazioni_carica.h"
#include "zub/editors/numero_testo.h"
#include "zub/frame/bit_helpers.h"
#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/sito_cliente.h"

namespace {

std::uint8_t Casella(bool c) { return c ? 1 : 0; }

template <typename Campo>
void SalvaNumero(const QString& testo, std::int64_t minimo, std::int64_t massimo, Campo& campo) {
    if (const auto v = NumeroNelRange(testo, minimo, massimo)) campo = static_cast<Campo>(*v);
}

void SalvaConteggio(const ControlliImpostazioni& c, int i, auto& campo) {
    SalvaNumero(c.txtConfigNum[std::size_t(i)], kRangeConteggi[std::size_t(i)].minimo,
                kRangeConteggi[std::size_t(i)].massimo, campo);
}

void SalvaCollegamento(const ControlliImpostazioni& c, Dati_Cliente& m) {
    if (c.TipoLink == 1) {
        m.TipoLink = 1;
        return;
    }
    m.TipoLink = 0;
    m.SettoriAssociati = 0;
    for (int k = 1; k <= 4; ++k)
        Bit_Set(m.SettoriAssociati, std::uint8_t(k), c.listaSettoreAssociato[std::size_t(k - 1)]);
}

EsitoSalvaImpostazioni SalvaCodici(const ControlliImpostazioni& c, Dati_Cliente& m) {
    EsitoSalvaImpostazioni e;
    if (c.txtAccountTipo[0] == c.txtAccountTipo[1]) {
        e.codiciUguali = true;
        return e;
    }
    // Any other code locks the installer out: the login and the manager take six digits only.
    if (!CodiceSeiCifre(c.txtAccountTipo[0]) || !CodiceSeiCifre(c.txtAccountTipo[1])) {
        e.codiciNonValidi = true;
        return e;
    }
    m.CodiceInstallatore = c.txtAccountTipo[1];
    m.CodiciAccount[1] = c.txtAccountTipo[0];
    return e;
}

void SalvaSmtp(const ControlliImpostazioni& c, Dati_Email& e) {
    e.Server = c.EmailHostServer;
    e.Utente = c.TxtUsernameSMTP;
    e.Password = c.TxtPasswordSMTP;
    e.Porta = c.TxtPortaSMTP;
    e.Mittente = c.TxtMittenteSMTP;
    e.SSLNonRichiesto = c.NoSSLScelto;
}

void SalvaModulo(const ControlliImpostazioni& c, Dati_Cliente& m, StatoCliente& stato) {
    const QStringList pezzi = c.txtIP_KOVRA.split(u'.');
    for (int k = 1; k <= 4 && k <= pezzi.size(); ++k)
        SalvaNumero(pezzi[k - 1], 0, 255, m.IndirizzoIP[std::size_t(k)]);
    SalvaNumero(c.TxtNumPortKovra, INT32_MIN, INT32_MAX, m.Port_IP_KOVRA);
    m.UsoSocket = Casella(c.chkUsoSocket);
    stato.UsoTCP = c.chkUsoSocket;
    m.NomeDNS = c.Txt_DNS_Name;
    stato.UsoDNS = !m.NomeDNS.isEmpty();
    // The text as typed can read as another host ("10.0.0", leading zeros as octal).
    stato.StrIP_KOVRA = TestoIndirizzo(m);
}

}  // namespace

EsitoSalvaImpostazioni Salva_Impostazioni(const ControlliImpostazioni& c, SitoCliente& sito,
                                          StatoCliente& stato) {
    Dati_Cliente& m = sito.MappaCliente;
    m.ComandiPannelloSettori = Casella(c.chkabilitCmdPnSet);
    SalvaCollegamento(c, m);
    m.RST_STOP_ALLARMI = Casella(c.chkRST_STOP_ALLARMI);
    SalvaConteggio(c, 0, m.NumZone);
    SalvaConteggio(c, 1, m.NumUscite);
    SalvaConteggio(c, 2, m.NumTelecamere);
    m.CodiceConnessione = c.txtAccountConnessione;
    const EsitoSalvaImpostazioni esito = SalvaCodici(c, m);
    m.PortaCOM = c.PortaCOMScelta;
    m.BloccoTastiera = Casella(c.chkBloccoTastiera);
    stato.BloccoTastieraAttivo = m.BloccoTastiera;
    m.AudioAttivo = Casella(c.chkAudioAttivo);
    if (c.cmbListaVoice >= 0 && c.cmbListaVoice <= 255)
        m.IndiceVoce = static_cast<std::uint8_t>(c.cmbListaVoice);
    m.VisualizzaIcone = Casella(c.chkVisualizzaIcone);
    m.VisualizzaLog = Casella(c.chkVisualizzaLog);
    m.VistaNuovoAllarme = Casella(c.chkVistaNuovoAllarme);
    m.SalvaLogEventi = Casella(c.chkSalvaLogEventi);
    SalvaNumero(c.txtTempoSeqAuto, 0, 255, m.TempoSeqAuto);
    m.Touchscreen = Casella(c.chkTouchscreen);
    SalvaConteggio(c, 4, m.NumRele);
    SalvaConteggio(c, 3, m.NumPuntiAccesso);
    m.AllarmeAudioDisconnessione = Casella(c.ChkAllarmeAudioDisconessione);
    m.EmailSistemaDisconnesso = Casella(c.ChkInviaEmailSistemaDisconesso);
    m.IndirizziEmail[1] = c.EmailSistemaDisconesso;
    m.ServerEmailPrecedente.clear();
    m.RotazioneMappeDopoAllarme = Casella(c.chkConfig[0]);
    m.LogonAutomatico = Casella(c.chkConfig[1]);
    m.RiconnessioneAutomatica = Casella(c.chkConfig[2]);
    m.EmailSegnalazioneTecnica = Casella(c.ChkEmailsegnalazionetec);
    m.IndirizziEmail[2] = c.Emailsegnalazionetecnica;
    m.EmailEventiTecnici = Casella(c.chkEmailEventiTecnici);
    m.EmailStatoSettore = Casella(c.chkEmailStatoSettore);
    m.EmailFileReport = Casella(c.chkEmailFileReport);
    SalvaSmtp(c, sito.ImpostazioniEmail);
    m.EmailFileAvi = Casella(c.chkEmailFileAvi);
    SalvaModulo(c, m, stato);
    return esito;
}
