#pragma once
#include <QString>

// Folders the start-up creates when they are missing; each returns false when
// a folder could not be created (the start-up then goes on without it).
bool CreaCartellaInfoZub();  // <program>/Info_ZUB
// <program>/CLIENTE/C<account>/Avi, Avi/AviTmp and Avi/AviMail, in this order.
bool CreaCartelleAvi(const QString& numCliente);
QString CartellaAviMail(const QString& numCliente);
