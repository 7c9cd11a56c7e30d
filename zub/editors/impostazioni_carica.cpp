#include "zub/editors/impostazioni_carica.h"

#include "zub/editors/numero_testo.h"
#include "zub/frame/bit_helpers.h"
#include "zub/frame/sito_cliente.h"

namespace {

void CaricaCollegamento(const Dati_Cliente& m, ControlliImpostazioni& c) {
    if (m.TipoLink == 1) {
        c.TipoLink = 1;
        return;
    }
    c.TipoLink = 0;
    for (int k = 1; k <= 4; ++k)
        c.listaSettoreAssociato[std::size_t(k - 1)] = Bit_Test(m.SettoriAssociati, std::uint8_t(k));
}

void CaricaSmtp(const Dati_Cliente& m, const Dati_Email& e, ControlliImpostazioni& c) {
    c.EmailHostServer = m.ServerEmailPrecedente.isEmpty() ? e.Server : m.ServerEmailPrecedente;
    c.TxtUsernameSMTP = e.Utente;
    c.TxtPasswordSMTP = e.Password;
    c.TxtPortaSMTP = e.Porta;
    c.TxtMittenteSMTP = e.Mittente;
    c.chkReq_TLS_SSL = e.SSLNonRichiesto == 0;
    c.NoSSLScelto = e.SSLNonRichiesto == 0 ? 0 : 1;
}

void CaricaModulo(const Dati_Cliente& m, ControlliImpostazioni& c, StatoCliente& stato) {
    stato.StrIP_KOVRA = TestoIndirizzo(m);
    c.txtIP_KOVRA = stato.StrIP_KOVRA;
    c.TxtNumPortKovra = QString::number(m.Port_IP_KOVRA == 0 ? kPortaModuloPredefinita : m.Port_IP_KOVRA);
    CaricaCasella(c.chkUsoSocket, m.UsoSocket);
    c.Txt_DNS_Name = m.NomeDNS;
    stato.UsoDNS = !c.Txt_DNS_Name.isEmpty();
}

}  // namespace

QString TestoIndirizzo(const Dati_Cliente& m) {
    QStringList ottetti;
    for (int i = 1; i <= 4; ++i) ottetti << QString::number(m.IndirizzoIP[std::size_t(i)]);
    return ottetti.join(u'.');
}

void Carica_Impostazioni(const SitoCliente& sito, const QStringList& voci, ControlliImpostazioni& c,
                         StatoCliente& stato) {
    const Dati_Cliente& m = sito.MappaCliente;
    c.cmbListaVoce_Voci = voci;
    CaricaCollegamento(m, c);
    CaricaCasella(c.chkRST_STOP_ALLARMI, m.RST_STOP_ALLARMI);
    CaricaCasella(c.chkVistaNuovoAllarme, m.VistaNuovoAllarme);
    CaricaCasella(c.chkabilitCmdPnSet, m.ComandiPannelloSettori);
    c.txtConfigNum[0] = QString::number(m.NumZone);
    c.txtConfigNum[1] = QString::number(m.NumUscite);
    c.txtConfigNum[2] = QString::number(m.NumTelecamere);
    c.txtAccountConnessione = m.CodiceConnessione;
    c.txtAccountTipo[0] = m.CodiciAccount[1];
    c.txtAccountTipo[1] = m.CodiceInstallatore;
    c.PortaCOMScelta = m.PortaCOM;
    CaricaCasella(c.chkBloccoTastiera, m.BloccoTastiera);
    CaricaCasella(c.chkAudioAttivo, m.AudioAttivo);
    // An index beyond the list selects nothing; the stored index stays until a choice.
    c.cmbListaVoice = m.IndiceVoce < voci.size() ? m.IndiceVoce : -1;
    CaricaCasella(c.chkVisualizzaIcone, m.VisualizzaIcone);
    CaricaCasella(c.chkVisualizzaLog, m.VisualizzaLog);
    CaricaCasella(c.chkSalvaLogEventi, m.SalvaLogEventi);
    c.txtTempoSeqAuto = QString::number(m.TempoSeqAuto);
    CaricaCasella(c.chkTouchscreen, m.Touchscreen);
    c.txtConfigNum[4] = QString::number(m.NumRele);
    c.txtConfigNum[3] = QString::number(m.NumPuntiAccesso);
    CaricaCasella(c.ChkAllarmeAudioDisconessione, m.AllarmeAudioDisconnessione);
    CaricaCasella(c.ChkInviaEmailSistemaDisconesso, m.EmailSistemaDisconnesso);
    c.EmailSistemaDisconesso = m.IndirizziEmail[1];
    CaricaCasella(c.chkConfig[0], m.RotazioneMappeDopoAllarme);
    CaricaCasella(c.chkConfig[1], m.LogonAutomatico);
    CaricaCasella(c.chkConfig[2], m.RiconnessioneAutomatica);
    CaricaCasella(c.ChkEmailsegnalazionetec, m.EmailSegnalazioneTecnica);
    c.Emailsegnalazionetecnica = m.IndirizziEmail[2];
    CaricaCasella(c.chkEmailEventiTecnici, m.EmailEventiTecnici);
    CaricaCasella(c.chkEmailStatoSettore, m.EmailStatoSettore);
    CaricaCasella(c.chkEmailFileReport, m.EmailFileReport);
    CaricaCasella(c.chkEmailFileAvi, m.EmailFileAvi);
    CaricaSmtp(m, sito.ImpostazioniEmail, c);
    CaricaModulo(m, c, stato);
}
