#pragma once
#include <functional>

class QPrinter;
class QWidget;

// The print dialog of the tool windows, with page numbers off and the
// selection preset. True when the operator confirmed: the printer is set up.
bool ChiediStampante(QWidget* finestra, QPrinter& stampante);

// Tests answer the dialog instead of the operator: the answer sets up the
// printer (a PDF file, say) and says whether to print. nullptr shows the
// dialog again.
namespace DialogoStampaTest {
using Risposta = std::function<bool(QPrinter& stampante)>;
void Rispondi(Risposta risposta);
}  // namespace DialogoStampaTest
