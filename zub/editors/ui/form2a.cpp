// The window and its controls, the load and the texts.
#include "zub/editors/ui/form2a.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>

#include "common/twip.h"
#include "common/ui/controlli_finestra.h"
#include "common/zub_timer.h"
#include "zub/frame/run_state.h"

namespace {

constexpr QSize kFinestraTwip(9945, 6420);
constexpr int kAltezzaRiga = 660;

// No maximise button and no close box: the window closes through cmdChiudi.
constexpr Qt::WindowFlags kBordo = Qt::CustomizeWindowHint | Qt::WindowTitleHint;

void ColoreSfondo(QWidget* w, const QColor& colore) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colore);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

QLineEdit* CasellaSoloLettura(QWidget* finestra, const QString& nome) {
    auto* casella = Crea<QLineEdit>(finestra, nome);
    casella->setReadOnly(true);
    return casella;
}

}  // namespace

Form2a::Form2a(std::unique_ptr<ContestoForm2a> contesto, QWidget* proprietario)
    : FinestraEditore(QStringLiteral("Form2a"), proprietario, kBordo), contesto_(std::move(contesto)) {
    setFixedSize(PixelDaTwip(kFinestraTwip.width()), PixelDaTwip(kFinestraTwip.height()));
    ColoreSfondo(this, QColor(128, 128, 128));
    CreaIntestazione();
    CreaRighe();
    CreaPannelloPosizione();
    cmdChiudi = Crea<QPushButton>(this, QStringLiteral("cmdChiudi"));
    Posiziona(cmdChiudi, QRect(7905, 5640, 1920, 450));
    Timer1 = new ZubTimer(QStringLiteral("Timer1"), 50, false, this);
    CollegaEventi();
}

Form2a::~Form2a() = default;

void Form2a::CreaIntestazione() {
    lblNumMappe = Crea<QLabel>(this, QStringLiteral("lblNumMappe"));
    Posiziona(lblNumMappe, QRect(120, 150, 2200, 285));
    txtNumMappe = Crea<QLineEdit>(this, QStringLiteral("txtNumMappe"));
    txtNumMappe->setMaxLength(2);
    txtNumMappe->setText(QStringLiteral("0"));
    Posiziona(txtNumMappe, QRect(2400, 120, 500, 315));
    txtNumMappe->installEventFilter(this);

    Label4 = Crea<QLabel>(this, QStringLiteral("Label4"));
    Posiziona(Label4, QRect(3300, 150, 2700, 285));
    txtStringaRis_Video = CasellaSoloLettura(this, QStringLiteral("txtStringaRis_Video"));
    QPalette blu = txtStringaRis_Video->palette();
    blu.setColor(QPalette::Text, QColor(0, 0, 128));
    txtStringaRis_Video->setPalette(blu);
    Posiziona(txtStringaRis_Video, QRect(6100, 120, 1500, 315));

    lbldimMaxMappa = Crea<QLabel>(this, QStringLiteral("lbldimMaxMappa"));
    Posiziona(lbldimMaxMappa, QRect(3300, 540, 2700, 285));
    TxtAreaMaxMappa = CasellaSoloLettura(this, QStringLiteral("TxtAreaMaxMappa"));
    Posiziona(TxtAreaMaxMappa, QRect(6100, 510, 1500, 315));
}

void Form2a::CreaRighe() {
    SSTabMappe = Crea<QTabWidget>(this, QStringLiteral("SSTabMappe"));
    Posiziona(SSTabMappe, QRect(120, 960, 7350, 4320));
    for (int p = 0; p < kPagineMappe; ++p) {
        pagine_[p] = Crea<QWidget>(nullptr, Nome("SSTabMappe_Pagina", p));
        const int ultima = std::min((p + 1) * kRighePerPagina, kRigheMappe);
        SSTabMappe->addTab(pagine_[p], QString::number(ultima));
    }
    const QIcon sfoglia = style()->standardIcon(QStyle::SP_DirOpenIcon);
    for (int k = 0; k < kRigheMappe; ++k) {
        QWidget* pagina = pagine_[k / kRighePerPagina];
        const int y = kAltezzaRiga * (k % kRighePerPagina);
        lblStringaMappa[k] = Crea<QLabel>(pagina, Nome("lblStringaMappa", k));
        lblStringaMappa[k]->setText(QStringLiteral("M %1 ").arg(k + 1));
        Posiziona(lblStringaMappa[k], QRect(240, 180 + y, 520, 285));
        // 300 high, so the description box below starts where this one ends.
        txtStringaMappaN[k] = Crea<QLineEdit>(pagina, Nome("txtStringaMappaN", k));
        Posiziona(txtStringaMappaN[k], QRect(900, 120 + y, 2535, 300));
        Desc_Mappa[k] = Crea<QLineEdit>(pagina, Nome("Desc_Mappa", k));
        Posiziona(Desc_Mappa[k], QRect(900, 420 + y, 2535, 315));
        cmdpath[k] = Crea<QPushButton>(pagina, Nome("cmdpath", k));
        cmdpath[k]->setIcon(sfoglia);
        Posiziona(cmdpath[k], QRect(3540, 120 + y, 555, 615));
        SSCmdPosizionaMappa[k] = Crea<QPushButton>(pagina, Nome("SSCmdPosizionaMappa", k));
        Posiziona(SSCmdPosizionaMappa[k], QRect(4200, 120 + y, 1350, 345));
        Line8[k] = Crea<QFrame>(pagina, Nome("Line8", k));
        Line8[k]->setFrameShape(QFrame::VLine);
        Posiziona(Line8[k], QRect(780, 120 + y, kTwipPerPixel, 600));
    }
}

void Form2a::CreaPannelloPosizione() {
    pnPosizionaMappa = Crea<QFrame>(this, QStringLiteral("pnPosizionaMappa"));
    pnPosizionaMappa->setFrameShape(QFrame::Panel);
    Posiziona(pnPosizionaMappa, QRect(7590, 960, 2235, 3960));
    const QStyle::StandardPixmap frecce[] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowRight, QStyle::SP_ArrowDown,
                                             QStyle::SP_ArrowLeft};
    const QPoint posti[] = {{600, 240}, {1050, 720}, {600, 1180}, {120, 720}};
    for (int a = 0; a < 4; ++a) {
        SSCommand1[a] = Crea<QPushButton>(pnPosizionaMappa, Nome("SSCommand1", a));
        SSCommand1[a]->setIcon(style()->standardIcon(frecce[a]));
        Posiziona(SSCommand1[a], QRect(posti[a], QSize(450, 450)));
    }
    FactorX = Crea<QLineEdit>(pnPosizionaMappa, QStringLiteral("FactorX"));
    FactorX->setMaxLength(3);
    FactorX->setText(QStringLiteral("100"));
    Posiziona(FactorX, QRect(120, 1900, 700, 345));
    Command1 = Crea<QPushButton>(pnPosizionaMappa, QStringLiteral("Command1"));
    Posiziona(Command1, QRect(120, 2300, 1995, 345));
    cmdConfermaPosizione = Crea<QPushButton>(pnPosizionaMappa, QStringLiteral("cmdConfermaPosizione"));
    Posiziona(cmdConfermaPosizione, QRect(120, 2800, 1995, 450));
    cmdAnnullaPosizione = Crea<QPushButton>(pnPosizionaMappa, QStringLiteral("cmdAnnullaPosizione"));
    Posiziona(cmdAnnullaPosizione, QRect(120, 3350, 1995, 450));
    pnPosizionaMappa->hide();
}

void Form2a::CollegaEventi() {
    for (int k = 0; k < kRigheMappe; ++k) {
        connect(cmdpath[k], &QPushButton::clicked, this, [this, k] { cmdpath_Click(k); });
        connect(SSCmdPosizionaMappa[k], &QPushButton::clicked, this,
                [this, k] { SSCmdPosizionaMappa_Click(k); });
        connect(Desc_Mappa[k], &QLineEdit::textChanged, this, [this, k] { Desc_Mappa_Change(k); });
    }
    for (int a = 0; a < 4; ++a) {
        // At the release the button reports the release before its click.
        connect(SSCommand1[a], &QPushButton::pressed, this, [this, a] { SSCommand1_MouseDown(a); });
        connect(SSCommand1[a], &QPushButton::released, this, [this, a] { SSCommand1_MouseUp(a); });
        connect(SSCommand1[a], &QPushButton::clicked, this, [this, a] { SSCommand1_Click(a); });
    }
    connect(Timer1, &ZubTimer::timeout, this, &Form2a::Timer1_Timer);
    connect(Command1, &QPushButton::clicked, this, &Form2a::Command1_Click);
    connect(cmdConfermaPosizione, &QPushButton::clicked, this, &Form2a::cmdConfermaPosizione_Click);
    connect(cmdAnnullaPosizione, &QPushButton::clicked, this, &Form2a::cmdAnnullaPosizione_Click);
    connect(cmdChiudi, &QPushButton::clicked, this, &Form2a::cmdChiudi_Click);
}

void Form2a::Load() {
    Imposta_Testi_Mappe();
    Carica_Mappe();
    txtNumMappe->setToolTip(QStringLiteral("1..64"));
    Centra_Form_Mappe();
    SceltaImmagineAbilitata = true;
    TxtAreaMaxMappa->setText(contesto_->DimensioneMappaMax());
}

void Form2a::Imposta_Testi_Mappe() {
    setWindowTitle(Msg(48) + QStringLiteral(" - ") + Msg(50));
    lblNumMappe->setText(Msg(55));
    Label4->setText(Msg(119));
    for (int k = 0; k < kRigheMappe; ++k)
        SSCmdPosizionaMappa[k]->setText(k < 16 ? Msg(58) : QStringLiteral("Posiziona"));
    Command1->setText(Msg(59));
    cmdConfermaPosizione->setText(Msg(60));
    cmdAnnullaPosizione->setText(Msg(121));
    cmdChiudi->setText(Msg(101));
    lbldimMaxMappa->setText(Msg(277));
}

void Form2a::Centra_Form_Mappe() {
    contesto_->Centra_Form(this);
    pnPosizionaMappa->hide();
}

bool Form2a::ChiusuraConsentita() const { return cmdChiudi->isEnabled(); }

bool Form2a::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto != txtNumMappe) return FinestraEditore::eventFilter(oggetto, evento);
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Only keys that type a character reach the filter, Backspace among them.
        const QString testo = tasto->text();
        const bool fuoco = tasto->key() == Qt::Key_Tab || tasto->key() == Qt::Key_Backtab;
        if (!fuoco && (tasto->key() == Qt::Key_Backspace || !testo.isEmpty())) {
            int codice = tasto->key() == Qt::Key_Backspace ? 8 : testo.at(0).unicode();
            Solo_Cifre(codice);
            if (codice == 0) return true;
        }
    } else if (evento->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(evento)->isAutoRepeat()) {
        txtNumMappe_KeyUp();
    }
    return FinestraEditore::eventFilter(oggetto, evento);
}
