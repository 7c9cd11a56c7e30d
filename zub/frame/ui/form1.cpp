#include "form1.h"

#include <QCoreApplication>
#include <QThread>

#include "zub/console/servizi_console_minimi.h"
#include "zub/console/ui/form5.h"
#include "zub/console/ui/form6.h"
#include "zub/console/ui/info.h"
#include "zub/console/ui/report.h"
#include "zub/frame/istanza_unica.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/area_mappe.h"
#include "zub/frame/ui/barra_comandi.h"
#include "zub/frame/ui/cornice_finestra.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/ui/form1_form2b.h"
#include "zub/frame/ui/form3.h"
#include "zub/frame/ui/form_helpers.h"
#include "zub/frame/ui/pagina_info.h"
#include "zub/frame/ui/pannello_configurazione.h"
#include "zub/frame/ui/riga_console.h"
#include "zub/frame/ui/riga_messaggi.h"

Form1::Form1(const VersioneZub& versione, const QString& rigaComando, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      // In the window's order: the left column, its tabs and pages, the status bar, the console row.
      barra_(new BarraComandi(this)),
      mappe_(new AreaMappe(barra_, this)),
      info_(new PaginaInfo(barra_)),
      config_(new PannelloConfigurazione(barra_)),
      messaggi_(new RigaMessaggi(this)),
      console_(new RigaConsole(*messaggi_, this)),
      versione_(versione),
      rigaComando_(rigaComando),
      istanza_(std::make_unique<IstanzaUnica>()),
      cornice_(new CorniceFinestra(this, [this](QSize cliente) { ImpostaDimensioniPixel(cliente); })) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zub"));
    ImpostaColoreSfondo(this, ColoreVB(kColoreSfondoForm));
    // The map pictures lie above the three panels, as the window's design stacks them.
    console_->lower();
    messaggi_->lower();
    barra_->lower();
    CreaNascosti();
    CreaTimer();
    CollegaEventi();
    BordoFisso();
    Console().ImpostaVistaStrumenti(this);
    Console().ImpostaVistaDisplay(this);
    mappe_->ImpostaDestinoList1([this](const QString& riga) { Console().AggiungiList1(riga); });
    mappe_->ImpostaAggiornaReport([this] { Console().Aggiorna_Report(); });
}

// The tool windows see the console services, which go before the children do.
Form1::~Form1() {
    Console().ImpostaVistaDisplay(nullptr);
    delete report_;
    delete finestraInfo_;
    delete form5_;
    delete form6_;
}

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

// The sizes are the whole window's, its frame included.
void Form1::ImpostaDimensioniTwips(int altezza, int larghezza) {
    cornice_->ImpostaDimensioniEsterne(
        LimitaDimensioniFinestra(QSize(PixelDaTwip(larghezza), PixelDaTwip(altezza))));
}

int Form1::AltezzaTwips() const { return TwipDaPixel(frameGeometry().height()); }
int Form1::LarghezzaTwips() const { return TwipDaPixel(frameGeometry().width()); }

void Form1::CentraFinestra() { cornice_->Centra(); }

bool Form1::PannelloConfigAperto() const { return config_->Aperto(); }
