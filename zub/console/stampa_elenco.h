#pragma once
#include <QDateTime>
#include <QString>

class ListaRighe;
class QPagedPaintDevice;

// The header line of a printed list: the title ("ZUB REPORT ", "ZUB INFO REPORT "),
// ten blanks, the date, ten blanks, the time, as the system's locale writes them.
QString IntestazioneStampa(const QString& titolo, const QDateTime& quando);

// Prints, 620 twips from the left, three empty lines, the header, three empty
// lines and every line in order, in the device's default font, a new page
// whenever the next line would leave the page. False when the device refused
// to start, or a page (the painter is ended either way).
bool StampaElenco(QPagedPaintDevice& dispositivo, const QString& intestazione, const ListaRighe& righe);
