#pragma once
#include <QDateTime>
#include <QString>

#include "oculo/parametri_oculo.h"

// The files that oculo leaves in the customer's folder, below the program folder.

// The account and the camera become parts of paths: the account must be a
// customer number, the camera must hold no separator or NUL and be no "." or "..".
bool PercorsiOculoValidi(const StatoOculo& stato);

QString CartellaCliente(const QString& programma, const QString& numCliente);

// Avi/AviTmp and Avi/AviMail, one level each, only where the customer's Avi exists.
void CreaCartelleAvi(const QString& programma, const StatoOculo& stato);

// "C<camera>_yy-mm-dd_hh-mm-ss.avi"
QString NomeFileAvi(const QString& numTelecamera, const QDateTime& quando);

// The clip's full path (in Avi/AviTmp when it is to be mailed), empty when the
// account or camera cannot be part of a path.
QString PercorsoCattura(const QString& programma, const StatoOculo& stato, const QString& nomeFileAvi);

// A free snapshot name in SnapShot/: "C<camera>_yy-mm-dd_hh-mm-ss.jpg", then
// "_2", "_3" ... within the same second. Empty when no path can be made.
QString PercorsoSnapshot(const QString& programma, const StatoOculo& stato, const QDateTime& quando);

// Hands a finished clip from Avi/AviTmp to Avi/AviMail in one rename, so the
// mailer never sees half a file; where the rename fails the clip is copied
// under a hidden name first. Returns false when the clip was not moved.
bool SpostaInAviMail(const QString& programma, const StatoOculo& stato, const QString& nomeFileAvi);
