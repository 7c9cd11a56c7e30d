// The window's size per customer and the layout of its panels.
#include <QEvent>

#include "common/ui/message_box.h"
#include "zub/frame/avvio_stato.h"
#include "zub/frame/layout_finestra.h"
#include "zub/frame/layout_risoluzione.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form_helpers.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/pannello_configurazione.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/ui/riga_messaggi.h"
#include "zub/frame/zub_timer.h"

void Form1::Imposta_Risoluzione() {
    messaggi_->setText(QStringLiteral("Zub project  "));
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
    CentraFinestra();
    const LayoutFinestra l = CalcolaLayoutFinestra(QSize(LarghezzaTwips(), AltezzaTwips()));
    Posiziona(messaggi_, l.SSPanel2);
    Posiziona(barra_, l.SSPanel1);
    Posiziona(console_, l.SSPanel3);
    barra_->Disponi(l);
    mappe_->Disponi(l);
    Posiziona(info_, l.Pagina);
    Posiziona(config_, l.Pagina);
    info_->hide();
    config_->Disponi(l);
    info_->Disponi(l.Pagina.width());
    console_->Disponi(l);
}

void Form1::RidisegnoPanelloMappe(const std::uint8_t& NumMappeUtilizzate, const bool& LeggiDaForm) {
    mappe_->RidisegnoPanelloMappe(NumMappeUtilizzate, LeggiDaForm);
}

void Form1::Form1_Resize() {
    if (Zub().ModoManager) {
        if (!bordoFisso_) BordoFisso();
        Timer2->setEnabled(true);
        if (Link().Stato().Dlogin != OKTAR_SET) return;
        if (!controlloManagerSospeso_) {
            TmrFlash->setEnabled(false);
            if (FinestraCambiataDaManager)
                FinestraCambiataDaManager = false;  // the manager's own change
            else
                controlloManagerSospeso_ =
                    (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
        }
        if (controlloManagerSospeso_ && isMinimized()) controlloManagerSospeso_ = false;
        return;
    }
    // Standalone the window keeps its size, except while the configuration panel is open.
    const StatoAvvio& a = Avvio();
    if (isMinimized() || a.CaricamentoInCorso || PannelloConfigAperto()) return;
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
