#pragma once
// How the panels of the main window build and place their controls.
#include <QLine>
#include <QRect>
#include <QString>

#include "common/ui/controlli_finestra.h"

class QFrame;
class QLabel;
class QWidget;

// A raised panel with its own face, not the dark back colour of the window.
void ImpostaPannello(QLabel* pannello);
QLabel* CreaPannello(QWidget* contenitore, const QString& nome);

// A description as far as it fits its label, on as many lines as fit; the
// whole text in the tooltip when it does not.
void ImpostaDescrizione(QLabel* etichetta, const QString& descrizione);
