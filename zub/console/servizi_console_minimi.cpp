#include "zub/console/servizi_console_minimi.h"

#include <QFileInfo>

#include "zub/console/blocco_console.h"
#include "zub/console/email_clip.h"
#include "zub/console/email_mittente.h"
#include "zub/console/liste_report_info.h"
#include "zub/console/passaggio_display.h"
#include "zub/console/riproduzione_fonie.h"
#include "zub/console/suono_allarme.h"
#include "zub/console/vista_comandi.h"
#include "zub/console/vista_strumenti.h"
#include "zub/frame/avvio_cartelle.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/riga_attesa.h"
#include "zub/maps/stato_mappe.h"

ServiziConsoleMinimi::ServiziConsoleMinimi(Collegamento& link, StatoMappe& mappe, QObject* parent)
    : QObject(parent),
      Timer1(new ZubTimer(QStringLiteral("Timer1"), 1000, true, this)),
      Timer1sec(new ZubTimer(QStringLiteral("Timer1sec"), 1000, false, this)),
      TmrRipSBlaster(new ZubTimer(QStringLiteral("TmrRipSBlaster"), 2000, false, this)),
      TmrInviaEmail(new ZubTimer(QStringLiteral("TmrInviaEmail"), 10, true, this)),
      Suono(new SuonoAllarme(this)),
      link_(link),
      mappe_(mappe),
      TmrBloccoTastiera_(new ZubTimer(QStringLiteral("TmrBloccoTastiera"), 1000, false, this)),
      display_(std::make_unique<PassaggioDisplay>(link, mappe, *this)),
      mittente_(std::make_unique<MittenteEmail>()) {
    connect(Timer1, &ZubTimer::timeout, this, &ServiziConsoleMinimi::Timer1_Timer);
    connect(Timer1sec, &ZubTimer::timeout, this, &ServiziConsoleMinimi::Timer1sec_Timer);
    connect(TmrRipSBlaster, &ZubTimer::timeout, this, &ServiziConsoleMinimi::TmrRipSBlaster_Timer);
    connect(TmrInviaEmail, &ZubTimer::timeout, this, &ServiziConsoleMinimi::TmrInviaEmail_Timer);
    connect(TmrBloccoTastiera_, &ZubTimer::timeout, this, &ServiziConsoleMinimi::TmrBloccoTastiera_Timer);
}

ServiziConsoleMinimi::~ServiziConsoleMinimi() = default;

void ServiziConsoleMinimi::AvviaTimer1() { Timer1->setEnabled(true); }

void ServiziConsoleMinimi::AbilitaTimer1sec(bool abilitato) { Timer1sec->setEnabled(abilitato); }

void ServiziConsoleMinimi::AbilitaTmrRipSBlaster(bool abilitato) { TmrRipSBlaster->setEnabled(abilitato); }

bool ServiziConsoleMinimi::TmrRipSBlasterAbilitato() const { return TmrRipSBlaster->isEnabled(); }

void ServiziConsoleMinimi::AzzeraRiproduzioneFonie() { mappe_.RiproduzioneFonieON = false; }

void ServiziConsoleMinimi::AggiungiTestoEmail(const QString& testo) { mappe_.TestoEmail += testo; }

void ServiziConsoleMinimi::InviaEmail(const QString& destinatario, const QString& oggetto,
                                      const QString& corpo) {
    ConsegnaEmailAllegato({destinatario, oggetto, corpo, QString()});
}

void ServiziConsoleMinimi::ConsegnaEmailAllegato(const EmailAllegato& email) {
    DestinatarioEmail = email.DestinatarioEmail;
    OggettoEmail = email.OggettoEmail;
    CorpoEmail = email.CorpoEmail;
    AttachEmail = email.AttachEmail;
    EmailAllegatiInAttesa.push_back(email);
    TmrInviaEmail->setEnabled(true);
}

void ServiziConsoleMinimi::InviaEmail() {
    mittente_->Invia(Cliente().ImpostazioniEmail, {DestinatarioEmail, OggettoEmail, CorpoEmail, QString()});
}

void ServiziConsoleMinimi::InviaEmailAttach() {
    mittente_->Invia(Cliente().ImpostazioniEmail, {DestinatarioEmail, OggettoEmail, CorpoEmail, AttachEmail});
}

void ServiziConsoleMinimi::Timer1_Timer() {
    Timer1->setEnabled(false);
    display_->Timer1_Timer();
}

void ServiziConsoleMinimi::ImpostaVistaDisplay(VistaDisplay* vista) { display_->ImpostaVista(vista); }

void ServiziConsoleMinimi::ImpostaCatena(CatenaMappe* catena, ZubTimer* TmrRiproduzioneFonie) {
    catena_ = catena;
    display_->ImpostaCatena(catena);
    display_->ImpostaTmrRiproduzioneFonie(TmrRiproduzioneFonie);
    fonie_.reset(TmrRiproduzioneFonie ? new RiproduzioneFonie(mappe_, *TmrRiproduzioneFonie) : nullptr);
}

void ServiziConsoleMinimi::ImpostaVoce(SpeechVoice* voce) {
    if (fonie_) fonie_->ImpostaVoce(voce);
}

void ServiziConsoleMinimi::Timer1sec_Timer() {
    ZUB_TRACE(QStringLiteral(" >> Timer1sec : attivo"));
    StatoLink& s = link_.Stato();
    if (s.Dlogin == OKTAR_SET) {
        erroreTick_ = false;
        if (s.EseguitoComandoManuale && !s.ArrivataRispostaComandoManuale) {
            VistaRigaMessaggi& riga = link_.Vista().messaggi;
            riga.ImpostaTestoMessaggio(RigaAttesa(riga.TestoMessaggio()));
        }
        // The link came back after an automatic reconnection: the alarm sound stops.
        if (link_.Timer().TmrRiconnessione->isEnabled()) TmrRipSBlaster->setEnabled(false);
        if (Cliente().MappaCliente.VisualizzaLog == 1 && s.ReportDaAprire) {
            s.ReportDaAprire = false;
            if (strumenti_) strumenti_->MostraReport();
        }
        const bool caricato = strumenti_ && strumenti_->ReportCaricato();
        mappe_.Report_Aperto = caricato;
        if (strumenti_) strumenti_->AbilitaSSCommand3(!caricato);
        if (caricato)
            ZUB_TRACE(QStringLiteral(" >> Timer1sec : Report_Aperto = True - SSCommand(3).Enabled = False"));
        else
            ZUB_TRACE(QStringLiteral(" >> Timer1sec : Report_Aperto = False - SSCommand(3).Enabled = True"));
        RipristinaCmdMEM();
        MailClip();
    }
    ZUB_TRACE(QStringLiteral(" >> Timer1sec : USCITA timer "));
}

// One look every sixth tick: the first waiting clip moves to Avi/ and is
// mailed from there; a clip whose mail fails stays in Avi/. Nothing is
// prepared unless a clip is taken, so a mail prepared just before keeps its texts.
void ServiziConsoleMinimi::MailClip() {
    const Dati_Cliente& m = Cliente().MappaCliente;
    if (m.EmailFileAvi != 1) return;
    if (ContatoreEmailAvi != 0) {
        --ContatoreEmailAvi;
        return;
    }
    const QString cartella = CartellaAviMail(Zub().NumCliente);
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir()) return;
    ContatoreEmailAvi = 5;
    if (!QFileInfo(cartella).isReadable()) erroreTick_ = true;
    QStringList clip = ClipInAttesa(cartella);
    clip.removeIf([this](const QString& n) { return clipNonCancellabili_.count(n) != 0; });
    if (clip.isEmpty() || erroreTick_) return;

    const QString& password = Cliente().ImpostazioniEmail.Password;
    const QString nome = clip.first();
    const QString avi = CartellaCliente(Zub().NumCliente) + QStringLiteral("/Avi/") + nome;
    const SpostamentoClip spostata = SpostaClip(cartella + u'/' + nome, avi);
    if (!spostata.copiata) {
        mittente_->Registro().Errore(
            QStringLiteral("clip %1 not moved to Avi: %2; taken again at the next look")
                .arg(nome, spostata.errore),
            password);
        return;
    }
    if (!spostata.cancellata) {
        // Taken again it would be mailed at every look.
        clipNonCancellabili_.insert(nome);
        mittente_->Registro().Errore(
            QStringLiteral("clip %1 copied to Avi but not deleted from AviMail: %2; mailed once")
                .arg(nome, spostata.errore),
            password);
    }
    DestinatarioEmail = m.IndirizziEmail[2];
    OggettoEmail = Msg(271);
    CorpoEmail = Msg(271);
    AttachEmail = avi;
    ZUB_TRACE(QStringLiteral(" >> Timer1sec : Variabile AttachEmail : ") + AttachEmail);
    InviaEmailAttach();
}

void ServiziConsoleMinimi::AggiungiInfoList(const QString& riga) {
    if (infoAperto_ && listeInfo_) listeInfo_->InfoList.append(riga);
}

void ServiziConsoleMinimi::AggiungiList1(const QString& riga) {
    if (listeReport_) listeReport_->List1.append(riga);
}

void ServiziConsoleMinimi::Aggiorna_Report() {
    if (listeReport_) UnisciRighe(listeReport_->List1, listeReport_->List3);
    mappe_.MessaggioReport.clear();
}

void ServiziConsoleMinimi::Aggiorna_Info() {
    if (listeInfo_) UnisciRighe(listeInfo_->InfoList, listeInfo_->List3);
}

void ServiziConsoleMinimi::ImpostaListeInfo(ListeInfo* liste) {
    listeInfo_ = liste;
    infoAperto_ = liste != nullptr;
}

void ServiziConsoleMinimi::TmrRipSBlaster_Timer() { Suono->Riproduci(); }

// Every mail queued since the last tick goes to the sender, in order.
void ServiziConsoleMinimi::TmrInviaEmail_Timer() {
    constexpr std::size_t kConsegnateTenute = 50;
    std::vector<EmailAllegato> coda;
    coda.swap(EmailAllegatiInAttesa);
    for (const EmailAllegato& e : coda) {
        DestinatarioEmail = e.DestinatarioEmail;
        OggettoEmail = e.OggettoEmail;
        CorpoEmail = e.CorpoEmail;
        AttachEmail = e.AttachEmail;
        ZUB_TRACE(QStringLiteral(" >> TmrInviaEmail : ") + OggettoEmail + QStringLiteral(" -> ") +
                  DestinatarioEmail);
        EmailConsegnate.push_back({DestinatarioEmail, OggettoEmail, CorpoEmail});
        if (EmailConsegnate.size() > kConsegnateTenute) EmailConsegnate.erase(EmailConsegnate.begin());
        if (AttachEmail.isEmpty())
            InviaEmail();
        else
            InviaEmailAttach();
    }
}

void ServiziConsoleMinimi::MostraForm6() {
    if (strumenti_) strumenti_->MostraForm6();
}

namespace {

// What the handlers see while no window is installed: nothing.
class VistaComandiNulla : public VistaComandi {
public:
    QString Testo(ControlloConsole) const override { return {}; }
    void ImpostaTesto(ControlloConsole, const QString&) override {}
    void Abilita(ControlloConsole, bool) override {}
    bool Abilitato(ControlloConsole) const override { return false; }
    void Visibile(ControlloConsole, bool) override {}
    void VisibileTastierino(bool) override {}
    void PulisciSegni(int) override {}
    void ChiudiPopupSettore() override {}
    void Beep() override {}
};

}  // namespace

ContestoConsole ServiziConsoleMinimi::Contesto() {
    static VistaComandiNulla nulla;
    return ContestoConsole{link_,  StatoComandi, comandi_ ? *comandi_ : nulla,
                           mappe_, catena_,      *TmrBloccoTastiera_};
}

void ServiziConsoleMinimi::cmdBlocco_Click() {
    ContestoConsole c = Contesto();
    ::cmdBlocco_Click(c);
}

void ServiziConsoleMinimi::TmrBloccoTastiera_Timer() {
    ContestoConsole c = Contesto();
    ::TmrBloccoTastiera_Timer(c);
}

void ServiziConsoleMinimi::RipristinaCmdMEM() {
    int& contatore = StatoComandi.ContatoreRipristinoTastoMEM;
    if (contatore > 0) --contatore;
    // cmdSblocco is enabled exactly while the console is locked.
    if (contatore != 0 || !comandi_ || comandi_->Abilitato(ControlloConsole::cmdSblocco) ||
        comandi_->Abilitato(ControlloConsole::cmdMEM))
        return;
    comandi_->Abilita(ControlloConsole::cmdMEM, true);
    ZUB_TRACE(QStringLiteral(" >> Timer1sec : ContatoreRipristinoTastoMEM = 0 - cmdMEM.Enabled = True"));
}
