#include "zub/console/ui/dialogo_stampa.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {
DialogoStampaTest::Risposta& RispostaTest() {
    static DialogoStampaTest::Risposta risposta;
    return risposta;
}
}  // namespace

void DialogoStampaTest::Rispondi(Risposta risposta) { RispostaTest() = std::move(risposta); }

bool ChiediStampante(QWidget* finestra, QPrinter& stampante) {
    stampante.setPrintRange(QPrinter::Selection);
    if (RispostaTest()) return RispostaTest()(stampante);
    QPrintDialog dialogo(&stampante, finestra);
    dialogo.setOption(QAbstractPrintDialog::PrintSelection, true);
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialogo.exec() == QDialog::Accepted;
}
