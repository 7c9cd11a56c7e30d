#pragma once
#include <QString>

#include "zub/frame/sito_cliente.h"

// Exactly six ASCII digits.
bool CodiceSeiCifre(const QString& codice);

// The zub.ini codes that seed a new customer; empty when both are six digits,
// else a text naming the refused setting.
QString ControllaCodiciIniziali();

// Clears the records and gives them the values of a new customer. Codes that
// are not six digits are never seeded.
void Imposta_Default_Cliente(SitoCliente& sito, const QString& codiceUtente,
                             const QString& codiceInstallatore);
