#pragma once
// How the panels of the main window build and place their controls.
#include <QLine>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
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

// A raised panel with its own face, not the dark back colour of the window.
void ImpostaPannello(QLabel* pannello);
QLabel* CreaPannello(QWidget* contenitore, const QString& nome);

// A description as far as it fits its label, on as many lines as fit; the
// whole text in the tooltip when it does not.
void ImpostaDescrizione(QLabel* etichetta, const QString& descrizione);

// Places a control at a rectangle in twips, a line by its ends.
void Posiziona(QWidget* w, const QRect& twip);
void PosizionaLinea(QFrame* linea, const QLine& twip);
