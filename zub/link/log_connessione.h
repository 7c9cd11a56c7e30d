#pragma once
#include <QString>
#include <QTime>

#include "zub/link/esito_operazione.h"

// The daily log of a customer: <program folder>/CLIENTE/C<account>/Report/<nomeFileLog>.
// Each line is appended in code page 1252 with CR LF; the file is created when
// missing and closed again right after the line. An invalid customer number
// writes nothing.
EsitoOperazione Scrivi_Riga_Log(const QString& numCliente, const QString& nomeFileLog, const QString& riga);

// "Inizio connessione : HH:MM:SS" and "FINE connessione : HH:MM:SS".
QString RigaInizioConnessione(const QTime& ora);
QString RigaFineConnessione(const QTime& ora);
