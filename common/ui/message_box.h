#pragma once
#include <QMessageBox>
#include <QString>

#include "common/prompt.h"

// Every message box of the windows goes through here, so tests can answer them
// (see RisposteTest in common/prompt.h).
QMessageBox::StandardButton MostraMessaggio(QWidget* parent, QMessageBox::Icon icona, const QString& titolo,
                                            const QString& testo,
                                            QMessageBox::StandardButtons pulsanti = QMessageBox::Ok,
                                            QMessageBox::StandardButton predefinito = QMessageBox::NoButton);

// The toolkit's icon of ours.
QMessageBox::Icon IconaFinestra(IconaMessaggio icona);

// Boxes asked for by code without windows are shown as message boxes from now on.
void InstallaPresentatoreMessaggi();
