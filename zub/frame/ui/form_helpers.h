#pragma once
#include <QSize>
#include <QString>

#include "common/ui/controlli_finestra.h"

class QWidget;

// Centres a window by its frame (PosizioneCentrataTwips), then keeps its
// top-left corner, and so its title bar, on the screen's free area.
void Centra_Form(QWidget* finestra);

// No window grows beyond twice the largest screen, in either direction.
QSize LimitaDimensioniFinestra(QSize esterne);

// Opens a file with its associated program; the outcome is not checked.
void Apri_File(QWidget* finestra, const QString& percorso);

// Open windows whose name equals nome, ignoring letter case.
int Conta_Form_Caricati(const QString& nome);
bool Form_Caricato(const QString& nome);
