// The window's size per customer, the layout of its areas and the map-button panel.
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/message_box.h"
#include "zub/frame/avvio_stato.h"
#include "zub/frame/layout_finestra.h"
#include "zub/frame/layout_info.h"
#include "zub/frame/layout_mappe.h"
#include "zub/frame/layout_risoluzione.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form_helpers.h"
#include "zub/frame/zub_timer.h"

namespace {

void Posiziona(QWidget* w, const QRect& twip) {
    if (w) w->setGeometry(PixelDaTwip(twip));
}

void PosizionaLinea(QFrame* linea, const QLine& twip) {
    if (!linea) return;
    Posiziona(linea, QRect(twip.x1(), twip.y1(), twip.x2() - twip.x1(), kTwipPerPixel));
}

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

QStringList DescrizioniCliente() {
    QStringList descrizioni;
    const Dati_Cliente& m = Cliente().MappaCliente;
    for (int i = 1; i <= kMaxMappe; ++i) descrizioni.append(m.Mappe[i].Descrizione);
    return descrizioni;
}

}  // namespace

void Form1::Imposta_Risoluzione() {
    SSPanel2->setText(QStringLiteral("Zub project  "));
    const QString risoluzione = ClienteStato().RisoluzioneVideo;
    if (RisoluzioneManuale(risoluzione)) {
        Ris_Resize();
    } else if (const auto dimensioni = DimensioniRisoluzione(risoluzione)) {
        ImpostaDimensioniTwips(dimensioni->height(), dimensioni->width());
        Ris_Resize();
    } else {
        ZUB_TRACE(QStringLiteral(" >> Imposta_Risoluzione : risoluzione non supportata ") + risoluzione);
        MostraMessaggio(this, QMessageBox::Critical, QStringLiteral("Zub"),
                        QStringLiteral(" Risoluzione video non supportata"));
        TerminaProgramma();
        return;
    }
    DimensioneMappaMax = CalcolaLayoutFinestra(QSize(LarghezzaTwips(), AltezzaTwips())).DimensioneMappaMax;
}

void Form1::Ris_Resize() {
    Centra_Form(this);
    const LayoutFinestra l = CalcolaLayoutFinestra(QSize(LarghezzaTwips(), AltezzaTwips()));
    Posiziona(SSPanel2, l.SSPanel2);
    Posiziona(SSPanel1, l.SSPanel1);
    Posiziona(SSPanel3, l.SSPanel3);

    SSCommand[0]->setText(QStringLiteral("OnLine"));
    SSCommand[4]->setText(QStringLiteral("OffLine"));
    for (int i : {0, 4}) {
        QFont f = SSCommand[i]->font();
        f.setPointSize(10);
        SSCommand[i]->setFont(f);
    }
    for (int i = 0; i < int(SSCommand.size()); ++i) Posiziona(SSCommand[i], l.SSCommand[i]);

    Posiziona(CMDMappe, l.CMDMappe);
    Posiziona(CMDSettori, l.CMDSettori);
    Posiziona(CMDUscite, l.CMDUscite);
    for (QLabel* pagina : {SSPnMappe, SSPnStatoSettori, SSPnUscite, SSPnInfo, SSPnConfig})
        Posiziona(pagina, l.Pagina);
    SSPnInfo->hide();
    for (int i = 0; i < int(SSCmdConfig.size()); ++i) Posiziona(SSCmdConfig[i], l.SSCmdConfig[i]);

    const LayoutInfo info = CalcolaLayoutInfo(l.Pagina.width());
    Posiziona(lblConnessione, info.lblConnessione);
    Posiziona(lblUtente, info.lblUtente);
    for (int i = 0; i < 5; ++i) {
        Posiziona(lblsettore[i], info.lblsettore[i]);
        Posiziona(lblStrSettore[i], info.lblStrSettore[i]);
    }
    for (int k = 0; k < int(lblrele.size()); ++k) Posiziona(lblrele[k], info.lblrele[k]);
    for (int k = 0; k < int(lblsirene.size()); ++k) Posiziona(lblsirene[k], info.lblsirene[k]);
    for (int i : {0, 2, 3, 4}) PosizionaLinea(Line1[i], info.Line1[i]);

    Posiziona(txtAccount, l.txtAccount);
    Posiziona(cmdSblocco, l.cmdSblocco);
    Posiziona(cmdblocco, l.cmdblocco);
}

void Form1::RidisegnoPanelloMappe(const std::uint8_t& NumMappeUtilizzate, const bool& LeggiDaForm) {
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
        LblDesc_Mappa[k]->setText(e.testo);
        if (e.posto) LblDesc_Mappa[k]->move(PixelDaTwip(e.posto->x()), PixelDaTwip(e.posto->y()));
    }
    for (int k = 0; k < kPulsantiMappa; ++k) cmdMappa[k]->setVisible(p.pulsanti[k].visibile);
    for (int k = 0; k < kEtichetteMappa; ++k) LblDesc_Mappa[k]->setVisible(p.etichette[k].visibile);
}

void Form1::Form1_Resize() {
    if (Zub().ModoManager) {
        if (!bordoFisso_) BordoFisso();
        Timer2->setEnabled(true);
        if (Link().Stato().Dlogin != OKTAR_SET) return;
        if (!ControlloManagerSospeso) {
            TmrFlash->setEnabled(false);
            if (FinestraCambiataDaManager)
                FinestraCambiataDaManager = false;  // the manager's own change
            else
                ControlloManagerSospeso =
                    (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
        }
        if (ControlloManagerSospeso && isMinimized()) ControlloManagerSospeso = false;
        return;
    }
    // Standalone the window keeps its size, except while the configuration panel is open.
    const StatoAvvio& a = Avvio();
    if (isMinimized() || a.CaricamentoInCorso || PannelloConfigAperto) return;
    if (a.DimensioniFinestraAltezza <= 0 || a.DimensioniFinestraLarghezza <= 0) return;
    if (a.DimensioniFinestraAltezza == AltezzaTwips() && a.DimensioniFinestraLarghezza == LarghezzaTwips())
        return;
    ImpostaDimensioniTwips(a.DimensioniFinestraAltezza, a.DimensioniFinestraLarghezza);
}

void Form1::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Form1_Resize();
}

void Form1::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange) Form1_Resize();
}
