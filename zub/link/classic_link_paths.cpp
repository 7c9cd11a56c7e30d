#include "zub/link/classic_link_paths.h"

#include <QByteArray>

#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_link.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/socket_control.h"
#include "zub/link/vista_link.h"

ClassicLinkPaths::ClassicLinkPaths(Collegamento& link) : link_(link), sessione_(*this) {
    link_.ImpostaPercorsiClassici(this);
}

ClassicLinkPaths::~ClassicLinkPaths() { link_.ImpostaPercorsiClassici(nullptr); }

// --- the engine's classic steps ---

void ClassicLinkPaths::tmrSend(Collegamento&, const std::vector<uint8_t>& txmsg) {
    sessione_.ScriviPacchetto(txmsg);
}

bool ClassicLinkPaths::PDQ_LetturaScartata(Collegamento&) { return sessione_.PDQ_LetturaScartata(); }

int ClassicLinkPaths::PDQ_Assestamento(Collegamento&) { return sessione_.PDQ_Assestamento(); }

void ClassicLinkPaths::PDQ_Messaggio(Collegamento&, ReadResult esito) { sessione_.PDQ_Messaggio(esito); }

void ClassicLinkPaths::Tcp1_Receive(Collegamento& link) {
    // The classic family is served over the serial line only: what a socket
    // brings is read and dropped, so it cannot pile up.
    QByteArray scarto;
    link.Tcp1().receive(scarto);
    link.Ricezione().reset();
    ZUB_TRACE(QStringLiteral(
        " >> TCP1_Receive : USCITA ANOMALA ; protocollo classico solo su linea seriale, dati scartati "));
}

void ClassicLinkPaths::OnLine(Collegamento&) { sessione_.OnLine(); }

void ClassicLinkPaths::FermaSchedulazione(Collegamento&) { sessione_.FermaSchedulazione(); }

void ClassicLinkPaths::OffLine(Collegamento&) { sessione_.OffLine(); }

void ClassicLinkPaths::ConnessionePersa(Collegamento&) { sessione_.ConnessionePersa(); }

// --- what the session reaches of the engine ---

CasellaRichieste& ClassicLinkPaths::Casella() { return link_.Casella(); }
StatoTabelle& ClassicLinkPaths::Tabelle() { return link_.Tabelle(); }
RicezioneZb& ClassicLinkPaths::Ricezione() { return link_.Ricezione(); }
SerialControl& ClassicLinkPaths::PDQ() { return link_.PDQ(); }
uint8_t& ClassicLinkPaths::Dlogin() { return link_.Stato().Dlogin; }
int& ClassicLinkPaths::ContatoreConnessione() { return link_.Stato().ContatoreConnessione; }
bool& ClassicLinkPaths::Aggiorna_Mappa() { return link_.Stato().Aggiorna_Mappa; }
ZubTimer& ClassicLinkPaths::tmrCMD() { return *link_.Timer().tmrCMD; }
ZubTimer& ClassicLinkPaths::tmrSend() { return *link_.Timer().tmrSend; }
ZubTimer& ClassicLinkPaths::tmrConn() { return *link_.Timer().tmrConn; }
void ClassicLinkPaths::AvviaTimer1() { link_.Console().AvviaTimer1(); }
void ClassicLinkPaths::AvviaTimer2() { link_.Mappa().AvviaTimer2(); }
void ClassicLinkPaths::AzzeraZonaApertaConSettoreAcceso() {
    link_.Mappa().AzzeraZonaApertaConSettoreAcceso();
}
void ClassicLinkPaths::Attendi(int ms) { link_.Attendi(ms); }

// --- the window ---

void ClassicLinkPaths::MessaggioConIcona(const QString& riga) {
    VistaLink& v = link_.Vista();
    v.messaggi.ImpostaTestoMessaggio(riga);
    v.messaggi.VisibileImgVisMess(true);
    v.messaggi.AbilitaTmrVisMes(true);
}

void ClassicLinkPaths::MessaggioLinkPerso(const QString& riga) {
    VistaLink& v = link_.Vista();
    v.messaggi.VisibileImgVisMess(true);
    v.messaggi.ImpostaTestoMessaggio(riga);
}

void ClassicLinkPaths::NascondiMessaggio() {
    VistaLink& v = link_.Vista();
    v.messaggi.VisibileImgVisMess(false);
    v.messaggi.ImpostaTestoMessaggio(QString());
}

void ClassicLinkPaths::FineAttesa() {
    VistaLink& v = link_.Vista();
    v.messaggi.VisibileImgAttesa(false);
    v.messaggi.ImpostaTestoMessaggio(QString());
}

void ClassicLinkPaths::PuntatoreNormale() { link_.Vista().finestra.PuntatoreNormale(); }

void ClassicLinkPaths::LoginClassicoAccettato() {
    VistaLink& v = link_.Vista();
    v.barra.AbilitaSSCommand(0, false);
    v.barra.AbilitaSSCommand(4, true);
    ServiziConsoleLink& console = link_.Console();
    console.ImpostaTempoBloccoTastiera(1);
    if (ClienteStato().BloccoTastieraAttivo == 1) {
        if (Cliente().CodiciOperatore.NumCodici < 1)
            console.AbilitaTmrBloccoTastiera();
        else
            console.PremiCmdBlocco();
    }
    link_.Mappa().SequenzaAutomatica(Cliente().MappaCliente.TempoSeqAuto);
}

void ClassicLinkPaths::FuoriLineaClassica() {
    VistaLink& v = link_.Vista();
    if (ClienteStato().AccessoInstallatore) v.barra.AbilitaSSCommand(1, true);
    v.pannelli.InfoOffLineClassica();
    v.barra.AbilitaSSCommand(0, true);
}
