#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

#include "zub/link/servizi_console_link.h"

class Collegamento;
class SuonoAllarme;
class ZubTimer;
struct StatoMappe;

// The least of the operator console that keeps the link's behaviour until the
// console is built: Timer1 takes the sectors into their twins and restarts a
// stalled protocol X cycle, Timer1sec ends
// the alarm sound once a reconnection has logged in, TmrRipSBlaster really
// plays the alarm, and TmrInviaEmail takes the hand-off of an e-mail and keeps
// it (sending it comes with the console). The event e-mail text and the
// speaking flag are the map display's shared state.
class ServiziConsoleMinimi : public QObject, public ServiziConsoleLink {
    Q_OBJECT
public:
    struct Email {
        QString DestinatarioEmail, OggettoEmail, CorpoEmail;
    };

    ServiziConsoleMinimi(Collegamento& link, StatoMappe& mappe, QObject* parent = nullptr);
    ~ServiziConsoleMinimi() override;

    void AvviaTimer1() override;
    void AbilitaTimer1sec(bool abilitato) override;
    void RiavviaContatoreClip() override { ContatoreClip = 5; }
    void AbilitaTmrRipSBlaster(bool abilitato) override;
    bool TmrRipSBlasterAbilitato() const override;
    void InviaEmail(const QString& destinatario, const QString& oggetto, const QString& corpo) override;
    void ImpostaTempoBloccoTastiera(int secondi) override { TempoBloccoTastiera = secondi; }
    void AbilitaTmrBloccoTastiera() override { BloccoTastieraAvviato = true; }
    void PremiCmdBlocco() override { TempoBloccoTastiera = 0; }
    void AzzeraRiproduzioneFonie() override;
    void MostraForm6() override { ++AperturaForm6; }

    bool Info_Aperto() const override { return false; }
    void AggiungiInfoList(const QString& riga) override { InfoList << riga; }
    void AggiungiTestoEmail(const QString& testo) override;

    void Timer1_Timer();
    void Timer1sec_Timer();
    void TmrRipSBlaster_Timer();
    void TmrInviaEmail_Timer();

    ZubTimer* Timer1;
    ZubTimer* Timer1sec;
    ZubTimer* TmrRipSBlaster;
    ZubTimer* TmrInviaEmail;
    SuonoAllarme* Suono;

    QString DestinatarioEmail, OggettoEmail, CorpoEmail;
    std::vector<Email> EmailConsegnate;  // what TmrInviaEmail took, in order
    QStringList InfoList;
    int ContatoreClip = 5;
    int TempoBloccoTastiera = 0;
    bool BloccoTastieraAvviato = false;
    int AperturaForm6 = 0;

private:
    Collegamento& link_;
    StatoMappe& mappe_;
};
