// The rows of the maps, the count box, the descriptions and the close.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "common/ui/controlla_range_campo.h"
#include "common/ui/message_box.h"
#include "zub/editors/ui/form2a.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"

void Form2a::NascondiRiga(int k) {
    lblStringaMappa[k]->hide();
    txtStringaMappaN[k]->hide();
    Line8[k]->hide();
    Desc_Mappa[k]->hide();
    SSCmdPosizionaMappa[k]->hide();
    cmdpath[k]->hide();
}

// A row with a picture name offers its Place only after a new browse.
void Form2a::MostraRiga(int k) {
    lblStringaMappa[k]->show();
    txtStringaMappaN[k]->show();
    Line8[k]->show();
    Desc_Mappa[k]->show();
    if (!txtStringaMappaN[k]->text().isEmpty()) {
        txtStringaMappaN[k]->setEnabled(false);
        SSCmdPosizionaMappa[k]->show();
        SSCmdPosizionaMappa[k]->setEnabled(false);
    } else {
        SSCmdPosizionaMappa[k]->hide();
    }
    cmdpath[k]->show();
}

void Form2a::Carica_Mappe() {
    for (int k = 0; k < kRigheMappe; ++k) {
        NascondiRiga(k);
        txtStringaMappaN[k]->setEnabled(false);
        SSCmdPosizionaMappa[k]->setEnabled(false);
    }
    const Dati_Cliente& m = Cliente().MappaCliente;
    txtStringaRis_Video->setText(ClienteStato().RisoluzioneVideo);
    // A count past the window's rows from a customer file shows them all.
    txtNumMappe->setText(QString::number(std::min<int>(m.NumMappe, kRigheMappe)));
    Mostra_Righe_Mappe();
    const int righe = RighePagineMappe(NumeroNelTesto(txtNumMappe->text())).righe;
    for (int k = 0; k < righe; ++k) {
        const Dati_Mappa& voce = m.Mappe[k + 1];
        txtStringaMappaN[k]->setText(voce.NomeFile);
        Desc_Mappa[k]->setText(voce.Descrizione);
        MostraRiga(k);
    }
}

void Form2a::Mostra_Righe_Mappe() {
    for (int p = 0; p < kPagineMappe; ++p) SSTabMappe->setTabVisible(p, false);
    for (int k = 0; k < kRigheMappe; ++k) NascondiRiga(k);
    const RighePagine r = RighePagineMappe(NumeroNelTesto(txtNumMappe->text()));
    for (int p = 0; p < r.pagine; ++p) SSTabMappe->setTabVisible(p, true);
    for (int k = 0; k < r.righe; ++k) MostraRiga(k);
    SSTabMappe->setCurrentIndex(0);
    contesto_->RidisegnoPanelloMappe(static_cast<std::uint8_t>(r.righe), true);
}

// Both protocols: the window, the map table and the main window hold 64 maps.
void Form2a::txtNumMappe_KeyUp() {
    Controlla_Range(txtNumMappe, 1, kRigheMappe);
    Mostra_Righe_Mappe();
}

void Form2a::Desc_Mappa_Change(int Index) {
    if (Index >= 0 && Index < 16) contesto_->DescrizioneMappa(Index, Desc_Mappa[Index]->text());
}

void Form2a::cmdChiudi_Click() {
    if (!cmdChiudi->isEnabled()) return;
    const auto risposta = MostraMessaggio(this, QMessageBox::Question, QStringLiteral("Zub"), Msg(102),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (risposta != QMessageBox::Yes && risposta != QMessageBox::No) return;
    if (risposta == QMessageBox::Yes) Salva_Mappe();
    contesto_->Form2aChiusa(risposta == QMessageBox::Yes);
    Chiudi();
}

void Form2a::Salva_Mappe() {
    Dati_Cliente& m = Cliente().MappaCliente;
    const int n = NumeroNelTesto(LimitaNumeroMappe(txtNumMappe->text()).testo);
    m.NumMappe = static_cast<std::uint8_t>(n);
    for (int k = 0; k < n; ++k) {
        // The name Place copied the picture under.
        m.Mappe[k + 1].NomeFile = NomeImmagine(txtStringaMappaN[k]->text());
        m.Mappe[k + 1].Descrizione = Desc_Mappa[k]->text();
    }
}
