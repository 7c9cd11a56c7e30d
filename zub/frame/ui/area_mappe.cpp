#include "area_mappe.h"

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "zub/frame/layout_finestra.h"
#include "zub/frame/layout_mappe.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/messaggi_finestra.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/figura_mappa.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/ui/immagini.h"
#include "zub/frame/ui/pagina_settori.h"
#include "zub/frame/ui/pagina_uscite.h"
#include "zub/maps/immagine_mappa.h"

namespace {

// The map manager's description boxes, while it edits the maps.
QStringList DescrizioniMapManager() {
    QStringList descrizioni;
    QWidget* form2a = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == u"Form2a") form2a = w;
    for (int k = 0; k < kPulsantiMappa; ++k) {
        QObject* box = form2a ? form2a->findChild<QObject*>(QStringLiteral("Desc_Mappa_%1").arg(k)) : nullptr;
        descrizioni.append(box ? box->property("text").toString() : QString());
    }
    return descrizioni;
}

// A place or size in twips from a customer file as pixels, as it stands
// however odd, only kept within what a window can take.
int PixelDaTwipLimitato(double twip) {
    if (!std::isfinite(twip)) return 0;
    const double pixel = std::clamp(twip / kTwipPerPixel, -double(QWIDGETSIZE_MAX), double(QWIDGETSIZE_MAX));
    return static_cast<int>(std::lround(pixel));
}

QStringList DescrizioniCliente() {
    QStringList descrizioni;
    const Dati_Cliente& m = Cliente().MappaCliente;
    for (int i = 1; i <= kMaxMappe; ++i) descrizioni.append(m.Mappe[i].Descrizione);
    return descrizioni;
}

}  // namespace

AreaMappe::AreaMappe(QWidget* colonna, QWidget* finestra) : QObject(finestra) {
    CMDMappe = Crea<QPushButton>(colonna, QStringLiteral("CMDMappe"));
    CMDSettori = Crea<QPushButton>(colonna, QStringLiteral("CMDSettori"));
    CMDUscite = Crea<QPushButton>(colonna, QStringLiteral("CMDUscite"));
    CMDUscite->hide();
    ImpostaFigura(CMDMappe, QStringLiteral("mappe"));
    ImpostaFigura(CMDSettori, QStringLiteral("settori"));
    ImpostaFigura(CMDUscite, QStringLiteral("uscite"));
    connect(CMDMappe, &QPushButton::clicked, this, &AreaMappe::CMDMappe_Premuto);
    connect(CMDSettori, &QPushButton::clicked, this, &AreaMappe::CMDSettori_Premuto);
    connect(CMDUscite, &QPushButton::clicked, this, &AreaMappe::CMDUscite_Premuto);

    SSPnMappe = CreaPannello(colonna, QStringLiteral("SSPnMappe"));
    SSPnStatoSettori = CreaPannello(colonna, QStringLiteral("SSPnStatoSettori"));
    SSPnUscite = CreaPannello(colonna, QStringLiteral("SSPnUscite"));
    for (int k = 0; k < int(cmdMappa.size()); ++k) {
        cmdMappa[k] = Crea<QPushButton>(SSPnMappe, Nome("cmdMappa", k));
        cmdMappa[k]->setText(QString::number(k + 1));
        Posiziona(cmdMappa[k], QRect(60, 60 + 480 * k, 360, 450));
        cmdMappa[k]->hide();
        connect(cmdMappa[k], &QPushButton::clicked, this, [this, k] { emit cmdMappa_Premuto(k); });
    }
    for (int k = 0; k < int(LblDesc_Mappa.size()); ++k) {
        LblDesc_Mappa[k] = Crea<QLabel>(SSPnMappe, Nome("LblDesc_Mappa", k));
        Posiziona(LblDesc_Mappa[k], QRect(480, 60 + 480 * k, 1215, 435));
        LblDesc_Mappa[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        LblDesc_Mappa[k]->hide();
    }

    // The relays page: the info panel at its top, the items and the system boxes below it.
    SSPnInfoA = CreaPannello(SSPnUscite, QStringLiteral("SSPnInfoA"));
    Posiziona(SSPnInfoA, QRect(60, 60, 450, 450));
    SSPnInfoA->installEventFilter(this);
    uscite_ = new PaginaUscite(SSPnUscite);
    settori_ = new PaginaSettori(SSPnStatoSettori);

    for (int i = 1; i < int(Mappa.size()); ++i) {
        Mappa[i] = Crea<FiguraMappa>(finestra, Nome("Mappa", i));
        Mappa[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Mappa[i]->hide();
        FiguraMappa* f = Mappa[i];
        connect(f, &FiguraMappa::MouseDown, this,
                [this, i](int b, float x, float y) { emit Mappa_MouseDown(i, b, x, y); });
        connect(f, &FiguraMappa::MouseUp, this,
                [this, i](int b, float x, float y, QPoint c) { emit Mappa_MouseUp(i, b, x, y, c); });
        connect(f, &FiguraMappa::DragOver, this, [this, i] { emit Mappa_DragOver(i); });
        connect(f, &FiguraMappa::DragDrop, this,
                [this, i](const QMimeData* d, float x, float y) { emit Mappa_DragDrop(i, d, x, y); });
    }
}

void AreaMappe::PuntatoreMappaNormale(int n) {
    if (n >= 1 && n < int(Mappa.size())) Mappa[std::size_t(n)]->unsetCursor();
}

void AreaMappe::Imposta_Testi() {
    uscite_->Imposta_Testi();
    CMDMappe->setToolTip(Msg(kMsgSuggerimentoMappe));
    CMDSettori->setToolTip(Msg(kMsgSuggerimentoSettori));
    CMDUscite->setToolTip(Msg(kMsgSuggerimentoUscite));
}

void AreaMappe::Disponi(const LayoutFinestra& l) {
    Posiziona(CMDMappe, l.CMDMappe);
    Posiziona(CMDSettori, l.CMDSettori);
    Posiziona(CMDUscite, l.CMDUscite);
    for (QPushButton* tab : {CMDMappe, CMDSettori, CMDUscite}) AdattaFigura(tab);
    for (QLabel* pagina : {SSPnMappe, SSPnStatoSettori, SSPnUscite}) Posiziona(pagina, l.Pagina);
}

void AreaMappe::SchedaMappeAttiva() {
    ImpostaColoreSfondo(CMDMappe, ColoreVB(kColoreTabAttivo));
    ColoreFacciaPulsante(CMDSettori);
    ColoreFacciaPulsante(CMDUscite);
    MostraPaginaMappe();
    NascondiAltrePagine();
}

void AreaMappe::ColoreSchedaMappe() { ImpostaColoreSfondo(CMDMappe, ColoreVB(kColoreTabAttivo)); }

void AreaMappe::SchedaSettoriAttiva(bool paginaSettori) {
    ImpostaColoreSfondo(CMDSettori, ColoreVB(kColoreTabAttivo));
    ColoreFacciaPulsante(CMDMappe);
    ColoreFacciaPulsante(CMDUscite);
    SSPnMappe->hide();
    SSPnUscite->hide();
    SSPnStatoSettori->setVisible(paginaSettori);
}

void AreaMappe::SchedaUsciteAttiva(int numRele) {
    ImpostaColoreSfondo(CMDUscite, ColoreVB(kColoreTabAttivo));
    ColoreFacciaPulsante(CMDMappe);
    ColoreFacciaPulsante(CMDSettori);
    uscite_->MostraVoci(numRele);
    SSPnUscite->show();
    SSPnMappe->hide();
    SSPnStatoSettori->hide();
}

void AreaMappe::MostraPaginaMappe() { SSPnMappe->show(); }

void AreaMappe::NascondiAltrePagine() {
    SSPnStatoSettori->hide();
    SSPnUscite->hide();
}

void AreaMappe::NascondiPagine() {
    for (QLabel* pagina : {SSPnMappe, SSPnStatoSettori, SSPnUscite}) pagina->hide();
}

void AreaMappe::AbilitaSchede(bool abilitate) {
    for (QPushButton* tab : {CMDMappe, CMDSettori, CMDUscite}) tab->setEnabled(abilitate);
}

void AreaMappe::MostraSchedaUscite() { CMDUscite->show(); }

void AreaMappe::PremiCMDMappe() { CMDMappe->click(); }

void AreaMappe::PremiCmdMappa(int k) {
    if (k >= 0 && k < int(cmdMappa.size())) cmdMappa[std::size_t(k)]->click();
}

void AreaMappe::ColoreSfondoMappe(const QColor& colore) {
    for (int i = 1; i < int(Mappa.size()); ++i) ImpostaColoreSfondo(Mappa[i], colore);
}

void AreaMappe::RidisegnoPanelloMappe(const std::uint8_t& NumMappeUtilizzate, const bool& LeggiDaForm) {
    const PannelloMappe p = CalcolaPannelloMappe(
        NumMappeUtilizzate, LeggiDaForm ? DescrizioniMapManager() : DescrizioniCliente());
    for (int k = 0; k < kPulsantiMappa; ++k) {
        const auto& b = p.pulsanti[k];
        cmdMappa[k]->hide();
        cmdMappa[k]->setText(b.testo);
        if (b.posto) cmdMappa[k]->move(PixelDaTwip(b.posto->x()), PixelDaTwip(b.posto->y()));
        if (b.tooltip) cmdMappa[k]->setToolTip(*b.tooltip);
    }
    for (int k = 0; k < kEtichetteMappa; ++k) {
        const auto& e = p.etichette[k];
        LblDesc_Mappa[k]->hide();
        ImpostaDescrizione(LblDesc_Mappa[k], e.testo);
        if (e.posto) LblDesc_Mappa[k]->move(PixelDaTwip(e.posto->x()), PixelDaTwip(e.posto->y()));
    }
    for (int k = 0; k < kPulsantiMappa; ++k) cmdMappa[k]->setVisible(p.pulsanti[k].visibile);
    for (int k = 0; k < kEtichetteMappa; ++k) LblDesc_Mappa[k]->setVisible(p.etichette[k].visibile);
}

void AreaMappe::VisibileCmdMappa(int k, bool visibile) {
    if (k >= 0 && k < int(cmdMappa.size())) cmdMappa[k]->setVisible(visibile);
}

// Every switch of the map sets all the buttons: only a change costs a repaint.
void AreaMappe::ColoreTestoCmdMappa(int k, const QColor& colore) {
    if (k < 0 || k >= int(cmdMappa.size())) return;
    if (ColoreTesto(cmdMappa[k]) != colore) ImpostaColoreTesto(cmdMappa[k], colore);
}

void AreaMappe::VisibileLblDescMappa(int k, bool visibile) {
    if (k >= 0 && k < int(LblDesc_Mappa.size())) LblDesc_Mappa[k]->setVisible(visibile);
}

void AreaMappe::TestoLblDescMappa(int k, const QString& testo) {
    if (k >= 0 && k < int(LblDesc_Mappa.size())) ImpostaDescrizione(LblDesc_Mappa[k], testo);
}

bool AreaMappe::CaricaImmagineMappa(int i, const QString& percorsoFile) {
    if (i < 1 || i >= int(Mappa.size())) return false;
    const ImmagineMappa letta = LeggiImmagineMappa(percorsoFile);
    if (!letta.ok()) {
        Mappa[i]->clear();
        return false;
    }
    ImpostaImmagineMappa(i, letta.immagine);
    return true;
}

void AreaMappe::ImpostaImmagineMappa(int i, const QImage& immagine) {
    if (i >= 1 && i < int(Mappa.size())) Mappa[i]->setPixmap(QPixmap::fromImage(immagine));
}

void AreaMappe::VisibileMappa(int n, bool visibile) {
    if (n >= 1 && n < int(Mappa.size())) Mappa[n]->setVisible(visibile);
}

void AreaMappe::PosizionaMappa(int n, double left, double top, int larghezza, int altezza) {
    if (n < 1 || n >= int(Mappa.size())) return;
    Mappa[n]->setGeometry(PixelDaTwipLimitato(left), PixelDaTwipLimitato(top),
                          std::max(0, PixelDaTwipLimitato(larghezza)),
                          std::max(0, PixelDaTwipLimitato(altezza)));
}

void AreaMappe::PulisciSegni(int n) {
    if (n >= 1 && n < int(Mappa.size())) Mappa[n]->PulisciSegni();
}

void AreaMappe::RidisegnaMappa(int n) {
    if (n >= 1 && n < int(Mappa.size())) Mappa[n]->repaint();
}

QImage* AreaMappe::StratoSegni(int n) {
    if (n < 1 || n >= int(Mappa.size())) return nullptr;
    return &Mappa[n]->Segni();
}

void AreaMappe::SegniCambiati(int n) {
    if (n >= 1 && n < int(Mappa.size())) Mappa[n]->update();
}

void AreaMappe::AggiungiList1(const QString& riga) {
    if (destinoList1_) destinoList1_(riga);
}

void AreaMappe::Aggiorna_Report() {
    if (aggiornaReport_) aggiornaReport_();
}

void AreaMappe::AbilitaSSPnInfoA(bool abilitato) { SSPnInfoA->setEnabled(abilitato); }

void AreaMappe::AttenzioneSSPnInfoA(bool attenzione) {
    if (attenzione)
        CambiaColoreSfondo(SSPnInfoA, QColor(192, 0, 0));
    else
        ColoreFacciaPulsante(SSPnInfoA);
}

bool AreaMappe::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto != SSPnInfoA || evento->type() != QEvent::MouseButtonPress || !SSPnInfoA->isEnabled())
        return QObject::eventFilter(oggetto, evento);
    const Qt::MouseButton tasto = static_cast<QMouseEvent*>(evento)->button();
    if (tasto == Qt::RightButton && ColoreSfondo(SSPnInfoA) == QColor(192, 0, 0)) {
        emit SSPnInfoA_PremutoDestro();
        return true;
    }
    if (tasto == Qt::LeftButton) {
        emit SSPnInfoA_Premuto();
        return true;
    }
    return QObject::eventFilter(oggetto, evento);
}

void AreaMappe::SfondoRossoSSCommand5() {
    if (auto* f = qobject_cast<QWidget*>(parent()))
        ImpostaColoreSfondo(f->findChild<QWidget*>(QStringLiteral("SSCommand_5")), QColor(255, 0, 0));
}
