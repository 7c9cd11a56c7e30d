// What the panel link does to the main window: the command bar, the message
// line with its pictures and tmrVisMes, the console row, boxes and the
// manager's status tokens.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/message_box.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/zub_timer.h"

void Form1::AbilitaSSCommand(int indice, bool abilitato) {
    if (indice >= 0 && indice < int(SSCommand.size())) SSCommand[indice]->setEnabled(abilitato);
}

bool Form1::SSCommandAbilitato(int indice) const {
    return indice >= 0 && indice < int(SSCommand.size()) && SSCommand[indice]->isEnabled();
}

void Form1::ColoreFacciaSSCommand0() { ColoreFacciaPulsante(SSCommand[0]); }

void Form1::FuocoSSCommand(int indice) {
    if (indice >= 0 && indice < int(SSCommand.size())) SSCommand[indice]->setFocus();
}

void Form1::FuocoFinestra() {
    activateWindow();
    setFocus();
}

QString Form1::TestoMessaggio() const { return lblVisualizzaMess->text(); }

void Form1::ImpostaTestoMessaggio(const QString& testo) { lblVisualizzaMess->setText(testo); }

void Form1::VisibileImgVisMess(bool visibile) { ImgVisMess->setVisible(visibile); }

void Form1::VisibileImgAttesa(bool visibile) { ImgAttesa->setVisible(visibile); }

void Form1::VisibileImgInfo(bool visibile) { ImgInfo->setVisible(visibile); }

void Form1::AbilitaTmrVisMes(bool abilitato) { tmrVisMes->setEnabled(abilitato); }

void Form1::tmrVisMes_Timer() {
    lblVisualizzaMess->setText(QString());
    for (QLabel* immagine : {ImgVisMess, ImgAttesa, ImgInfo}) immagine->hide();
}

void Form1::PuntatoreNormale() { unsetCursor(); }

void Form1::Messaggio(IconaMessaggio icona, const QString& titolo, const QString& testo) {
    MostraMessaggio(this, IconaFinestra(icona), titolo.isEmpty() ? QStringLiteral("Zub") : titolo, testo);
}

void Form1::ConsoleOnLine(bool resetAllarmi) {
    ResetAllarmi->setEnabled(resetAllarmi);
    cmdSblocco->setEnabled(false);
    txtAccount->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{cmdblocco, EscRecZona, NumZona, AttDisOC, NumOC, AccON,
                                                      AccHO, AccAR, AccPE, AccOFF, NumSett})
        w->setEnabled(true);
    for (QLineEdit* campo : {NumMem, NumZona, NumOC}) campo->setText(QStringLiteral("1"));
    for (QLabel* immagine : {ImgVisMess, ImgInfo, ImgAttesa}) immagine->hide();
}

void Form1::ConsoleOffLine() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSblocco, txtAccount, cmdblocco, ResetAllarmi,
                                                      EscRecZona, NumZona, AttDisOC, NumOC, AccON, AccHO,
                                                      AccAR, AccPE, AccOFF, NumSett, cmdMEM, NumMem})
        w->setEnabled(false);
    for (QLineEdit* campo : {NumMem, NumZona, NumOC}) campo->setText(QStringLiteral("1"));
}

void Form1::VisibiliComandiX(bool visibili) {
    for (QWidget* w : std::initializer_list<QWidget*>{AccPE, cmdMEM, NumMem}) w->setVisible(visibili);
}

void Form1::AbilitaComandiX() {
    for (QWidget* w : std::initializer_list<QWidget*>{cmdMEM, NumMem, AccPE}) w->setEnabled(true);
}

void Form1::MemoriaLetta() {
    NumMem->setText(QStringLiteral("1"));
    cmdMEM->setEnabled(true);
}

void Form1::AbilitaCmdMEM() { cmdMEM->setEnabled(true); }

// The sector, relay and system status panels come with the operator console.
void Form1::PannelliOnLineX() {}
void Form1::PannelliOffLineX(std::span<const uint8_t>) {}

// The Report and Info windows come with the operator console: none is open yet.
void Form1::ChiudiReportInfo(bool) {}

void Form1::AzzeraPosizionamento() { ModalitaPosizionamento = false; }

bool Form1::FinestraNonNormale() const {
    return (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0;
}

void Form1::InfoOffLineClassica() {
    lblConnessione->setText(QStringLiteral("OFF LINE"));
    ImpostaColoreSfondo(lblConnessione, ColoreVB(0x00FF00));
    lblUtente->setText(QStringLiteral(" -- "));
    for (int k = 1; k <= 5 && k < int(lblrele.size()); ++k) ColoreFacciaPulsante(lblrele[k]);
    for (int k = 1; k <= 4 && k < int(lblsirene.size()); ++k) ColoreFacciaPulsante(lblsirene[k]);
    for (int i = 0; i < int(lblsettore.size()); ++i) {
        ColoreFacciaPulsante(lblsettore[i]);
        ColoreFacciaPulsante(lblStrSettore[i]);
        lblsettore[i]->setText(QStringLiteral(" -- "));
        lblStrSettore[i]->setText(QStringLiteral(" -- "));
    }
}

void Form1::ImpostaControlloManagerSospeso(bool sospeso) { ControlloManagerSospeso = sospeso; }

void Form1::StatoManagerOffLine() {
    StatoLinkManager = QStringLiteral("-L0");
    StatoAllarmeManager = QStringLiteral("-A0");
    StatoZoneManager = QStringLiteral("-Z0");
    StatoSettoriManager = QStringLiteral("-S");
    TmrDatiManager->setEnabled(true);
}
