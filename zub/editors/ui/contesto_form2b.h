#pragma once
#include <QString>
#include <QStringList>
#include <functional>

#include "zub/editors/email_prova.h"

class CampiPosizionamento;
class QObject;

// What the settings window needs of the main window, which it cannot see:
// the speech voices, the relays tab, the map display and its count seam, the
// mail worker and the configuration panel's side of the close.
class ContestoForm2b {
public:
    virtual ~ContestoForm2b() = default;

    // VoiceCB's items, in order; choosing one selects that voice at once.
    virtual QStringList VociSintesi() const = 0;
    virtual void ScegliVoce(int indice) = 0;
    // CMDUscite shown or hidden.
    virtual void MostraCMDUscite(bool visibile) = 0;
    // The fields that the refresh pass reads in placement mode; nullptr: none.
    virtual void ImpostaCampiConteggi(CampiPosizionamento* campi) = 0;
    virtual void ImpostaModalitaPosizionamento() = 0;
    // The 64 map buttons hidden until the configuration panel closes.
    virtual void NascondiPulsantiMappe() = 0;
    // Sends the test mail on the mail worker; esito runs with the result's
    // text while richiedente lives, else the result is shown over the main window.
    virtual void InviaEmailProva(const EmailProva& email, QObject* richiedente,
                                 std::function<void(const QString& esito)> esito) = 0;
    // After Yes (memorizzato) or No: the panel's buttons back, map 1 shown.
    virtual void Chiusa(bool memorizzato) = 0;
};
