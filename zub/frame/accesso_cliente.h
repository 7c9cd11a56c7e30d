#pragma once
#include <QString>

#include "zub/frame/cliente_dati.h"

struct VistaCliente;

enum class EsitoAccesso { Utente, Installatore, CodiceErrato };

// The user code is compared first, so equal codes give user access.
// An empty code never opens a customer, even when a stored code is empty.
EsitoAccesso VerificaAccesso(const QString& codiceAccesso, const Dati_Cliente& cliente);

// The access check after the file was read: sets AccessoInstallatore and the
// command bar; on a wrong code shows the message, empties NumCliente and
// CodiceAccesso and, in manager mode, ends the program.
EsitoAccesso Controllo_Accesso(const VistaCliente& vista, const Dati_Cliente& cliente);
