#include "message_box.h"

QMessageBox::Icon IconaFinestra(IconaMessaggio icona) {
    switch (icona) {
        case IconaMessaggio::Informazione:
            return QMessageBox::Information;
        case IconaMessaggio::Avviso:
            return QMessageBox::Warning;
        case IconaMessaggio::Critica:
            return QMessageBox::Critical;
        case IconaMessaggio::Domanda:
            return QMessageBox::Question;
        default:
            return QMessageBox::NoIcon;
    }
}

QMessageBox::StandardButton MostraMessaggio(QWidget* parent, QMessageBox::Icon icona, const QString& titolo,
                                            const QString& testo, QMessageBox::StandardButtons pulsanti,
                                            QMessageBox::StandardButton predefinito) {
    const unsigned tutti = static_cast<unsigned>(pulsanti.toInt());
    if (const auto risposta = RisposteTest::Rispondi(testo, tutti, predefinito))
        return static_cast<QMessageBox::StandardButton>(*risposta);
    QMessageBox box(icona, titolo, testo, pulsanti, parent);
    if (predefinito != QMessageBox::NoButton) box.setDefaultButton(predefinito);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void InstallaPresentatoreMessaggi() {
    ImpostaPresentatoreMessaggi([](IconaMessaggio icona, const QString& titolo, const QString& testo,
                                   unsigned pulsanti, unsigned predefinito) {
        QMessageBox box(IconaFinestra(icona), titolo, testo,
                        QMessageBox::StandardButtons::fromInt(static_cast<int>(pulsanti)));
        if (predefinito != NessunPulsante)
            box.setDefaultButton(static_cast<QMessageBox::StandardButton>(predefinito));
        return static_cast<unsigned>(box.exec());
    });
}
