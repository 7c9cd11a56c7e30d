// What the panel link does to the window as a whole: focus, pointer, boxes,
// the windows it opens and the manager's status tokens. The panels take the rest.
#include "common/ui/message_box.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/ui/info.h"
#include "zub/console/ui/report.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/zub_timer.h"
#include "zub/maps/servizi_mappa.h"
#include "zub/maps/valori_posizionamento.h"

void Form1::FuocoFinestra() {
    activateWindow();
    setFocus();
}

void Form1::PuntatoreNormale() { unsetCursor(); }

void Form1::Messaggio(IconaMessaggio icona, const QString& titolo, const QString& testo) {
    MostraMessaggio(this, IconaFinestra(icona), titolo.isEmpty() ? QStringLiteral("Zub") : titolo, testo);
}

// Going off line: the Report window when the journal is shown and it is open, the Info window when open.
void Form1::ChiudiReportInfo(bool visualizzaLog) {
    if (visualizzaLog && Report_Aperto && report_) report_->close();
    if (Console().Info_Aperto() && finestraInfo_) finestraInfo_->close();
}

// ON LINE leaves placement mode and drops a click placement still armed.
void Form1::AzzeraPosizionamento() {
    ModalitaPosizionamento = false;
    ValoriPosizionamento& p = ServiziMappe().Passaggio().Posizionamento();
    p.AttesaPosizioneZona = false;
    p.AttesaPosizioneOC = false;
}

bool Form1::FinestraNonNormale() const {
    return (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void Form1::AbilitaTmrFlash() { TmrFlash->setEnabled(true); }

void Form1::ImpostaControlloManagerSospeso(bool sospeso) { controlloManagerSospeso_ = sospeso; }

void Form1::StatoManagerOffLine() {
    StatoLinkManager = QStringLiteral("-L0");
    StatoAllarmeManager = QStringLiteral("-A0");
    StatoZoneManager = QStringLiteral("-Z0");
    StatoSettoriManager = QStringLiteral("-S");
    TmrDatiManager->setEnabled(true);
}
