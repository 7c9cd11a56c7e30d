// The archive view: show, new, modify, delete, cancel, save, and the gate.
#include <QApplication>
#include <QKeyEvent>

#include "common/program_folder.h"
#include "common/ui/message_box.h"
#include "mng_zub/avvio_zub.h"
#include "mng_zub/mod_mng_zub.h"
#include "mng_zub/ui/frm_archivio.h"

namespace {

// The hourglass for the length of a handler.
struct Clessidra {
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
};

QString Mostrato(const std::optional<QString>& t) { return t ? *t : QStringLiteral("-"); }

}  // namespace

QString frmArchivio::TestoBox(int i) const {
    return i < 5 ? txtcliente[i]->text() : txtcliente_5->toPlainText();
}

void frmArchivio::ImpostaBox(int i, const QString& testo) {
    if (i < 5)
        txtcliente[i]->setText(testo);
    else
        txtcliente_5->setPlainText(testo);
}

void frmArchivio::ImpostaAnteprimaTasti(bool on) {
    anteprimaTasti_ = on;
    // Where the gate is closed a paste must not change the record either.
    for (QLineEdit* box : txtcliente) box->setReadOnly(on);
    txtcliente_5->setReadOnly(on);
}

void frmArchivio::AggiungiVoce(const QString& codice, const QString& nome) {
    auto* voce = new QListWidgetItem(codice + QStringLiteral(" - ") + nome);
    // The item keeps its code whole: a hand-made record may have a shorter one.
    voce->setData(Qt::UserRole, codice);
    ListaClienti->addItem(voce);
}

void frmArchivio::SvuotaRecord() {
    for (int i = 0; i < 6; ++i) ImpostaBox(i, QString());
}

void frmArchivio::MostraRecord(const RecordCliente& r) {
    const std::optional<QString>* colonne[] = {&r.Codice, &r.Indirizzo, &r.Citta, &r.Telefono, &r.Note};
    ImpostaBox(0, Mostrato(r.Codice));
    ImpostaBox(1, Mostrato(r.Nome));
    for (int i = 2; i < 6; ++i) ImpostaBox(i, Mostrato(*colonne[i - 1]));
    AttivaRotazione->setChecked(r.Rotazione.value_or(0) == 1);
}

void frmArchivio::ListaClienti_Click() {
    Clessidra clessidra;
    QListWidgetItem* voce = ListaClienti->currentItem();
    if (voce == nullptr || !voce->isSelected()) return;
    const auto record = Archivio.Cerca(voce->data(Qt::UserRole).toString());
    if (record) {
        MostraRecord(*record);
    } else {
        // The record behind the item is gone: nothing to show, nothing to start.
        SvuotaRecord();
        AttivaRotazione->setChecked(false);
    }
    txtcliente[0]->setEnabled(false);
    AttivaRotazione->setEnabled(false);
    btnNuovo->setEnabled(true);
    btnElimina->setEnabled(true);
    btnModifica->setEnabled(true);
    btnZub->setEnabled(record.has_value());
    btnAnnulla->setEnabled(false);
    btnsalva->setEnabled(false);
    NuovoCliente = false;
    ClienteSalvato = true;
    ImpostaAnteprimaTasti(true);
}

void frmArchivio::btnNuovo_Click() {
    SvuotaRecord();
    AttivaRotazione->setChecked(false);
    ImpostaAnteprimaTasti(false);
    ListaClienti->clearSelection();
    ListaClienti->setCurrentItem(nullptr);
    txtcliente[0]->setEnabled(true);
    txtcliente[0]->setFocus();
    btnModifica->setEnabled(false);
    btnElimina->setEnabled(false);
    btnAnnulla->setEnabled(true);
    btnsalva->setEnabled(true);
    ListaClienti->setEnabled(false);
    btnZub->setEnabled(false);
    AttivaRotazione->setEnabled(true);
    NuovoCliente = true;
    ClienteSalvato = true;
}

void frmArchivio::btnModifica_Click() {
    ImpostaAnteprimaTasti(false);
    txtcliente[1]->setFocus();
    btnModifica->setEnabled(false);
    btnNuovo->setEnabled(false);
    btnElimina->setEnabled(false);
    btnAnnulla->setEnabled(true);
    btnsalva->setEnabled(true);
    btnZub->setEnabled(false);
    AttivaRotazione->setEnabled(true);
    ListaClienti->setEnabled(false);
    NuovoCliente = false;
    ClienteSalvato = false;
}

void frmArchivio::SelezionaPrimo() {
    if (ListaClienti->count() == 0) return;
    ListaClienti->setCurrentRow(0);
    ListaClienti->item(0)->setSelected(true);
    ListaClienti_Click();
}

void frmArchivio::ErroreArchivio(int messaggio, const QString& errore) {
    MostraMessaggio(this, QMessageBox::Critical, Testi[12], Testi[messaggio] + QStringLiteral("\n") + errore);
}

void frmArchivio::btnElimina_Click() {
    if (MostraMessaggio(this, QMessageBox::Question, Testi[12], Testi[13],
                        QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    Clessidra clessidra;
    const EsitoArchivio esito = Archivio.Elimina(txtcliente[0]->text());
    if (esito.stato == EsitoArchivio::Stato::Errore) {
        // The customer is still in the archive, so its item stays.
        ErroreArchivio(112, esito.errore);
    } else if (QListWidgetItem* voce = ListaClienti->currentItem()) {
        delete voce;
    }
    SelezionaPrimo();
}

void frmArchivio::btnAnnulla_Click() {
    if (NuovoCliente) {
        ListaClienti->setEnabled(true);
        ListaClienti->clearSelection();
        ListaClienti->setCurrentItem(nullptr);
        ImpostaAnteprimaTasti(true);
        btnElimina->setEnabled(true);
        btnModifica->setEnabled(true);
        btnNuovo->setEnabled(true);
        btnAnnulla->setEnabled(false);
        btnsalva->setEnabled(false);
        return;
    }
    ImpostaAnteprimaTasti(true);
    ListaClienti_Click();
    ListaClienti->setEnabled(true);
    AttivaRotazione->setEnabled(false);
    ClienteSalvato = true;
}

bool frmArchivio::btnsalva_Click() {
    Clessidra clessidra;
    for (int i = 0; i < 5; ++i) {
        if (TestoBox(i).isEmpty()) {
            MostraMessaggio(this, QMessageBox::Information, Testi[12], Testi[16]);
            txtcliente[i]->setFocus();
            return false;
        }
        if (txtcliente[0]->text().size() < 6) txtcliente[0]->setText(Riempi_Zeri(txtcliente[0]->text(), 6));
    }
    RecordCliente r;
    r.Codice = txtcliente[0]->text();
    r.Nome = TestoBox(1);
    r.Indirizzo = TestoBox(2);
    r.Citta = TestoBox(3);
    r.Telefono = TestoBox(4);
    r.Note = TestoBox(5);
    r.Rotazione = AttivaRotazione->isChecked() ? 1 : 0;
    const EsitoArchivio esito = NuovoCliente ? Archivio.Aggiungi(r) : Archivio.Modifica(r);
    if (esito.stato == EsitoArchivio::Stato::Duplicato) {
        MostraMessaggio(this, QMessageBox::Warning, Testi[12], Testi[15]);
        txtcliente[0]->setFocus();
        return false;
    }
    if (!esito.ok()) {
        // The view keeps its mode and the typed values, so the operator can retry or cancel.
        ErroreArchivio(111, esito.stato == EsitoArchivio::Stato::NonTrovato ? QString() : esito.errore);
        return false;
    }
    if (NuovoCliente) {
        ListaClienti->setEnabled(true);
        AggiungiVoce(*r.Codice, *r.Nome);
        for (int i = 0; i < ListaClienti->count(); ++i) {
            if (ListaClienti->item(i)->data(Qt::UserRole).toString() == *r.Codice) {
                ListaClienti->setCurrentRow(i);
                ListaClienti->item(i)->setSelected(true);
                break;
            }
        }
    } else {
        const int riga = ListaClienti->currentRow();
        delete ListaClienti->takeItem(riga);
        AggiungiVoce(*r.Codice, *r.Nome);
        ListaClienti->setCurrentRow(riga);
        if (QListWidgetItem* voce = ListaClienti->item(riga)) voce->setSelected(true);
    }
    ListaClienti_Click();
    AttivaRotazione->setEnabled(false);
    ImpostaAnteprimaTasti(true);
    ListaClienti->setEnabled(true);
    ClienteSalvato = true;
    return true;
}

void frmArchivio::Settaggi_Per_Database_Vuoto() {
    ImpostaAnteprimaTasti(false);
    ListaClienti->clearSelection();
    ListaClienti->setCurrentItem(nullptr);
    txtcliente[0]->setEnabled(true);
    SvuotaRecord();
    btnModifica->setEnabled(false);
    btnAnnulla->setEnabled(false);
    btnNuovo->setEnabled(false);
    btnElimina->setEnabled(false);
    btnsalva->setEnabled(true);
    ListaClienti->setEnabled(false);
    btnZub->setEnabled(false);
    NuovoCliente = true;
    ClienteSalvato = true;
}

void frmArchivio::btnZub_Click() {
    Clessidra clessidra;
    const QString cartella = CartellaProgramma();
    const int messaggio = ControllaAvvioZub(cartella, txtcliente[0]->text(), Password->text());
    if (messaggio != 0) {
        MostraMessaggio(this, QMessageBox::Warning, QCoreApplication::applicationName(), Testi[messaggio]);
    } else {
        // A zub that cannot start is not reported: the operator sees no window come up.
        AvviaZub(cartella, ArgomentiZub(Password->text(), txtcliente[0]->text(), Stato.CodiceLingua,
                                        Stato.DebugAttivo));
    }
    Password->clear();
}

bool frmArchivio::eventFilter(QObject* oggetto, QEvent* evento) {
    const bool cassetta = oggetto == Password || oggetto == txtTempoRotazione;
    switch (evento->type()) {
        case QEvent::FocusIn:
            if (cassetta) TastieraAbilitata = true;
            // The period is clamped on entering and leaving, never while it is typed.
            if (oggetto == txtTempoRotazione) LimitaTempoRotazione();
            break;
        case QEvent::FocusOut:
            if (cassetta) TastieraAbilitata = false;
            if (oggetto == txtTempoRotazione) LimitaTempoRotazione();
            break;
        case QEvent::KeyRelease:
            if (cassetta) TastieraAbilitata = true;
            break;
        case QEvent::KeyPress: {
            if (anteprimaTasti_ && !TastieraAbilitata) {
                Beep();
                return true;
            }
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            if (cassetta && !tasto->text().isEmpty() && tasto->key() != Qt::Key_Backspace &&
                tasto->key() != Qt::Key_Tab && tasto->key() != Qt::Key_Backtab &&
                Solo_Numeri(tasto->text().front().unicode()) == 0) {
                Beep();
                return true;
            }
            break;
        }
        default:
            break;
    }
    return QWidget::eventFilter(oggetto, evento);
}
