#pragma once
#include <QString>
#include <QStringList>

// The clips that the camera viewer leaves for mailing in Avi/AviMail/: files
// only, in name order. A name starting with "." is a clip still being
// written (the viewer renames it when it is whole) and is not listed.
QStringList ClipInAttesa(const QString& cartellaAviMail);

// Moves a clip from Avi/AviMail/ into Avi/, replacing a file of that name: a
// rename, or a copy and a delete when the rename cannot be done.
struct SpostamentoClip {
    bool copiata = false;    // the clip is in Avi/
    bool cancellata = true;  // and no longer in Avi/AviMail/
    QString errore;
};
SpostamentoClip SpostaClip(const QString& origine, const QString& destinazione);
