#include "oculo/ui/form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "common/program_folder.h"
#include "common/ui/message_box.h"
#include "oculo/file_oculo.h"
#include "oculo/testi_oculo.h"
#include "oculo/ui/area_video.h"
#include "oculo/ui/icone_pulsanti.h"
#include "oculo/url_camera.h"

namespace oculo {

namespace {

// Places in twips, 15 a pixel.
QRect Twip(int x, int y, int l, int a) {
    auto px = [](int t) { return (t + 7) / 15; };
    return QRect(px(x), px(y), px(l), px(a));
}

// 6600 x 7600 twips is the window with the frame of the system it was drawn
// for (4 pixels a side, 23 of caption): the client area is what is left.
constexpr int kLarghezzaCornice = 8;
constexpr int kAltezzaCornice = 31;

const QColor kSfondo(64, 64, 64);
const QColor kBlu(0, 0, 255);
const QColor kRecInizio(20, 63, 235);
const QColor kRecAttivo(255, 0, 0);
const QColor kRecFermo(0, 0, 160);
const QColor kGiallo(255, 255, 0);
const QColor kArgento(192, 192, 192);

constexpr const char* kFamiglia = "Liberation Sans";

QFont Carattere(int pixel, bool grassetto) {
    static const bool caricato = [] {
        if (!QFontDatabase::families().contains(QLatin1String(kFamiglia))) {
            const QString cartella = QStringLiteral("/usr/share/fonts/truetype/liberation2/");
            QFontDatabase::addApplicationFont(cartella + QStringLiteral("LiberationSans-Regular.ttf"));
            QFontDatabase::addApplicationFont(cartella + QStringLiteral("LiberationSans-Bold.ttf"));
        }
        return true;
    }();
    (void)caricato;
    QFont f{QString::fromLatin1(kFamiglia)};
    f.setPixelSize(pixel);
    f.setBold(grassetto);
    return f;
}

QString Rgb(const QColor& c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

QLabel* Etichetta(QWidget* genitore, const char* nome, const QRect& dove, const QColor& colore, QFont font) {
    auto* l = new QLabel(genitore);
    l->setObjectName(QLatin1String(nome));
    l->setGeometry(dove);
    l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    l->setFont(font);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colore);
    l->setPalette(p);
    return l;
}

QPushButton* Pulsante(QWidget* genitore, const char* nome, int sinistra, int larghezza, const QIcon& icona) {
    auto* b = new QPushButton(genitore);
    b->setObjectName(QLatin1String(nome));
    b->setGeometry(Twip(sinistra, 6180, larghezza, 840));
    b->setFocusPolicy(Qt::NoFocus);
    if (!icona.isNull()) {
        b->setIcon(icona);
        b->setIconSize(QSize(32, 32));
    }
    return b;
}

}  // namespace

Form1::Form1(const QString& rigaComando, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      rigaComando_(rigaComando),
      TimerRec_(QStringLiteral("TimerRec"), 0, true) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Oculo"));
    setAutoFillBackground(true);
    QPalette sfondo = palette();
    sfondo.setColor(QPalette::Window, kSfondo);
    setPalette(sfondo);

    SSPanel1_ = new QFrame(this);
    SSPanel1_->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1_->setGeometry(Twip(120, 10, 1200, 495));
    SSPanel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    SSPanel1_->setLineWidth(2);
    SSPanel1_->setAutoFillBackground(true);
    QPalette pannello = SSPanel1_->palette();
    pannello.setColor(QPalette::Window, kArgento);
    SSPanel1_->setPalette(pannello);
    lblNumtelecamera_ =
        Etichetta(SSPanel1_, "lblNumtelecamera", Twip(60, 60, 1095, 375), kBlu, Carattere(21, true));
    lblIPAddress_ =
        Etichetta(this, "lblIPAddress", Twip(1380, 60, 4995, 435), Qt::white, Carattere(11, false));
    lblNumCliente_ = Etichetta(this, "lblNumCliente", Twip(3300, 60, 3075, 375), kBlu, Carattere(21, true));

    VideoCap1_ = new AreaVideo(this);
    VideoCap1_->setObjectName(QStringLiteral("VideoCap1"));
    VideoCap1_->setGeometry(Twip(120, 550, 6255, 5535));

    CMDStart_ = Pulsante(this, "CMDStart", 120, 1185, IconaVistaLive());
    SSCommand1_ = Pulsante(this, "SSCommand1", 1380, 1185, QIcon());
    SSCommand1_->setText(QStringLiteral("REC"));
    SSCommand1_->setFont(Carattere(11, false));
    CMDStop_ = Pulsante(this, "CMDStop", 2640, 1185, IconaStop());
    CMDSnapShot_ = Pulsante(this, "CMDSnapShot", 3900, 1185, IconaSnapshot());
    ChiudiPnCmd_ = Pulsante(this, "ChiudiPnCmd", 5425, 945, IconaChiudi());
    ColoraRec(kRecInizio);

    cboVideoCompressor_ = new QComboBox(this);
    cboVideoCompressor_->setObjectName(QStringLiteral("cboVideoCompressor"));
    cboVideoCompressor_->setEditable(false);
    cboVideoCompressor_->setGeometry(Twip(3240, 7320, 3075, 300));

    connect(CMDStart_, &QPushButton::clicked, this, &Form1::CMDStart_Click);
    connect(SSCommand1_, &QPushButton::clicked, this, &Form1::SSCommand1_Click);
    connect(CMDStop_, &QPushButton::clicked, this, &Form1::CMDStop_Click);
    connect(CMDSnapShot_, &QPushButton::clicked, this, &Form1::CMDSnapShot_Click);
    connect(CMDSnapShot_, &QPushButton::pressed, this, [this] { CMDSnapShot_Colore(kGiallo); });
    connect(CMDSnapShot_, &QPushButton::released, this, [this] { CMDSnapShot_Colore(kArgento); });
    connect(ChiudiPnCmd_, &QPushButton::clicked, this, &QWidget::close);
    connect(&TimerRec_, &ZubTimer::timeout, this, &Form1::TimerRec_Timer);

    connect(&kit_, &VideoCap::EsitoApertura, this, &Form1::Esito);
    connect(&kit_, &VideoCap::Fotogramma, VideoCap1_, &AreaVideo::Mostra);
    connect(&kit_, &VideoCap::FlussoPerso, this, [this] { Avviso(TestoEsito(-5)); });
    connect(&kit_, &VideoCap::ErroreScrittura, this,
            [this](const QString& testo) { Avviso(QLatin1String(kErroreScrittura) + testo); });
}

Form1::~Form1() { kit_.Stop(); }

void Form1::Form1_Load() {
    setCursor(Qt::ArrowCursor);
    stato_ = ParametriRigaComando(rigaComando_);
    setFixedSize(6600 / 15 - kLarghezzaCornice, (7600 + 7) / 15 - kAltezzaCornice);
    CMDSnapShot_->setEnabled(false);
    CreaCartelleAvi(CartellaProgramma(), stato_);

    lblNumtelecamera_->setText(QStringLiteral("N°") + stato_.NumTelecamera);
    if (stato_.ModoManager) {
        lblIPAddress_->hide();
        lblNumCliente_->setText(u'C' + stato_.NumCliente);
        lblNumCliente_->show();
    } else {
        lblIPAddress_->setText(QStringLiteral("IP: ") + IndirizzoMascherato(stato_.IndirizzoCamera));
        lblIPAddress_->show();
        lblNumCliente_->hide();
    }

    QStringList nomi;
    for (const CompressoreVideo& c : VideoCap::Compressori()) nomi.append(c.Name);
    cboVideoCompressor_->clear();
    cboVideoCompressor_->addItems(nomi);
    cboVideoCompressor_->setCurrentIndex(SceltaCompressore(nomi));

    switch (SceltaAvvio(stato_)) {
        case AvvioAutomatico::VistaLive:
            CMDStart_Click();
            break;
        case AvvioAutomatico::RegistrazioneTemporizzata:
            TimerRec_.setInterval(IntervalloTimerRec(stato_.TempoRegistrazione));
            TimerRec_.setEnabled(true);
            SSCommand1_Click();
            break;
        case AvvioAutomatico::Nessuno:
            break;
    }
}

void Form1::CMDStart_Click() {
    CMDStart_->setEnabled(false);
    CMDSnapShot_->setEnabled(true);
    kit_.Stop();
    kit_.ImpostaCatturaSuFile(false);
    kit_.ApriCameraIP(stato_.IndirizzoCamera, stato_.UtenteCamera, stato_.PasswordCamera);
}

void Form1::SSCommand1_Click() {
    if (coloreRec_ == kRecAttivo) return;
    ColoraRec(kRecAttivo);
    CMDSnapShot_->setEnabled(true);
    CMDStart_->setEnabled(false);
    kit_.Stop();
    kit_.ImpostaOpzioneRegistrazione2(true);
    kit_.ImpostaCatturaSuFile(true);
    kit_.ImpostaCompressore(static_cast<int16_t>(cboVideoCompressor_->currentIndex()));
    const QDateTime adesso = TempoZub::DataOra();
    NomeFileAvi_ = ::NomeFileAvi(stato_.NumTelecamera, adesso);
    kit_.ImpostaNomeFileCattura(PercorsoCattura(CartellaProgramma(), stato_, NomeFileAvi_));
    kit_.ApriCameraIP(stato_.IndirizzoCamera, stato_.UtenteCamera, stato_.PasswordCamera);
}

void Form1::CMDStop_Click() {
    kit_.Stop();
    ColoraRec(kRecFermo);
    SSCommand1_->setEnabled(true);
    CMDStart_->setEnabled(true);
    CMDSnapShot_->setEnabled(false);
}

void Form1::CMDSnapShot_Click() {
    const QString percorso = PercorsoSnapshot(CartellaProgramma(), stato_, TempoZub::DataOra());
    if (percorso.isEmpty()) return;
    QString errore;
    if (!kit_.SnapshotJPEG(percorso, 90, &errore) && !errore.isEmpty())
        Avviso(QLatin1String(kErroreScrittura) + errore);
}

void Form1::CMDSnapShot_Colore(const QColor& sfondo) {
    CMDSnapShot_->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; }").arg(Rgb(sfondo)));
}

void Form1::ColoraRec(const QColor& colore) {
    coloreRec_ = colore;
    SSCommand1_->setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(Rgb(colore)));
}

void Form1::TimerRec_Timer() {
    TimerRec_.setEnabled(false);
    kit_.Stop();
    if (stato_.RegistraPerEmail == 1) SpostaInAviMail(CartellaProgramma(), stato_, NomeFileAvi_);
    finito_ = true;
    emit Fine();
}

void Form1::Esito(int esito) {
    EsitoConnessione_ = static_cast<int16_t>(esito);
    if (esito != 1) Avviso(TestoEsito(esito));
}

void Form1::Avviso(const QString& testo) {
    if (testo.isEmpty()) return;
    MostraMessaggio(this, QMessageBox::NoIcon, QStringLiteral("Oculo"), testo);
}

void Form1::closeEvent(QCloseEvent* evento) {
    // A clip cut off without its index would hardly play: the kit closes it first.
    kit_.Stop();
    evento->accept();
    if (!finito_) {
        finito_ = true;
        emit Fine();
    }
}

}  // namespace oculo
