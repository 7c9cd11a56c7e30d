// The board view: the status grid of every zub that runs under the manager.
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>

#include "common/program_folder.h"
#include "common/testo.h"
#include "common/twip.h"
#include "common/zub_timer.h"
#include "mng_zub/mod_mng_zub.h"
#include "mng_zub/ui/frm_archivio.h"

namespace {

// The grid's mouse releases arrive at its viewport.
class RilascioGriglia : public QObject {
public:
    RilascioGriglia(QObject* parent, std::function<void(Qt::MouseButton)> rilascio)
        : QObject(parent), rilascio_(std::move(rilascio)) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() != QEvent::MouseButtonRelease || inoltro_) return false;
        // The view ends its own press first, as the grid did before its MouseUp event.
        inoltro_ = true;
        QCoreApplication::sendEvent(oggetto, evento);
        inoltro_ = false;
        rilascio_(static_cast<QMouseEvent*>(evento)->button());
        return true;
    }

private:
    std::function<void(Qt::MouseButton)> rilascio_;
    bool inoltro_ = false;
};

void Mostra(std::initializer_list<QWidget*> controlli, bool visibile) {
    for (QWidget* w : controlli) w->setVisible(visibile);
}

}  // namespace

void frmArchivio::CostruisciSinottico() {
    // 100 ms before the first refresh of the run; each refresh sets 2000 ms.
    TimerSinotico = new ZubTimer(QStringLiteral("TimerSinotico"), 100, true, this);
    connect(TimerSinotico, &ZubTimer::timeout, this, &frmArchivio::TimerSinotico_Timer);
    MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    MSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(MSFlexGrid1, &QTableWidget::cellDoubleClicked, this, &frmArchivio::MSFlexGrid1_DblClick);
    MSFlexGrid1->viewport()->installEventFilter(
        new RilascioGriglia(MSFlexGrid1, [this](Qt::MouseButton p) { MSFlexGrid1_MouseUp(p); }));
    connect(CmdSinotico, &QPushButton::clicked, this, &frmArchivio::CmdSinotico_Click);
}

void frmArchivio::CambiaVista(int larghezza) {
    setFixedWidth(larghezza);
    if (const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen())
        move(PosizioneCentrata(schermo->geometry(), frameGeometry().size()));
}

void frmArchivio::CmdSinotico_Click() {
    // The board's width is the whole window's, its frame included, so that it fits a
    // 1024-pixel screen; the archive keeps the width it had at start.
    CambiaVista(PixelDaTwip(15350) - (frameGeometry().width() - width()));
    Mostra({ListaClienti, fr1, fr2, CmdSinotico}, false);
    MSFlexGrid1->setGeometry(PixelDaTwip(QRect(120, 120, 15000, 10575)));
    MSFlexGrid1->show();
    // The interval stays: only the run's first entry waits 100 ms.
    TimerSinotico->setEnabled(true);
}

void frmArchivio::TimerSinotico_Timer() {
    TimerSinotico->setInterval(2000);
    TimerSinotico->setEnabled(false);
    AggiornaSinottico(Sinottico, CartellaProgramma(), Archivio, Testi);
    MostraSinottico();
    // The next refresh comes 2000 ms after this one ended.
    TimerSinotico->setEnabled(true);
}

void frmArchivio::MostraSinottico() {
    MSFlexGrid1->setRowCount(Sinottico.Righe());
    for (int r = 1; r < Sinottico.Righe(); ++r) {
        const RigaSinottico& riga = Sinottico.Riga(r);
        for (int c = 0; c < kColonneSinottico; ++c) {
            QTableWidgetItem* cella = MSFlexGrid1->item(r, c);
            if (cella == nullptr) {
                cella = new QTableWidgetItem;
                cella->setTextAlignment(Qt::AlignCenter);
                MSFlexGrid1->setItem(r, c, cella);
            }
            cella->setText(riga[c].testo);
            cella->setBackground(QColor(riga[c].sfondo.r, riga[c].sfondo.g, riga[c].sfondo.b));
        }
    }
}

void frmArchivio::MSFlexGrid1_DblClick(int riga, int colonna) {
    if (riga == 0 && colonna == 0) {
        MSFlexGrid1->hide();
        CambiaVista(PixelDaTwip(6210));
        Mostra({ListaClienti, fr1, fr2, CmdSinotico}, true);
        TimerSinotico->setEnabled(false);
    } else if (riga >= 1 && colonna == 0) {
        const QTableWidgetItem* account = MSFlexGrid1->item(riga, 1);
        // No message either way: a request still waiting, or one that cannot be written, changes nothing.
        if (account) RichiediPrimoPiano(CartellaProgramma(), TrimBlanks(account->text()));
    }
}

void frmArchivio::MSFlexGrid1_MouseUp(Qt::MouseButton pulsante) {
    if (pulsante != Qt::RightButton) return;
    MSFlexGrid1->setCurrentCell(0, 0, QItemSelectionModel::ClearAndSelect);
}
