#pragma once
#include <QString>
#include <QStringList>
#include <optional>

// What the camera-file and memory-report windows list and read.

// The files of a folder, sub-folders and hidden names left out, by name
// without regard to case; a missing folder lists nothing.
QStringList FileDellaCartella(const QString& cartella);

// The event-memory reports of a Report folder ("MEM*.TXT" without regard to
// case), in the same order: the last is the newest.
QStringList RapportiMemoria(const QString& cartellaReport);

// A report's text from code page 1252, read under a shared lock so that a
// report still being written is never taken; nothing when it cannot be read.
std::optional<QString> LeggiRapporto(const QString& percorso);
