// What the panel link does to the window as a whole: focus, pointer, boxes,
// the windows it opens and the manager's status tokens. The panels take the rest.
#include "common/ui/message_box.h"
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

// The Report and Info windows come with the operator console: none is open yet.
void Form1::ChiudiReportInfo(bool) {}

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
