#pragma once
#include <QString>

class QLineEdit;

// A stored text into a box whole: a box's length limits what is typed, never
// what a load gives it, so a Yes close stores it back unchanged and a count
// of 2000 is not read as 200.
void MostraTestoCaricato(QLineEdit* box, const QString& testo);
