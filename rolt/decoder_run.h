#pragma once
#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>

#include "common/lingua.h"
#include "stato_rolt.h"

// A file step that failed: the system's error number and text, and the file.
struct ErroreFile {
    int numero = 0;
    QString descrizione;
    QString percorso;
};

// Where the run reads and writes; debug mode works in the program folder.
QString PercorsoLinguaRolt(const StatoRolt& stato, const QString& cartella);
QString PercorsoDump(const StatoRolt& stato, const QString& cartella);
QString PercorsoReport(const StatoRolt& stato, const QString& cartella, const QDateTime& apertura);
// The name a report is written under until it is whole: hidden, beside it.
QString PercorsoReportTemporaneo(const QString& percorsoReport);

// Loads the language file into the table, tracing the file and every stored message.
std::optional<ErroreFile> Carica_Lingua_Rolt(const StatoRolt& stato, const QString& cartella,
                                             TestiLingua& testi);

using Orologio = std::function<QDateTime()>;

// The whole run that the program's never-shown form did on loading: language
// file, dump to report, dump deleted. Stops at the first failing file step;
// only regular files are read, and a report whose writing failed is not left.
std::optional<ErroreFile> Form1_Load(const StatoRolt& stato, const QString& cartella, TestiLingua& testi,
                                     const Orologio& orologio = &QDateTime::currentDateTime);
