#pragma once
#include <QColor>
#include <cstdint>

class QWidget;

// A colour written &HBBGGRR (blue, green, red).
constexpr QColor ColoreVB(std::uint32_t bgr) {
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

inline constexpr std::uint32_t kColoreSfondoForm = 0x404040;
inline constexpr std::uint32_t kColoreTabAttivo = 0xC0C000;
inline constexpr std::uint32_t kColoreTestoMappa = 0x808000;
inline constexpr std::uint32_t kColoreRosso = 0x0000FF;

// Back and text colour of a control (buttons, labels and panels alike).
void ImpostaColoreSfondo(QWidget* controllo, const QColor& colore);
void ImpostaColoreTesto(QWidget* controllo, const QColor& colore);
QColor ColoreSfondo(const QWidget* controllo);
QColor ColoreTesto(const QWidget* controllo);
// Gives a button its plain button face back, a label the same as background.
void ColoreFacciaPulsante(QWidget* controllo);
// The same as ImpostaColoreSfondo, skipped when the control shows that colour
// already: the display pass sets every lamp each second.
void CambiaColoreSfondo(QWidget* controllo, const QColor& colore);
