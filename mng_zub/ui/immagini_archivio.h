#pragma once
#include <QIcon>

// The pictures of the window's picture buttons, drawn here; the buttons carry no text.
enum class FiguraPulsante { Nuovo, Modifica, Elimina, Annulla, Salva, Zub, Rotazione, Sinotico };

// The picture at a side of `lato` pixels; a disabled button greys it.
QIcon ImmaginePulsante(FiguraPulsante figura, int lato);
