#include "form1.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QThread>

#include "zub/frame/istanza_unica.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/ui/form3.h"
#include "zub/frame/ui/form_helpers.h"

Form1::Form1(const VersioneZub& versione, const QString& rigaComando, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      versione_(versione),
      rigaComando_(rigaComando),
      istanza_(std::make_unique<IstanzaUnica>()) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zub"));
    ImpostaColoreSfondo(this, ColoreVB(kColoreSfondoForm));
    CreaControlli();
    CreaTimer();
    CollegaEventi();
    BordoFisso();
}

Form1::~Form1() = default;

bool Form1::MostraForm3() { return EseguiForm3(this); }

// Ends the program without the shut-down steps: before the event loop the
// start-up stops at once, inside it the loop ends without closing the window.
void Form1::TerminaProgramma() {
    terminato_ = true;
    ZUB_TRACE(QStringLiteral(" >> TerminaProgramma : fine del programma"));
    EsciDalCiclo();
}

// Outside an event loop exit() would only make the next loop return at once.
void EsciDalCiclo() {
    if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(0);
}

void Form1::BordoRidimensionabile() {
    bordoFisso_ = false;
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}

void Form1::BordoFisso() {
    bordoFisso_ = true;
    setFixedSize(size());
}

void Form1::ImpostaDimensioniPixel(QSize pixel) {
    if (bordoFisso_)
        setFixedSize(pixel);
    else
        resize(pixel);
}

void Form1::ImpostaDimensioniTwips(int altezza, int larghezza) {
    ImpostaDimensioniPixel(QSize(PixelDaTwip(larghezza), PixelDaTwip(altezza)));
}

int Form1::AltezzaTwips() const { return TwipDaPixel(height()); }
int Form1::LarghezzaTwips() const { return TwipDaPixel(width()); }

void Form1::VisibileSSCommand(int indice, bool visibile) {
    if (indice >= 0 && indice < int(SSCommand.size())) SSCommand[indice]->setVisible(visibile);
}

void Form1::VisibileCmdMappa(int k, bool visibile) {
    if (k >= 0 && k < int(cmdMappa.size())) cmdMappa[k]->setVisible(visibile);
}

void Form1::ColoreTestoCmdMappa(int k, const QColor& colore) {
    if (k >= 0 && k < int(cmdMappa.size())) ImpostaColoreTesto(cmdMappa[k], colore);
}

void Form1::VisibileLblDescMappa(int k, bool visibile) {
    if (k >= 0 && k < int(LblDesc_Mappa.size())) LblDesc_Mappa[k]->setVisible(visibile);
}

void Form1::TestoLblDescMappa(int k, const QString& testo) {
    if (k >= 0 && k < int(LblDesc_Mappa.size())) LblDesc_Mappa[k]->setText(testo);
}

bool Form1::CaricaImmagineMappa(int i, const QString& percorsoFile) {
    if (i < 1 || i >= int(Mappa.size())) return false;
    QPixmap immagine;
    if (!immagine.load(percorsoFile)) {
        Mappa[i]->clear();
        return false;
    }
    Mappa[i]->setPixmap(immagine);
    return true;
}
