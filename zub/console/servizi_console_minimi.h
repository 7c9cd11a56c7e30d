#pragma once
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "zub/console/contesto_console.h"
#include "zub/console/geometria_strumento.h"
#include "zub/console/stato_console.h"
#include "zub/link/servizi_console_link.h"

class CatenaMappe;
class Collegamento;
class PassaggioDisplay;
class VistaComandi;
class VistaDisplay;
class SuonoAllarme;
class VistaStrumenti;
class ZubTimer;
struct ListeInfo;
struct ListeReport;
struct StatoMappe;

// The operator console as far as it is built: Timer1 runs the display pass,
// Timer1sec is the one-second pass, TmrRipSBlaster plays the alarm,
// TmrInviaEmail takes the hand-off of an e-mail and keeps it, as the daily
// log's mail with its attachment is kept (sending them comes later). It holds the
// state of the Report and Info windows that outlives them (Info_Aperto, their
// sizes and places) and reaches their lists while they are open. The event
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
    // The window's command controls, which the console's handlers work on.
    void ImpostaVistaComandi(VistaComandi* vista) { comandi_ = vista; }
    // What the handlers of the command row, the lock and the keypad work on.
    ContestoConsole Contesto();

    // A mail with its attachment waits for the sender, which takes it from here.
    void ConsegnaEmailAllegato(const EmailAllegato& email) { EmailAllegatiInAttesa.push_back(email); }

    void AvviaTimer1() override;
    void AbilitaTimer1sec(bool abilitato) override;
    void RiavviaContatoreClip() override { ContatoreClip = 5; }
    void AbilitaTmrRipSBlaster(bool abilitato) override;
    bool TmrRipSBlasterAbilitato() const override;
    void InviaEmail(const QString& destinatario, const QString& oggetto, const QString& corpo) override;
    int& TempoBloccoTastiera() override { return StatoComandi.TempoBloccoTastiera; }
    ZubTimer& TmrBloccoTastiera() override { return *TmrBloccoTastiera_; }
    void cmdBlocco_Click() override;
    void AzzeraRiproduzioneFonie() override;
    void MostraForm6() override { ++AperturaForm6; }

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
    void TmrBloccoTastiera_Timer();

    ZubTimer* Timer1;
    ZubTimer* Timer1sec;
    ZubTimer* TmrRipSBlaster;
    ZubTimer* TmrInviaEmail;
    SuonoAllarme* Suono;

    QString DestinatarioEmail, OggettoEmail, CorpoEmail;
    std::vector<Email> EmailConsegnate;  // what TmrInviaEmail took, in order
    std::vector<EmailAllegato> EmailAllegatiInAttesa;
    int ContatoreClip = 5;
    StatoConsole StatoComandi;
    int AperturaForm6 = 0;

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
};
