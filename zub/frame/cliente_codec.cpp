#include "cliente_codec.h"

#include "zub/frame/lettore_campi.h"
#include "zub/frame/scrittore_campi.h"

// Each record's fields are listed once, in file order, and walked by the
// reader or by the writer, so the two can never disagree on the layout.
// The writer takes its records through these non-const lists but only reads them.
namespace {

template <class C>
void Campi(C& c, Dati_Mappa& m) {
    c(m.NomeFile);
    c(m.Descrizione);
    c(m.Left);
    c(m.Top);
    c(m.Height);
    c(m.Width);
    c(m.Riservato_7);
}

template <class C>
void Campi(C& c, Azioni_Audio& a) {
    c(a.Riservato_0);
    c(a.SuAllarme);
    c(a.Riservato_14);
    c(a.SuStato);
    c(a.SuEsclusione);
    c(a.Riservato_20);
}

template <class C>
void Campi(C& c, Azioni_Log& a) {
    c(a.Riservato_0);
    c(a.SuAllarme);
    c(a.Riservato_14);
    c(a.SuStato);
    c(a.SuEsclusione);
    c(a.IncludiInEmail);
    c(a.Riservato_21);
}

template <class C>
void Campi(C& c, Azioni_Telecamera& a) {
    c(a.Riservato_0);
    c(a.TempoRegistrazione);
    c(a.TelecameraAssociata);
    c(a.RegistraSuAllarme);
    c(a.RegistraSuStato);
    c(a.Riservato_18);
    c(a.RegistraSuAttivazione);
    c(a.RegistraSuDisattivazione);
    c(a.Riservato_24);
}

template <class C, class T, std::size_t N>
void Tutti(C& c, std::array<T, N>& v) {
    for (T& x : v) c(x);
}

template <class C>
void Campi(C& c, Dati_Collegamento& k) {
    c(k.Indirizzo);
    Tutti(c, k.Riservato_2);
    c(k.Riservato_3);
    c(k.Password);
    c(k.Utente);
    Tutti(c, k.Riservato_6);
}

template <class C>
void Campi(C& c, Dati_Zona_Oc& z) {
    c(z.Attivo);
    c(z.Descrizione);
    c(z.TestoCentrale);
    c(z.Riservato_4);
    c(z.NumMappa);
    c(z.PosY);
    c(z.PosX);
    c(z.Rotazione);
    c(z.Zoom);
    c(z.PosY2);
    c(z.PosX2);
    c(z.Rotazione2);
    c(z.Zoom2);
    c(z.TipoIcona);
    c(z.Settore);
    c(z.NumeroAssociato);
    Campi(c, z.Collegamento);
    c(z.BypassBloccoTastiera);
    c(z.VisualizzaNumero);
    c(z.IconaDoppia);
    c(z.BoxMessaggi);
    c(z.Riservato_22);
    c(z.Note);
    c(z.Riservato_24);
    Campi(c, z.AzioniAudio);
    Campi(c, z.AzioniLog);
    Campi(c, z.AzioniTelecamera);
}

template <class C>
void Campi(C& c, Dati_Telecamera& t) {
    c(t.Attivo);
    c(t.NumMappa);
    c(t.PosY);
    c(t.PosX);
    c(t.Rotazione);
    c(t.Zoom);
    c(t.TipoIcona);
    c(t.Riservato_8);
    Campi(c, t.Collegamento);
    c(t.Riservato_10);
    c(t.VisualizzaNumero);
    c(t.Riservato_12);
    c(t.Note);
    c(t.Riservato_14);
}

template <class C>
void Campi(C& c, Dati_Punto_Accesso& p) {
    c(p.Attivo);
    Tutti(c, p.Riservato_2);
    c(p.NumMappa);
    c(p.PosY);
    c(p.PosX);
    c(p.Rotazione);
    c(p.Zoom);
    c(p.TipoIcona);
    c(p.Settore);
    c(p.Riservato_10);
    c(p.BypassBloccoTastiera);
    c(p.VisualizzaNome);
    c(p.Riservato_13);
    Tutti(c, p.Riservato_14);
    c(p.Nome);
    c(p.Riservato_16);
    c(p.AbilitaON);
    c(p.AbilitaHO);
    c(p.AbilitaAR);
    c(p.AbilitaPE);
    c(p.AbilitaOFF);
}

template <class C>
void Campi(C& c, Dati_Codici_Operatore& o) {
    c(o.NumCodici);
    for (int i = 1; i <= kMaxCodiciOperatore; ++i) c(o.Codici[i]);
    for (int i = 1; i <= kMaxCodiciOperatore; ++i) c(o.Nomi[i]);
}

template <class C>
void Campi(C& c, Dati_Messaggi_Zona& m) {
    c(m.Byte);
}

template <class C>
void Campi(C& c, Dati_Email& e) {
    c(e.Server);
    c(e.Porta);
    c(e.Utente);
    c(e.Password);
    c(e.Mittente);
    c(e.SSLNonRichiesto);
}

template <class C>
void Campi(C& c, Dati_Telecamera_Extra& t) {
    c(t.InviaClipEmail);
    c(t.Riservato_2);
    Tutti(c, t.Riservato_3);
}

template <class C>
void Campi(C& c, Dati_Cliente& m) {
    c(m.Risoluzione);
    c(m.PortaCOM);
    c(m.Riservato_3);
    c(m.NumMappe);
    c(m.CodiceConnessione);
    c(m.SettoriAbilitati);
    c(m.CodiciAccount[1]);
    c(m.CodiciAccount[2]);
    c(m.IndirizziEmail[1]);
    c(m.IndirizziEmail[2]);
    c(m.ServerEmailPrecedente);
    Tutti(c, m.NomiSettori);
    c(m.CodiceInstallatore);
    c(m.Riservato_12);
    c(m.TempoSeqAuto);
    c(m.AudioAttivo);
    c(m.VisualizzaIcone);
    c(m.VisualizzaLog);
    c(m.SalvaLogEventi);
    c(m.Riservato_18);
    c(m.BloccoTastiera);
    c(m.IndiceVoce);
    c(m.AudioSettori);
    c(m.Touchscreen);
    c(m.Riservato_23);
    for (int i = 1; i <= kMaxMappe; ++i) Campi(c, m.Mappe[i]);
    c(m.Riservato_25);
    c(m.TipoLink);
    c(m.SettoriAssociati);
    c(m.RST_STOP_ALLARMI);
    c(m.VistaNuovoAllarme);
    c(m.EmailSegnalazioneTecnica);
    c(m.RiconnessioneAutomatica);
    c(m.LogonAutomatico);
    c(m.ComandiPannelloSettori);
    c(m.Riservato_34);
    c(m.AllarmeAudioDisconnessione);
    c(m.EmailSistemaDisconnesso);
    c(m.NumZone);
    c(m.NumUscite);
    c(m.Riservato_39);
    Tutti(c, m.Riservato_40);
    c(m.NomeDNS);
    c(m.Riservato_42);
    c(m.NumTelecamere);
    c(m.EmailStatoSettore);
    c(m.EmailEventiTecnici);
    c(m.EmailFileReport);
    c(m.EmailFileAvi);
    c(m.Riservato_48);
    c(m.RotazioneMappeDopoAllarme);
    c(m.NumPuntiAccesso);
    c(m.UsoSocket);
    for (int i = 1; i <= 4; ++i) c(m.IndirizzoIP[i]);
    c(m.Port_IP_KOVRA);
    c(m.NumRele);
}

// Elements 1..n of a table numbered from 1.
template <class C, class T>
void Tabella(C& c, std::vector<T>& v) {
    for (std::size_t i = 1; i < v.size(); ++i) Campi(c, v[i]);
}

template <class C>
void Blocchi(C& c, SitoCliente& s) {
    Campi(c, s.MappaCliente);
    Tabella(c, s.ElencoZone);
    Tabella(c, s.ElencoUscite);
    Tabella(c, s.ElencoTelecamere);
    Tabella(c, s.ElencoPuntiAccesso);
    Campi(c, s.CodiciOperatore);
    Tabella(c, s.MessaggiZone);
    Campi(c, s.ImpostazioniEmail);
    Tabella(c, s.ElencoTelecamereExtra);
}

}  // namespace

bool LeggiSitoCliente(QIODevice& dati, SitoCliente& sito) {
    LettoreCampi lettore(dati);
    Blocchi(lettore, sito);
    return lettore.Completo();
}

QByteArray ScriviSitoCliente(const SitoCliente& sito) {
    QByteArray out;
    out.reserve(kLunghezzaFileClienteVuoto + 4096);
    ScrittoreCampi scrittore(out);
    Blocchi(scrittore, const_cast<SitoCliente&>(sito));
    return out;
}
