#include "zub/link/collegamento.h"

#include "zub/frame/run_state.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/famiglia_protocollo.h"
#include "zub/link/serial_control.h"
#include "zub/link/sessione_classica.h"
#include "zub/link/sessione_x.h"
#include "zub/link/socket_control.h"
#include "zub/link/trasporto_seriale.h"
#include "zub/link/trasporto_socket.h"
#include "zub/link/vista_link.h"

Collegamento::Collegamento(VistaLink vista, QObject* parent)
    : QObject(parent),
      vista_(vista),
      timer_(this),
      ricezione_(Protocollo_X),
      pdq_(new SerialControl(this)),
      tcp1_(new SocketControl(this)),
      seriale_(new TrasportoSeriale(*pdq_, this)),
      socket_(new TrasportoSocket(*tcp1_, this)),
      mappa_(&mappaNulla_),
      console_(&consoleNulla_),
      x_(std::make_unique<SessioneX>(*this)),
      classica_(std::make_unique<SessioneClassica>(*this)) {
    pdq_->setObjectName(QStringLiteral("PDQ"));
    tcp1_->setObjectName(QStringLiteral("Tcp1"));
    connect(timer_.tmrCMD, &ZubTimer::timeout, this, &Collegamento::tmrCMD_Timer);
    connect(timer_.tmrSend, &ZubTimer::timeout, this, &Collegamento::tmrSend_Timer);
    connect(timer_.TmrScheduleX, &ZubTimer::timeout, this, [this] { x_->TmrScheduleX_Timer(); });
    connect(timer_.TmrSendINFO, &ZubTimer::timeout, this, [this] { x_->TmrSendINFO_Timer(); });
    connect(timer_.TmrLogin, &ZubTimer::timeout, this, [this] { x_->TmrLogin_Timer(); });
    connect(timer_.TmrNONEseguitoComandoManuale, &ZubTimer::timeout, this,
            &Collegamento::TmrNONEseguitoComandoManuale_Timer);
    connect(timer_.tmrConn, &ZubTimer::timeout, this, &Collegamento::tmrConn_Timer);
    connect(timer_.TmrLogout, &ZubTimer::timeout, this, &Collegamento::TmrLogout_Timer);
    connect(timer_.TmrRiconnessione, &ZubTimer::timeout, this, &Collegamento::TmrRiconnessione_Timer);
    connect(seriale_, &TrasportoLink::Ricezione, this,
            [this] { PDQ_Ricezione(SerialControl::kEventoRicezione); });
    connect(socket_, &TrasportoLink::Ricezione, this, &Collegamento::Tcp1_Receive);
    connect(tcp1_, &SocketControl::socketError, this, &Collegamento::Tcp1_Errore);
}

Collegamento::~Collegamento() = default;

void Collegamento::ImpostaServiziMappa(ServiziMappaLink* servizi) {
    mappa_ = servizi ? servizi : &mappaNulla_;
}

void Collegamento::ImpostaServiziConsole(ServiziConsoleLink* servizi) {
    console_ = servizi ? servizi : &consoleNulla_;
}

void Collegamento::ImpostaFornitoreImpostazioni(FornitoreImpostazioni fornitore) {
    fornitore_ = std::move(fornitore);
}

void Collegamento::RiprendiPollX() {
    if (Impostazioni().TipoLink == Protocollo_X) timer_.TmrScheduleX->setEnabled(true);
}

const ImpostazioniLink& Collegamento::Impostazioni() {
    if (!impostazioniPrese_ && fornitore_) impostazioni_ = fornitore_();
    return impostazioni_;
}

void Collegamento::PrendiImpostazioni() {
    if (fornitore_) impostazioni_ = fornitore_();
    impostazioniPrese_ = true;
}

void Collegamento::ImpostaAttesa(FunzioneAttesa attesa) { attesa_ = std::move(attesa); }

void Collegamento::Attendi(int ms) {
    if (attesa_)
        attesa_(ms);
    else
        AttesaTrasporto(ms);
}

TrasportoLink& Collegamento::Seriale() { return *seriale_; }

TrasportoLink& Collegamento::Socket() { return *socket_; }

FamigliaProtocollo& Collegamento::Famiglia() {
    if (famiglia_) return *famiglia_;
    if (Impostazioni().TipoLink == Protocollo_X) return *x_;
    return *classica_;
}

void Collegamento::Host_gest_x(MessaggioRx& messaggio) { x_->Host_gest_x(messaggio); }

TrasportoLink& Collegamento::Trasporto() {
    if (trasporto_) return *trasporto_;
    if (Impostazioni().UsoTCP) return *socket_;
    return *seriale_;
}

void Collegamento::AttesaTrasporto(int ms) { Trasporto().AttendiLettura(ms); }

void Collegamento::ChiudiCollegamento() {
    timer_.tmrConn->setEnabled(false);
    Trasporto().Chiudi();
}

QString Collegamento::MessaggioConSpazi(int n) { return u' ' + Msg(n) + u' '; }
