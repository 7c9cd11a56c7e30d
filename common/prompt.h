#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Message boxes asked for by code that has no windows. The program that has
// windows installs a presenter that shows them; tests answer them in process.

enum class IconaMessaggio { Nessuna, Informazione, Avviso, Critica, Domanda };

// Buttons as flags, with the values the window toolkit gives the same buttons.
enum PulsanteMessaggio : unsigned {
    NessunPulsante = 0,
    PulsanteOk = 0x00000400,
    PulsanteSi = 0x00004000,
    PulsanteNo = 0x00010000,
    PulsanteAnnulla = 0x00400000,
};

using PresentatoreMessaggi =
    std::function<unsigned(IconaMessaggio icona, const QString& titolo, const QString& testo,
                           unsigned pulsanti, unsigned predefinito)>;

// nullptr removes it; without a presenter a box is written to standard error
// and takes its default button.
void ImpostaPresentatoreMessaggi(PresentatoreMessaggi presentatore);

// Shows a box and returns the button pressed.
unsigned MostraAvviso(IconaMessaggio icona, const QString& titolo, const QString& testo,
                      unsigned pulsanti = PulsanteOk, unsigned predefinito = NessunPulsante);

// With answers queued (in-process) or listed in $ZUB_TEST_ANSWERS (a separate
// process: comma-separated button names, e.g. "Yes,No,Ok"), a box is not shown:
// it takes the next answer, or its default button when none is left, and its
// text is recorded (and appended to the file $ZUB_TEST_MSGLOG, one line each).
// Without either, the box is shown to the operator as usual.
namespace RisposteTest {
// The answer of a box when answering is on (the box is then recorded).
std::optional<unsigned> Rispondi(const QString& testo, unsigned pulsanti, unsigned predefinito);
// Switches the in-process answering on and queues one answer.
void Accoda(unsigned risposta);
// Switches the in-process answering on without queuing (every box takes its default).
void Attiva();
// The texts of the boxes answered so far.
QStringList Mostrati();
// Switches the in-process answering off and forgets everything.
void Azzera();
}  // namespace RisposteTest
