#include "zub/editors/ui/form2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/ui/controlli_finestra.h"
#include "common/ui/segnale_acustico.h"
#include "zub/editors/numeri_pagina.h"
#include "zub/editors/pagina_punto_accesso.h"
#include "zub/editors/pagina_telecamera.h"
#include "zub/editors/pagina_uscita.h"
#include "zub/editors/pagina_zona.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/gruppo_opzioni.h"

Form2::Form2(ContestoForm2& contesto, QWidget* proprietario)
    : FinestraEditore(QStringLiteral("Form2"), proprietario),
      contesto_(contesto),
      zona_(std::make_unique<ControlliZona>()),
      uscita_(std::make_unique<ControlliUscita>()),
      telecamera_(std::make_unique<ControlliTelecamera>()),
      puntoAccesso_(std::make_unique<ControlliPuntoAccesso>()) {
    navigazione_ = std::make_unique<NavigazionePunti>(contesto_.Sito(), contesto_.Posizionamento(), *this);
    CostruisciPagine();
    CostruisciSettori();
    CollegaRegole();
    CollegaControlliElemento();
    CostruisciPosizionamento();
    connect(cmdChiudi, &QPushButton::clicked, this, &QWidget::close);
    contesto_.InstallaForm2(this, this);
}

Form2::~Form2() = default;

ValoriPosizionamento& Form2::Valori() { return contesto_.Posizionamento(); }

void Form2::CostruisciPagine() {
    auto* v = new QVBoxLayout(this);
    SSTab1 = Crea<QTabWidget>(this, QStringLiteral("SSTab1"));
    paginaSettori = new QWidget;
    paginaSettori->setObjectName(QStringLiteral("SSTab1_1"));
    SSTab1->addTab(CostruisciPaginaZone(), QString());
    SSTab1->addTab(paginaSettori, QString());
    SSTab1->addTab(CostruisciPaginaUscite(), QString());
    SSTab1->addTab(CostruisciPaginaTelecamere(), QString());
    SSTab1->addTab(CostruisciPaginaPuntiAccesso(), QString());
    v->addWidget(SSTab1);
    cmdChiudi = Crea<QPushButton>(this, QStringLiteral("cmdChiudi"));
    v->addWidget(cmdChiudi, 0, Qt::AlignRight);
}

QLineEdit* Form2::BoxNumero(PaginaPunti pagina) const {
    switch (pagina) {
        case PaginaPunti::Zone:
            return zona_->txtNumLinea;
        case PaginaPunti::Uscite:
            return uscita_->txtNumOC;
        case PaginaPunti::Telecamere:
            return telecamera_->txtNumCAM;
        case PaginaPunti::PuntiAccesso:
            break;
    }
    return puntoAccesso_->txtNumPA;
}

QLineEdit* Form2::BoxMappa(PaginaPunti pagina) const {
    switch (pagina) {
        case PaginaPunti::Zone:
            return txtNumMappa;
        case PaginaPunti::Uscite:
            return txtNumMappa1;
        case PaginaPunti::Telecamere:
            return txtNumMappaCAM;
        case PaginaPunti::PuntiAccesso:
            break;
    }
    return txtNumMappaPA;
}

QString Form2::TestoNumero(PaginaPunti pagina) const { return BoxNumero(pagina)->text(); }
void Form2::ImpostaTestoNumero(PaginaPunti pagina, const QString& testo) {
    BoxNumero(pagina)->setText(testo);
}
QString Form2::TestoMappa(PaginaPunti pagina) const { return BoxMappa(pagina)->text(); }
void Form2::ImpostaTestoMappa(PaginaPunti pagina, const QString& testo) { BoxMappa(pagina)->setText(testo); }
void Form2::PremiMappa(int indice) { contesto_.PremiMappa(indice); }
void Form2::Beep() { ::Beep(); }

QString Form2::txtConfigNum(int indice) const {
    const ConteggiPunti c = Conteggi(contesto_.Sito());
    const int conteggi[] = {c.NumZone, c.NumUscite, c.NumTelecamere, c.NumPuntiAccesso};
    return indice >= 0 && indice < 4 ? ::TestoNumero(conteggi[indice]) : QString();
}
QString Form2::txtNumLinea() const { return zona_->txtNumLinea->text(); }
QString Form2::txtNumOC() const { return uscita_->txtNumOC->text(); }
QString Form2::txtNumCAM() const { return telecamera_->txtNumCAM->text(); }
QString Form2::txtNumPA() const { return puntoAccesso_->txtNumPA->text(); }
QString Form2::txtZonaAssociata() const { return zona_->txtZonaAssociata->text(); }
QString Form2::txtOCAssociato() const { return uscita_->txtOCAssociato->text(); }
QString Form2::txtNumPartAssociata() const { return puntoAccesso_->txtNumPartAssociata->text(); }

void Form2::MostraForm2() { MostraEditore(); }
void Form2::NascondiForm2() { hide(); }
