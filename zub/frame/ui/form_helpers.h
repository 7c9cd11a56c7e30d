#pragma once
#include <QString>

class QWidget;

// Digits-only key filter: a key outside "0".."9" becomes 0 and beeps.
void Solo_Cifre(int& codiceTasto);

// Centres a window by its frame (PosizioneCentrataTwips).
void Centra_Form(QWidget* finestra);

// Opens a file with its associated program; the outcome is not checked.
void Apri_File(QWidget* finestra, const QString& percorso);

// Open windows whose name equals nome, ignoring letter case.
int Conta_Form_Caricati(const QString& nome);
bool Form_Caricato(const QString& nome);
