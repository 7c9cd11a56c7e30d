// The editor's load at its first showing and the preparation of its pages.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "zub/editors/numeri_pagina.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"

namespace {
constexpr int kTabPartizioni = 2;
constexpr std::uint8_t kProtocolloX = 1;
}  // namespace

// The load runs before the window first appears, so that the window
// manager maps it whole, already centred, and no nested event loop of the
// load's map presses runs inside its first showing.
void Form2::MostraEditore() {
    if (!caricato_) {
        caricato_ = true;
        adjustSize();
        Form2_Load();
    }
    show();
    raise();
    activateWindow();
}

void Form2::showEvent(QShowEvent* evento) {
    FinestraEditore::showEvent(evento);
    if (caricato_) return;
    caricato_ = true;
    Form2_Load();
}

void Form2::Form2_Load() {
    Imposta_Testi_Punti();
    Carica_Settori();
    zona_->pnconfiguramessaggizone->hide();
    zona_->txtNumLinea->setToolTip(QStringLiteral("1..700"));
    for (QLineEdit* box : {uscita_->txtNumOC, telecamera_->txtNumCAM, puntoAccesso_->txtNumPA})
        box->setToolTip(QStringLiteral("1..250"));
    for (QWidget* w : std::initializer_list<QWidget*>{
             zona_->txtStringaZona, zona_->txtStringaZonaCentrale, zona_->lblStringaZona,
             zona_->lblStringaZonaCentrale, uscita_->txtStringaOC, uscita_->Text4, uscita_->lblStringaOC,
             uscita_->lblStringaOCcentrale, zona_->EventiAudioZona, uscita_->EventiAudioOC,
             zona_->AttivaCamZona, uscita_->AttivaCamOC, zona_->Frame2, uscita_->Frame3, zona_->frmRotazione,
             uscita_->Frame4})
        w->show();
    if (SSTabSettori && SSTabSettori->count() >= 2) {
        SSTabSettori->setTabText(0, Msg(95) + QStringLiteral(" 0-32"));
        SSTabSettori->setTabText(1, Msg(95) + QStringLiteral(" 33-64"));
    }
    Prepara_Form_Punti();

    // Element 1 of each page; "1" in the box then browses to it once more.
    for (PaginaPunti pagina :
         {PaginaPunti::Uscite, PaginaPunti::Telecamere, PaginaPunti::PuntiAccesso, PaginaPunti::Zone}) {
        navigazione_->ImpostaCorrente(pagina, 1);
        Carica(pagina, 1);
        ImpostaTestoNumero(pagina, QStringLiteral("1"));
    }

    const bool icone = contesto_.Sito().MappaCliente.VisualizzaIcone != 0;
    for (QPushButton* b : {cmdPosiziona, cmdPosiziona1, cmdPosizionaCAM, cmdPosizionaPA})
        b->setVisible(!icone);
    for (QWidget* w : {pnIconeZona, pnIconeOC, pnIconeCAM, pnIconePA, static_cast<QWidget*>(chkIconaDoppia)})
        w->setVisible(icone);
    if (SSTabSettori && SSTabSettori->count() > kTabPartizioni)
        SSTabSettori->setTabVisible(kTabPartizioni, contesto_.Sito().MappaCliente.TipoLink != kProtocolloX);
    SSTab1->setCurrentIndex(kTabZone);
    contesto_.ImpostaModalitaPosizionamento(true);
}

void Form2::Prepara_Form_Punti() {
    contesto_.Centra_Form(this);
    const SitoCliente& sito = contesto_.Sito();
    if (sito.MappaCliente.VisualizzaLog == 0) {
        zona_->EventiLogZona->hide();
        uscita_->EventiLogOC->hide();
    }
    if (sito.MappaCliente.AudioAttivo == 0) {
        zona_->EventiAudioZona->hide();
        uscita_->EventiAudioOC->hide();
    }
    if (sito.MappaCliente.VisualizzaIcone == 0)
        for (QWidget* w : {pnIconeZona, pnIconeOC, pnIconeCAM, pnIconePA}) w->hide();
    const ConteggiPunti c = Conteggi(sito);
    SSTab1->setTabEnabled(kTabZone, c.NumZone > 0);
    SSTab1->setTabEnabled(kTabSettori, true);
    SSTab1->setTabEnabled(kTabUscite, c.NumUscite > 0);
    SSTab1->setTabEnabled(kTabTelecamere, c.NumTelecamere > 0);
    SSTab1->setTabEnabled(kTabPuntiAccesso, c.NumPuntiAccesso > 0);
}
