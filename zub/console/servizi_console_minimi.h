#pragma once
#include <QObject>
#include <QString>
#include <memory>
#include <set>
#include <vector>

#include "zub/console/contesto_console.h"
#include "zub/console/geometria_strumento.h"
#include "zub/console/stato_console.h"
#include "zub/link/servizi_console_link.h"

class CatenaMappe;
class Collegamento;
class MittenteEmail;
class PassaggioDisplay;
class RiproduzioneFonie;
class SpeechVoice;
class VistaComandi;
class VistaDisplay;
class SuonoAllarme;
class VistaStrumenti;
class ZubTimer;
struct ListeInfo;
struct ListeReport;
struct StatoMappe;

// The operator console as far as it is built: Timer1 runs the display pass,
// Timer1sec is the one-second pass with the clip mailing, TmrRipSBlaster plays
// the alarm, TmrInviaEmail hands the prepared mails to the sender, which sends
// them off the window thread. It holds the state of the Report and Info
// windows that outlives them (Info_Aperto, their sizes and places) and reaches
// their lists while they are open. The event
// e-mail text, the speaking flag and Report_Aperto are the map display's state.
class ServiziConsoleMinimi : public QObject, public ServiziConsoleLink {
    Q_OBJECT
public:
    struct Email {
        QString DestinatarioEmail, OggettoEmail, CorpoEmail;
    };
    struct EmailAllegato {
        QString DestinatarioEmail, OggettoEmail, CorpoEmail, AttachEmail;  // the attachment's full path
        bool operator==(const EmailAllegato&) const = default;
    };

    ServiziConsoleMinimi(Collegamento& link, StatoMappe& mappe, QObject* parent = nullptr);
    ~ServiziConsoleMinimi() override;

    // The main window with the two tool windows; without one no window opens.
    void ImpostaVistaStrumenti(VistaStrumenti* vista) { strumenti_ = vista; }
    // What the display pass writes in the window and the map chain of its alarm
    // jump, with the speech timer; without them those steps are left out.
    void ImpostaVistaDisplay(VistaDisplay* vista);
    void ImpostaCatena(CatenaMappe* catena, ZubTimer* TmrRiproduzioneFonie);
    // The voice that speaks the buffers at each tick of TmrRiproduzioneFonie.
    void ImpostaVoce(SpeechVoice* voce);
    RiproduzioneFonie* Fonie() { return fonie_.get(); }
    // The window's command controls, which the console's handlers work on.
    void ImpostaVistaComandi(VistaComandi* vista) { comandi_ = vista; }
    // What the handlers of the command row, the lock and the keypad work on.
    ContestoConsole Contesto();

    // A mail with its attachment, queued like the link's mails.
    void ConsegnaEmailAllegato(const EmailAllegato& email);

    void AvviaTimer1() override;
    void AbilitaTimer1sec(bool abilitato) override;
    void RiavviaContatoreClip() override { ContatoreEmailAvi = 5; }
    void AbilitaTmrRipSBlaster(bool abilitato) override;
    bool TmrRipSBlasterAbilitato() const override;
    void InviaEmail(const QString& destinatario, const QString& oggetto, const QString& corpo) override;
    int& TempoBloccoTastiera() override { return StatoComandi.TempoBloccoTastiera; }
    ZubTimer& TmrBloccoTastiera() override { return *TmrBloccoTastiera_; }
    void cmdBlocco_Click() override;
    void AzzeraRiproduzioneFonie() override;
    void MostraForm6() override;

    bool Info_Aperto() const override { return infoAperto_; }
    void AggiungiInfoList(const QString& riga) override;
    void AggiungiTestoEmail(const QString& testo) override;

    // The Report window's incoming list List1 (its writers test VisualizzaLog
    // and Report_Aperto first); nothing while the window is closed.
    void AggiungiList1(const QString& riga);
    // The merges of the two windows; Aggiorna_Report also empties MessaggioReport.
    void Aggiorna_Report();
    void Aggiorna_Info();

    // The windows' lists while they are open, nullptr when they close; the
    // Info window's lists come and go with Info_Aperto.
    void ImpostaListeReport(ListeReport* liste) { listeReport_ = liste; }
    void ImpostaListeInfo(ListeInfo* liste);

    StatoMappe& Mappe() { return mappe_; }
    Collegamento& Link() { return link_; }

    void Timer1_Timer();
    void Timer1sec_Timer();
    void TmrRipSBlaster_Timer();
    void TmrInviaEmail_Timer();
    // Send the mail slot, without and with AttachEmail.
    void InviaEmail();
    void InviaEmailAttach();
    MittenteEmail& Mittente() { return *mittente_; }
    void TmrBloccoTastiera_Timer();

    ZubTimer* Timer1;
    ZubTimer* Timer1sec;
    ZubTimer* TmrRipSBlaster;
    ZubTimer* TmrInviaEmail;
    SuonoAllarme* Suono;

    // The mail slot: the last mail prepared or sent.
    QString DestinatarioEmail, OggettoEmail, CorpoEmail, AttachEmail;
    // Every mail prepared is queued as a copy, so that the next one cannot
    // replace it before TmrInviaEmail hands it over (AttachEmail empty: none).
    std::vector<EmailAllegato> EmailAllegatiInAttesa;
    std::vector<Email> EmailConsegnate;  // the last mails TmrInviaEmail handed over, in order
    int ContatoreEmailAvi = 0;
    StatoConsole StatoComandi;

    // Sizes and places of the two windows across their openings.
    GeometriaStrumento GeometriaReport;
    GeometriaStrumento GeometriaInfo;

private:
    // Timer1sec brings the memory-read button back after its countdown.
    void RipristinaCmdMEM();

    Collegamento& link_;
    StatoMappe& mappe_;
    VistaStrumenti* strumenti_ = nullptr;
    VistaComandi* comandi_ = nullptr;
    CatenaMappe* catena_ = nullptr;
    ZubTimer* TmrBloccoTastiera_;
    ListeReport* listeReport_ = nullptr;
    ListeInfo* listeInfo_ = nullptr;
    bool infoAperto_ = false;
    std::unique_ptr<PassaggioDisplay> display_;
    std::unique_ptr<MittenteEmail> mittente_;
    bool erroreTick_ = false;  // a step of this Timer1sec tick failed
    // Clips that stayed in Avi/AviMail/ after their copy: mailed once a run.
    std::set<QString> clipNonCancellabili_;
    void MailClip();
    std::unique_ptr<RiproduzioneFonie> fonie_;
};
