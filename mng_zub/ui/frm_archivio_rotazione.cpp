// The window rotation: the button, the timer and the period box.
#include <QCoreApplication>
#include <QRegularExpressionValidator>

#include "common/controlla_range.h"
#include "common/program_folder.h"
#include "common/ui/message_box.h"
#include "common/zub_timer.h"
#include "mng_zub/ui/frm_archivio.h"

namespace {

void ColoreRotazione(QPushButton* pulsante, const QColor& colore) {
    QPalette p = pulsante->palette();
    p.setColor(QPalette::Button, colore);
    pulsante->setPalette(p);
}

}  // namespace

void frmArchivio::CostruisciRotazione() {
    tmrRotazione = new ZubTimer(QStringLiteral("tmrRotazione"), 1000, false, this);
    // The box shows MG_ZUB.ini's line unchanged, however long; typing and pasting stay within three digits.
    txtTempoRotazione->setMaxLength(32767);
    txtTempoRotazione->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,3}")), txtTempoRotazione));
    connect(btnRotazione, &QPushButton::clicked, this, &frmArchivio::btnRotazione_Click);
    connect(tmrRotazione, &ZubTimer::timeout, this, &frmArchivio::tmrRotazione_Timer);
}

void frmArchivio::MessaggioFileRotazione(EsitoFileRotazione esito) {
    if (esito == EsitoFileRotazione::FileMancante)
        MostraMessaggio(this, QMessageBox::Warning, QCoreApplication::applicationName(), Testi[36]);
}

void frmArchivio::btnRotazione_Click() {
    const QString cartella = CartellaProgramma();
    if (Rotazione.RotazioneAttiva) {
        txtTempoRotazione->setEnabled(true);
        Rotazione.RotazioneAttiva = false;
        MessaggioFileRotazione(EliminaRotazione(cartella));
        ColoreRotazione(btnRotazione, QColor(128, 128, 128));
        tmrRotazione->setEnabled(false);
        return;
    }
    // The text as it stood when the start was asked for, before the box can lose its focus.
    const QString testo = txtTempoRotazione->text();
    txtTempoRotazione->setEnabled(false);
    ScriviMgZubIni(cartella, testo);
    const QStringList rotanti = Archivio.Rotanti();
    if (rotanti.size() < 2) {
        txtTempoRotazione->setEnabled(true);
        return;
    }
    Rotazione.ElencoRotazione = ElencoDaRotanti(rotanti);
    MessaggioFileRotazione(PubblicaRotazione(cartella, Rotazione.ElencoRotazione));
    Rotazione.RotazioneAttiva = true;
    ColoreRotazione(btnRotazione, QColor(255, 0, 0));
    Rotazione.TempoRotazione = LeggiTempoRotazione16(testo);
    tmrRotazione->setInterval(1000);
    tmrRotazione->setEnabled(true);
}

void frmArchivio::tmrRotazione_Timer() {
    if (!TickRotazione(Rotazione.ContatoreRotazione, Rotazione.TempoRotazione)) return;
    tmrRotazione->setEnabled(false);
    Avanza_Rotazione();
    tmrRotazione->setEnabled(true);
}

void frmArchivio::Avanza_Rotazione() {
    AvanzaElenco(Rotazione.ElencoRotazione);
    PubblicaRotazione(CartellaProgramma(), Rotazione.ElencoRotazione);
}

void frmArchivio::LimitaTempoRotazione() {
    // The window's own beep, as every other beep of the window.
    const EsitoRange esito = ControllaRangeTesto(txtTempoRotazione->text(), 5, 300);
    txtTempoRotazione->setText(esito.testo);
    if (!esito.inRange) Beep();
}
