#include "form3.h"

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <cmath>

#include "common/nomi_validi.h"
#include "common/testo.h"
#include "common/ui/message_box.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/impostazioni_zub.h"
#include "zub/frame/istanza_unica.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/messaggi_cliente.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/cornice_finestra.h"
#include "zub/frame/ui/form_helpers.h"
#include "zub/frame/zub_timer.h"

namespace {

int Px(int twips) { return static_cast<int>(std::lround(twips / double(kTwipPerPixel))); }

QRect Rett(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

constexpr int kLarghezzaChiusa = 3700;
constexpr int kLarghezzaConTastierino = 7550;
constexpr int kAltezza = 3435;
constexpr int kCifreCampo = 6;

const QColor kGrigio(0x80, 0x80, 0x80);  // &H808080
const QColor kBlu(0x00, 0x00, 0xFF);     // &HFF0000

const char* const kRisoluzioni[] = {"1024x768",  "1366x768",  "1280x800",
                                    "1280x1024", "1680x1050", "1920x1200"};

QPushButton* Pulsante(QWidget* parent, const char* nome, const QString& testo, const QRect& r) {
    auto* b = new QPushButton(testo, parent);
    b->setObjectName(QString::fromLatin1(nome));
    b->setGeometry(r);
    b->setAutoDefault(false);
    return b;
}

QLineEdit* Campo(QWidget* parent, const char* nome, int top, bool nascosto) {
    auto* t = new QLineEdit(parent);
    t->setObjectName(QString::fromLatin1(nome));
    t->setGeometry(Rett(2220, top, 996, 300));
    t->setMaxLength(kCifreCampo);
    // What is pasted is held to the same digits as what is typed.
    t->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), t));
    if (nascosto) {
        t->setEchoMode(QLineEdit::Password);
        // One "*" per digit, whatever the style would draw.
        t->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    return t;
}

QLabel* Etichetta(QWidget* parent, const char* nome, int top, const QString& testo) {
    auto* l = new QLabel(testo, parent);
    l->setObjectName(QString::fromLatin1(nome));
    l->setGeometry(Rett(180, top, 1935, 300));
    return l;
}

}  // namespace

Form3::Form3(QWidget* proprietario) : QDialog(proprietario) {
    setObjectName(QStringLiteral("Form3"));

    SSPanel1_ = new QFrame(this);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1_->setFrameShape(QFrame::Panel);
    SSPanel1_->setFrameShadow(QFrame::Raised);
    SSPanel1_->setGeometry(Rett(120, 120, 3375, 2685));
    // Its own face, so the Open and New buttons behind it do not show through.
    SSPanel1_->setAutoFillBackground(true);

    Etichetta(SSPanel1_, "Label3", 180, Msg(14));
    Etichetta(SSPanel1_, "Label1", 600, Msg(15));
    Etichetta(SSPanel1_, "Label2", 1020, Msg(16));
    txtFileCliente_ = Campo(SSPanel1_, "txtFileCliente", 180, false);
    txtAccount_ = Campo(SSPanel1_, "txtAccount", 600, true);
    txtAccountVerify_ = Campo(SSPanel1_, "txtAccountVerify", 1020, true);

    SSFrmRis_Video_ = new QGroupBox(Msg(19), SSPanel1_);
    SSFrmRis_Video_->setObjectName(QStringLiteral("SSFrmRis_Video"));
    SSFrmRis_Video_->setGeometry(Rett(180, 1380, 3060, 705));
    Ris_Video_ = new QComboBox(SSFrmRis_Video_);
    Ris_Video_->setObjectName(QStringLiteral("Ris_Video"));
    Ris_Video_->setGeometry(Rett(120, 300, 2820, 315));
    for (const char* r : kRisoluzioni) Ris_Video_->addItem(QString::fromLatin1(r));

    cmdOK_ = Pulsante(SSPanel1_, "cmdOK", Msg(17), Rett(180, 2160, 1095, 450));
    SScmdTastierino_ =
        Pulsante(SSPanel1_, "SScmdTastierino", QStringLiteral("123"), Rett(1440, 2160, 570, 450));
    cmdAnulla_ = Pulsante(SSPanel1_, "cmdAnulla", Msg(18), Rett(2160, 2160, 1095, 450));

    SSApri_ = Pulsante(this, "SSApri", Msg(12), Rett(432, 1080, 1200, 768));
    SSNuovo_ = Pulsante(this, "SSNuovo", Msg(13), Rett(2052, 1080, 1200, 768));
    // The buttons share the panel's place: once shown, the panel covers them.
    SSPanel1_->raise();

    Image1_ = new QLabel(QStringLiteral("Zub"), this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setGeometry(Rett(900, 540, 1920, 1920));
    Image1_->setAlignment(Qt::AlignCenter);
    QFont logo = Image1_->font();
    logo.setPointSize(28);
    logo.setBold(true);
    Image1_->setFont(logo);

    ssTastierino_ = new QFrame(this);
    ssTastierino_->setObjectName(QStringLiteral("ssTastierino"));
    ssTastierino_->setFrameShape(QFrame::Panel);
    ssTastierino_->setGeometry(Rett(3720, 120, 3615, 2715));
    struct Posto {
        int left, top, width;
    };
    const Posto posti[11] = {{60, 1860, 800},  {60, 60, 800},     {960, 60, 800},   {1860, 60, 800},
                             {2760, 60, 800},  {60, 960, 800},    {960, 960, 800},  {1860, 960, 800},
                             {2760, 960, 800}, {2760, 1860, 800}, {960, 1860, 1695}};
    for (int k = 0; k <= 10; ++k) {
        auto* cornice = new QFrame(ssTastierino_);
        cornice->setObjectName(QStringLiteral("Picturet_%1").arg(k));
        cornice->setGeometry(Rett(posti[k].left, posti[k].top, posti[k].width, 800));
        cornice->setAutoFillBackground(true);
        auto* tasto = new QPushButton(k == 10 ? QStringLiteral("C") : QString::number(k), cornice);
        tasto->setObjectName(QStringLiteral("Tasti_%1").arg(k));
        tasto->setGeometry(cornice->rect().adjusted(3, 3, -3, -3));
        tasto->setAutoDefault(false);
        tasto->setFocusPolicy(Qt::NoFocus);
        tasto->installEventFilter(this);
        connect(tasto, &QPushButton::clicked, this, [this, k] { Tasti_Click(k); });
        Picturet_[k] = cornice;
        Tasti_[k] = tasto;
    }
    ColoraTasti(-1);

    Timer8_ = new ZubTimer(QStringLiteral("Timer8"), 3000, true, this);
    connect(Timer8_, &ZubTimer::timeout, this, &Form3::Timer8_Timer);
    connect(SSApri_, &QPushButton::clicked, this, &Form3::SSApri_Click);
    connect(SSNuovo_, &QPushButton::clicked, this, &Form3::SSNuovo_Click);
    connect(Ris_Video_, &QComboBox::activated, this, &Form3::Ris_Video_Click);
    connect(SScmdTastierino_, &QPushButton::clicked, this, &Form3::SScmdTastierino_Click);
    connect(cmdOK_, &QPushButton::clicked, this, &Form3::cmdOK_Click);
    connect(cmdAnulla_, &QPushButton::clicked, this, &Form3::cmdAnulla_Click);
    for (QLineEdit* t : {txtFileCliente_, txtAccount_, txtAccountVerify_}) t->installEventFilter(this);

    // Dialog start: the logo phase. The sizes are the whole window's, its border included.
    cornice_ = new CorniceFinestra(this, [this](QSize cliente) { setFixedSize(cliente); });
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    cornice_->ImpostaDimensioniEsterne(QSize(Px(kLarghezzaChiusa), Px(kAltezza)));
    setWindowTitle(QStringLiteral("Zub "));
    cornice_->Centra();
    txtFileCliente_->clear();
    txtAccount_->clear();
    txtAccountVerify_->clear();
    SSPanel1_->hide();
    SSApri_->hide();
    SSNuovo_->hide();
    Image1_->show();
    Timer8_->setEnabled(true);
    destinazione_ = txtFileCliente_;
}

void Form3::Timer8_Timer() {
    const bool visibile = isVisible();
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    if (visibile) show();  // changing the border hides the window
    SSApri_->show();
    SSNuovo_->show();
    Image1_->hide();
}

void Form3::SSApri_Click() {
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + Msg(21));
    SSPanel1_->show();
    ClienteStato().ClienteNuovo = false;
    SSFrmRis_Video_->hide();
    txtFileCliente_->setFocus();
}

void Form3::SSNuovo_Click() {
    setWindowTitle(windowTitle() + Msg(22));
    ClienteStato().ClienteNuovo = true;
    SSPanel1_->show();
    SSFrmRis_Video_->show();
    Ris_Video_->setCurrentIndex(0);
    Ris_Video_Click();
    txtFileCliente_->setFocus();
}

void Form3::Ris_Video_Click() { ClienteStato().RisoluzioneVideo = Ris_Video_->currentText(); }

void Form3::SScmdTastierino_Click() {
    ColoraTasti(-1);
    tastierinoVisibile_ = !tastierinoVisibile_;
    cornice_->ImpostaDimensioniEsterne(
        QSize(Px(tastierinoVisibile_ ? kLarghezzaConTastierino : kLarghezzaChiusa), Px(kAltezza)));
}

void Form3::Tasti_Click(int indice) {
    if (!destinazione_) return;
    if (indice == 10) {
        destinazione_->clear();
        return;
    }
    if (destinazione_->text().size() >= kCifreCampo) return;
    destinazione_->setText(destinazione_->text() + QString::number(indice));
}

void Form3::Tasti_MouseMove(int indice) { ColoraTasti(indice); }

void Form3::ColoraTasti(int evidenziato) {
    for (int k = 0; k <= 10; ++k) {
        QPalette p = Picturet_[k]->palette();
        p.setColor(QPalette::Window, k == evidenziato ? kBlu : kGrigio);
        Picturet_[k]->setPalette(p);
    }
}

void Form3::Errore(int messaggio) {
    MostraMessaggio(this, QMessageBox::Critical, QStringLiteral("Zub"), Msg(messaggio));
}

void Form3::cmdOK_Click() {
    if (txtFileCliente_->text().isEmpty()) {
        Errore(108);
        return;
    }
    const QString numero = TrimBlanks(txtFileCliente_->text());
    // The number goes into paths and into the delete below: six letters or digits only.
    if (txtFileCliente_->text().size() < kCifreCampo || !NumeroClienteValido(numero)) {
        Errore(109);
        txtFileCliente_->clear();
        return;
    }
    const QString codice = TrimBlanks(txtAccount_->text());
    if (codice.size() < kCifreCampo) {
        Errore(28);
        txtAccount_->clear();
        return;
    }
    const QString verifica = TrimBlanks(txtAccountVerify_->text());
    if (verifica.size() < kCifreCampo) {
        Errore(28);
        txtAccountVerify_->clear();
        return;
    }
    if (ClienteStato().ClienteNuovo) {
        if (codice != verifica) {
            Errore(29);
            return;
        }
        const QString codiciRifiutati = ControllaCodiciIniziali();
        if (!codiciRifiutati.isEmpty()) {
            MostraMessaggio(this, QMessageBox::Critical, QStringLiteral("Zub"),
                            Msg(kMsgCodiciInizialiNonValidi) + u'\n' + codiciRifiutati);
            return;
        }
        if (codice != ImpostazioniZub::CodiceInstallatoreIniziale()) {
            Errore(28);
            return;
        }
        if (!CreaNuovo(numero)) return;
    } else {
        if (!QFileInfo(FileCliente(numero)).isFile()) {
            Errore(109);
            return;
        }
        if (codice != verifica) {
            Errore(29);
            return;
        }
    }
    Chiudi(numero, codice);
}

bool Form3::CreaNuovo(const QString& numero) {
    const QFileInfo cartella(CartellaCliente(numero));
    if (cartella.exists() || cartella.isSymLink()) {
        // Another running copy holds it: it cannot be deleted, so it is not offered.
        if (IstanzaUnica::ClienteInUso(numero)) {
            Errore(kMsgClienteInUso);
            return false;
        }
        const auto risposta = MostraMessaggio(this, QMessageBox::NoIcon, QStringLiteral("Zub"), Msg(122),
                                              QMessageBox::Ok | QMessageBox::Cancel);
        if (risposta != QMessageBox::Ok) return false;
        const EsitoCartella eliminata = EliminaCartellaCliente(numero);
        if (!eliminata.ok) {
            // Nothing is created over a tree that is still there.
            MostraMessaggio(this, QMessageBox::Critical, QStringLiteral("Zub"),
                            Msg(kMsgEliminazioneNonRiuscita) + u'\n' + eliminata.errore);
            return false;
        }
    }
    const EsitoCartella creata = CreaCartellaCliente(numero);
    if (!creata.ok) {
        MostraMessaggio(this, QMessageBox::Critical, QStringLiteral("Zub"),
                        Msg(kMsgCreazioneNonRiuscita) + u'\n' + creata.errore);
        return false;
    }
    return true;
}

void Form3::Chiudi(const QString& numero, const QString& codice) {
    Zub().NumCliente = numero;
    Zub().CodiceAccesso = codice;
    accept();
}

void Form3::cmdAnulla_Click() { reject(); }

bool Form3::eventFilter(QObject* oggetto, QEvent* evento) {
    for (int k = 0; k <= 10; ++k)
        if (oggetto == Tasti_[k] && evento->type() == QEvent::Enter) Tasti_MouseMove(k);
    const bool campo = oggetto == txtFileCliente_ || oggetto == txtAccount_ || oggetto == txtAccountVerify_;
    if (!campo) return QDialog::eventFilter(oggetto, evento);
    switch (evento->type()) {
        case QEvent::FocusIn:
            destinazione_ = static_cast<QLineEdit*>(oggetto);
            break;
        case QEvent::MouseButtonPress:
            if (oggetto == txtFileCliente_) destinazione_ = txtFileCliente_;
            break;
        case QEvent::KeyPress: {
            const QString testo = static_cast<QKeyEvent*>(evento)->text();
            if (!testo.isEmpty() && testo.at(0).isPrint()) {
                int tasto = testo.at(0).unicode();
                Solo_Cifre(tasto);
                if (tasto == 0) return true;
            }
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void Form3::keyPressEvent(QKeyEvent* evento) {
    // Only Cancel ends the program, not a stray Escape.
    if (evento->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(evento);
}

bool EseguiForm3(QWidget* proprietario) {
    Form3 dialogo(proprietario);
    dialogo.setWindowModality(Qt::ApplicationModal);
    // A local loop instead of exec(): changing the border after the logo hides
    // the window for a moment, which would end exec().
    QEventLoop ciclo;
    QObject::connect(&dialogo, &QDialog::finished, &ciclo, &QEventLoop::quit);
    dialogo.show();
    ciclo.exec();
    return dialogo.result() == QDialog::Accepted;
}
