#pragma once
#include <QMessageBox>
#include <QString>
#include <QStringList>

// Every message box of zub goes through here, so tests can answer them.
// With answers queued (in-process) or listed in $ZUB_TEST_ANSWERS (a separate
// process: comma-separated button names, e.g. "Yes,No,Ok"), a box is not shown:
// it takes the next answer, or its default button when none is left, and its
// text is recorded (and appended to the file $ZUB_TEST_MSGLOG, one line each).
// Without either, the box is shown to the operator as usual.
QMessageBox::StandardButton MostraMessaggio(QWidget* parent, QMessageBox::Icon icona, const QString& titolo,
                                            const QString& testo,
                                            QMessageBox::StandardButtons pulsanti = QMessageBox::Ok,
                                            QMessageBox::StandardButton predefinito = QMessageBox::NoButton);

namespace RisposteTest {
// Switches the in-process answering on and queues one answer.
void Accoda(QMessageBox::StandardButton risposta);
// Switches the in-process answering on without queuing (every box takes its default).
void Attiva();
// The texts of the boxes answered so far.
QStringList Mostrati();
// Switches the in-process answering off and forgets everything.
void Azzera();
}  // namespace RisposteTest
