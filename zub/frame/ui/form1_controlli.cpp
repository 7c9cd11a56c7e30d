// The controls of the main window as the window's design has them; the
// layout places them for the customer's size.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "zub/frame/layout_console.h"
#include "zub/frame/layout_finestra.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/zub_timer.h"

namespace {

template <class T>
T* Crea(QWidget* contenitore, const QString& nome) {
    auto* w = new T(contenitore);
    w->setObjectName(nome);
    return w;
}

QString Nome(const char* nome, int indice) {
    return QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(indice);
}

QLabel* CreaPannello(QWidget* contenitore, const QString& nome) {
    auto* p = Crea<QLabel>(contenitore, nome);
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    p->setAlignment(Qt::AlignCenter);
    // A panel has its own face, not the dark back colour of the window.
    ImpostaColoreSfondo(p, QApplication::palette().color(QPalette::Window));
    return p;
}

void Posiziona(QWidget* w, const QRect& twip) { w->setGeometry(PixelDaTwip(twip)); }

}  // namespace

void Form1::CreaControlli() {
    CreaColonna();
    CreaPagine();
    CreaPaginaInfo();
    CreaBarraStato();
    CreaConsole();
    CreaMappe();
    CreaNascosti();
}

void Form1::CreaColonna() {
    SSPanel1 = CreaPannello(this, QStringLiteral("SSPanel1"));
    SSPanel1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (int i = 0; i < int(SSCommand.size()); ++i)
        SSCommand[i] = Crea<QPushButton>(SSPanel1, Nome("SSCommand", i));
    // The viewers wait for the start-up.
    SSCommand[5]->setEnabled(false);
    CMDMappe = Crea<QPushButton>(SSPanel1, QStringLiteral("CMDMappe"));
    CMDSettori = Crea<QPushButton>(SSPanel1, QStringLiteral("CMDSettori"));
    CMDUscite = Crea<QPushButton>(SSPanel1, QStringLiteral("CMDUscite"));
    CMDUscite->hide();
}

void Form1::CreaPagine() {
    SSPnMappe = CreaPannello(SSPanel1, QStringLiteral("SSPnMappe"));
    SSPnStatoSettori = CreaPannello(SSPanel1, QStringLiteral("SSPnStatoSettori"));
    SSPnUscite = CreaPannello(SSPanel1, QStringLiteral("SSPnUscite"));
    SSPnInfo = CreaPannello(SSPanel1, QStringLiteral("SSPnInfo"));
    SSPnConfig = CreaPannello(SSPanel1, QStringLiteral("SSPnConfig"));

    for (int k = 0; k < int(cmdMappa.size()); ++k) {
        cmdMappa[k] = Crea<QPushButton>(SSPnMappe, Nome("cmdMappa", k));
        cmdMappa[k]->setText(QString::number(k + 1));
        Posiziona(cmdMappa[k], QRect(60, 60 + 480 * k, 360, 450));
        cmdMappa[k]->hide();
    }
    for (int k = 0; k < int(LblDesc_Mappa.size()); ++k) {
        LblDesc_Mappa[k] = Crea<QLabel>(SSPnMappe, Nome("LblDesc_Mappa", k));
        Posiziona(LblDesc_Mappa[k], QRect(480, 60 + 480 * k, 1215, 435));
        LblDesc_Mappa[k]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        LblDesc_Mappa[k]->setWordWrap(true);
        LblDesc_Mappa[k]->hide();
    }
    for (int i = 0; i < int(SSCmdConfig.size()); ++i)
        SSCmdConfig[i] = Crea<QPushButton>(SSPnConfig, Nome("SSCmdConfig", i));

    // The system boxes of the relays page; the relays tab places them.
    SSPnGSM = CreaPannello(SSPnUscite, QStringLiteral("SSPnGSM"));
    SSPnPSTN = CreaPannello(SSPnUscite, QStringLiteral("SSPnPSTN"));
    SSPnUscita_ASS_6 = CreaPannello(SSPnUscite, Nome("SSPnUscita_ASS", 6));
    Posiziona(SSPnGSM, QRect(60, 60, 1635, 375));
    Posiziona(SSPnPSTN, QRect(60, 495, 1635, 375));
    Posiziona(SSPnUscita_ASS_6, QRect(60, 930, 1635, 375));
}

void Form1::CreaPaginaInfo() {
    auto etichetta = [&](const QString& nome) {
        auto* l = Crea<QLabel>(SSPnInfo, nome);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    lblConnessione = etichetta(QStringLiteral("lblConnessione"));
    lblUtente = etichetta(QStringLiteral("lblUtente"));
    for (int i = 0; i < 5; ++i) {
        lblsettore[i] = etichetta(Nome("lblsettore", i));
        lblStrSettore[i] = etichetta(Nome("lblStrSettore", i));
    }
    for (int k = 0; k < int(lblrele.size()); ++k) lblrele[k] = etichetta(Nome("lblrele", k));
    for (int k = 0; k < int(lblsirene.size()); ++k) lblsirene[k] = etichetta(Nome("lblsirene", k));
    for (int i : {0, 2, 3, 4}) {
        Line1[i] = Crea<QFrame>(SSPnInfo, Nome("Line1", i));
        Line1[i]->setFrameShape(QFrame::HLine);
    }
}

void Form1::CreaBarraStato() {
    SSPanel2 = CreaPannello(this, QStringLiteral("SSPanel2"));
    SSPanel2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblVisualizzaMess = Crea<QLabel>(SSPanel2, QStringLiteral("lblVisualizzaMess"));
    Posiziona(lblVisualizzaMess, kPostoLblVisualizzaMess);
    ImpostaColoreSfondo(lblVisualizzaMess, ColoreVB(0x808080));
    ImpostaColoreTesto(lblVisualizzaMess, ColoreVB(0x00FFFF));
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(9.75);
    carattere.setBold(true);
    lblVisualizzaMess->setFont(carattere);
    ImgInfo = Crea<QLabel>(SSPanel2, QStringLiteral("ImgInfo"));
    ImgAttesa = Crea<QLabel>(SSPanel2, QStringLiteral("ImgAttesa"));
    ImgVisMess = Crea<QLabel>(SSPanel2, QStringLiteral("ImgVisMess"));
    for (QLabel* icona : {ImgInfo, ImgAttesa, ImgVisMess}) {
        Posiziona(icona, QRect(kLeftIconeStato, 0, kLatoIconeStato, kLatoIconeStato));
        icona->hide();
    }
}

void Form1::CreaConsole() {
    SSPanel3 = CreaPannello(this, QStringLiteral("SSPanel3"));
    SSPanel3->hide();
    for (const PostoConsole& p : kPostiConsole) {
        const QString nome = QLatin1String(p.nome);
        if (p.campo) {
            auto* campo = Crea<QLineEdit>(SSPanel3, nome);
            campo->setMaxLength(3);
            Posiziona(campo, QRect(p.left, kTopCampoConsole, p.larghezza, kAltezzaCampoConsole));
        } else {
            auto* pulsante = Crea<QPushButton>(SSPanel3, nome);
            Posiziona(pulsante, QRect(p.left, kTopPulsanteConsole, p.larghezza, kAltezzaPulsanteConsole));
        }
    }
    auto pulsante = [&](const char* nome) { return SSPanel3->findChild<QPushButton*>(QLatin1String(nome)); };
    auto campo = [&](const char* nome) { return SSPanel3->findChild<QLineEdit*>(QLatin1String(nome)); };
    Cmdtmrsequenza = pulsante("Cmdtmrsequenza");
    Cmdtmrsequenza->hide();
    Cmdrefresh = pulsante("Cmdrefresh");
    ResetAllarmi = pulsante("ResetAllarmi");
    cmdMEM = pulsante("cmdMEM");
    NumMem = campo("NumMem");
    EscRecZona = pulsante("EscRecZona");
    NumZona = campo("NumZona");
    AttDisOC = pulsante("AttDisOC");
    NumOC = campo("NumOC");
    AccON = pulsante("AccON");
    AccHO = pulsante("AccHO");
    AccAR = pulsante("AccAR");
    AccPE = pulsante("AccPE");
    AccOFF = pulsante("AccOFF");
    NumSett = campo("NumSett");
    NumSett->setMaxLength(2);
    AccON->setText(QStringLiteral("ON"));
    AccHO->setText(QStringLiteral("HO"));
    AccAR->setText(QStringLiteral("AR"));
    AccPE->setText(QStringLiteral("PE"));
    AccOFF->setText(QStringLiteral("OFF"));

    cmdblocco = Crea<QPushButton>(SSPanel3, QStringLiteral("cmdblocco"));
    cmdSblocco = Crea<QPushButton>(SSPanel3, QStringLiteral("cmdSblocco"));
    txtAccount = Crea<QLineEdit>(SSPanel3, QStringLiteral("txtAccount"));
    txtAccount->setMaxLength(6);
    txtAccount->setEchoMode(QLineEdit::Password);
}

void Form1::CreaMappe() {
    for (int i = 1; i < int(Mappa.size()); ++i) {
        Mappa[i] = Crea<QLabel>(this, Nome("Mappa", i));
        Mappa[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Mappa[i]->hide();
    }
}

void Form1::CreaNascosti() {
    ssTastierino = Crea<QFrame>(this, QStringLiteral("ssTastierino"));
    ssTastierino->hide();
    Image1 = Crea<QLabel>(this, QStringLiteral("Image1"));
    Image1->hide();
    VoiceCB = Crea<QComboBox>(this, QStringLiteral("VoiceCB"));
    FormatCB = Crea<QComboBox>(this, QStringLiteral("FormatCB"));
    AudioOutputCB = Crea<QComboBox>(this, QStringLiteral("AudioOutputCB"));
    for (QComboBox* lista : {VoiceCB, FormatCB, AudioOutputCB}) lista->hide();
    FileEmailAvi = Crea<QListWidget>(this, QStringLiteral("FileEmailAvi"));
    FileEmailAvi->hide();
}

void Form1::CreaTimer() {
    Timer2 = new ZubTimer(QStringLiteral("Timer2"), 100, true, this);
    TmrControlloForm = new ZubTimer(QStringLiteral("TmrControlloForm"), 5000, false, this);
    TmrDatiManager = new ZubTimer(QStringLiteral("TmrDatiManager"), 100, true, this);
    TmrFlash = new ZubTimer(QStringLiteral("TmrFlash"), 1000, false, this);
    tmrVisMes = new ZubTimer(QStringLiteral("tmrVisMes"), 10000, true, this);
}

void Form1::CollegaEventi() {
    for (int i = 0; i < int(SSCommand.size()); ++i)
        connect(SSCommand[i], &QPushButton::clicked, this, [this, i] { SSCommand_Click(i); });
    for (int i = 0; i < int(SSCmdConfig.size()); ++i)
        connect(SSCmdConfig[i], &QPushButton::clicked, this, [this, i] { SSCmdConfig_Click(i); });
    connect(CMDMappe, &QPushButton::clicked, this, &Form1::CMDMappe_Click);
    connect(Timer2, &ZubTimer::timeout, this, &Form1::Timer2_Timer);
    connect(TmrControlloForm, &ZubTimer::timeout, this, &Form1::TmrControlloForm_Timer);
    connect(TmrDatiManager, &ZubTimer::timeout, this, &Form1::TmrDatiManager_Timer);
    connect(TmrFlash, &ZubTimer::timeout, this, &Form1::TmrFlash_Timer);
    connect(tmrVisMes, &ZubTimer::timeout, this, &Form1::tmrVisMes_Timer);
    connect(VoiceCB, &QComboBox::currentIndexChanged, this, &Form1::VoiceCB_Click);
    connect(FormatCB, &QComboBox::currentIndexChanged, this, &Form1::FormatCB_Click);
    connect(AudioOutputCB, &QComboBox::currentIndexChanged, this, &Form1::AudioOutputCB_Click);
}
