#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

class QAbstractButton;
class QLabel;

// The pictures of the buttons and status icons: <program folder>/Immagini/<nome>.svg.

// The picture drawn at a size in device-independent pixels; null when it is missing.
QPixmap Immagine(const QString& nome, QSize dimensioni);
// A button's picture, drawn to fit its face; the face keeps no caption.
void ImpostaFigura(QAbstractButton* pulsante, const QString& nome);
// Fits the picture to the button's present size, after it was placed.
void AdattaFigura(QAbstractButton* pulsante);
// A status picture filling its label.
void ImpostaFigura(QLabel* etichetta, const QString& nome);
