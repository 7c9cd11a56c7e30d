// The Report and Info tool windows of the main window.
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/ui/info.h"
#include "zub/console/ui/report.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/riga_console.h"

namespace {
void InPrimoPiano(QWidget* w) {
    w->showNormal();
    w->raise();
    w->activateWindow();
}
}  // namespace

void Form1::MostraReport() {
    if (ReportCaricato()) {
        InPrimoPiano(report_);
        return;
    }
    report_ = new Report(Console(), *this, this);
    report_->Form_Load();
}

bool Form1::ReportCaricato() const { return report_ && report_->Caricata(); }

void Form1::MostraInfo() {
    if (finestraInfo_ && finestraInfo_->Caricata()) {
        InPrimoPiano(finestraInfo_);
        return;
    }
    finestraInfo_ = new Info(Console(), *this, this);
    finestraInfo_->Form_Load();
}

void Form1::AbilitaSSCommand3(bool abilitato) { barra_->AbilitaSSCommand(3, abilitato); }

void Form1::AbilitaSSPnInfoA(bool abilitato) { mappe_->AbilitaSSPnInfoA(abilitato); }

int Form1::DestraColonna() const { return TwipDaPixel(barra_->x() + barra_->width()); }

int Form1::SopraConsole() const { return TwipDaPixel(console_->y()); }
