#pragma once
// How windows build and place their controls.
#include <QLine>
#include <QRect>
#include <QString>

class QFrame;
class QWidget;

// A control in its container, carrying its system name.
template <class T>
T* Crea(QWidget* contenitore, const QString& nome) {
    auto* w = new T(contenitore);
    w->setObjectName(nome);
    return w;
}

// The name of a control array's element: "SSCommand_0" for SSCommand(0).
QString Nome(const char* nome, int indice);

// Places a control at a rectangle in twips, a line by its ends.
void Posiziona(QWidget* w, const QRect& twip);
void PosizionaLinea(QFrame* linea, const QLine& twip);

// Digits-only key filter: a key outside "0".."9" becomes 0 and beeps.
void Solo_Cifre(int& codiceTasto);
