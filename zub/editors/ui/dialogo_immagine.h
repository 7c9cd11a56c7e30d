#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// The file dialog of the map manager's browse buttons: a QFileDialog for
// opening a file in the given folder, with the filters and the one selected.
// It returns the chosen path, or an empty text when the installer cancels.
// Tests put their own answer in its place.
using DialogoImmagine = std::function<QString(QWidget* finestra, const QString& cartella,
                                              const QStringList& filtri, const QString& selezionato)>;

QString ApriDialogoImmagine(QWidget* finestra, const QString& cartella, const QStringList& filtri,
                            const QString& selezionato);
// nullptr brings the real dialog back.
void ImpostaDialogoImmagine(DialogoImmagine dialogo);
