#include "mng_zub/ui/frm_archivio.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "common/ui/carattere_programma.h"
#include "common/ui/segnale_acustico.h"

namespace {

// Places are in twips, 15 to a pixel.
void Posto(QWidget* w, int l, int t, int larghezza, int altezza) {
    w->setGeometry(l / 15, t / 15, larghezza / 15, altezza / 15);
}

// Colours are written &HBBGGRR.
QString Colore(unsigned bgr) {
    return QStringLiteral("#%1%2%3")
        .arg(bgr & 0xFF, 2, 16, QChar(u'0'))
        .arg((bgr >> 8) & 0xFF, 2, 16, QChar(u'0'))
        .arg((bgr >> 16) & 0xFF, 2, 16, QChar(u'0'));
}

template <typename T>
T* Nuovo(QWidget* genitore, const char* nome) {
    auto* w = new T(genitore);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

QFont Arial12() {
    QFont f = CarattereProgramma();
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

}  // namespace

frmArchivio::frmArchivio(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmArchivio"));
    Beep = [] { ::Beep(); };
    CostruisciControlli();
    CostruisciSinottico();
    ImpostaImmagini();
    CostruisciRotazione();
}

void frmArchivio::CostruisciControlli() {
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    QFont font = CarattereProgramma();
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(Colore(0x808080)));
    setPalette(p);
    setFixedSize(14910 / 15, 10755 / 15);

    ListaClienti = Nuovo<QListWidget>(this, "ListaClienti");
    ListaClienti->setSortingEnabled(true);
    Posto(ListaClienti, 100, 120, 5895, 3375);

    fr1 = Nuovo<QGroupBox>(this, "fr1");
    fr1->setStyleSheet(
        QStringLiteral("QGroupBox { color: %1; background: %2; }").arg(Colore(0xFF0000), Colore(0x808080)));
    Posto(fr1, 100, 3600, 5895, 5250);
    struct Etichetta {
        QLabel** campo;
        const char* nome;
        int l, t, w, h;
    };
    const Etichetta etichette[] = {
        {&lblNumCliente, "lblNumCliente", 420, 420, 1290, 255},
        {&lblNomeCliente, "lblNomeCliente", 435, 780, 615, 255},
        {&lblIndirizzo, "lblIndirizzo", 435, 1140, 765, 255},
        {&lblcitta, "lblcitta", 435, 1500, 465, 255},
        {&lbltelefono, "lbltelefono", 435, 1860, 840, 225},
        {&lblnote, "lblnote", 360, 2220, 465, 255},
    };
    for (const Etichetta& e : etichette) {
        *e.campo = Nuovo<QLabel>(fr1, e.nome);
        Posto(*e.campo, e.l, e.t, e.w, e.h);
    }
    const int tStella[] = {420, 780, 1140, 1500, 1860};
    const int lStella[] = {105, 120, 120, 120, 105};
    for (int i = 0; i < 5; ++i) {
        Label1[i] = Nuovo<QLabel>(fr1, "Label1");
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->setText(QStringLiteral("*"));
        Label1[i]->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Colore(0xFF)));
        Posto(Label1[i], lStella[i], tStella[i], 135, 255);
    }
    const int tBox[] = {375, 735, 1095, 1455, 1800};
    const int wBox[] = {765, 3465, 3465, 3465, 3480};
    const int maxBox[] = {6, 40, 40, 30, 25};
    for (int i = 0; i < 5; ++i) {
        txtcliente[i] = Nuovo<QLineEdit>(fr1, "txtcliente");
        txtcliente[i]->setObjectName(QStringLiteral("txtcliente_%1").arg(i));
        txtcliente[i]->setMaxLength(maxBox[i]);
        Posto(txtcliente[i], 1980, tBox[i], wBox[i], 285);
        txtcliente[i]->installEventFilter(this);
    }
    // A new number takes letters and digits only: it becomes a folder and a switch of zub.
    txtcliente[0]->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9]{0,6}")), txtcliente[0]));
    txtcliente_5 = Nuovo<QPlainTextEdit>(fr1, "txtcliente_5");
    txtcliente_5->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Posto(txtcliente_5, 300, 2520, 5175, 1755);
    AttivaRotazione = Nuovo<QCheckBox>(fr1, "AttivaRotazione");
    Posto(AttivaRotazione, 1980, 2220, 1875, 195);
    QPushButton** pulsanti[] = {&btnNuovo, &btnModifica, &btnElimina, &btnAnnulla, &btnsalva};
    const char* nomi[] = {"btnNuovo", "btnModifica", "btnElimina", "btnAnnulla", "btnsalva"};
    const int lPulsanti[] = {300, 1370, 2460, 3540, 4620};
    for (int i = 0; i < 5; ++i) {
        *pulsanti[i] = Nuovo<QPushButton>(fr1, nomi[i]);
        Posto(*pulsanti[i], lPulsanti[i], 4380, 915, 795);
    }

    fr2 = Nuovo<QFrame>(this, "fr2");
    fr2->setFrameShape(QFrame::Panel);
    Posto(fr2, 100, 8940, 4935, 1695);
    btnZub = Nuovo<QPushButton>(fr2, "btnZub");
    Posto(btnZub, 120, 180, 1275, 1335);
    Label3 = Nuovo<QLabel>(fr2, "Label3");
    Label3->setText(QStringLiteral("PASSWORD"));
    Label3->setFont(Arial12());
    Label3->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Colore(0xFF)));
    Posto(Label3, 1440, 180, 1515, 255);
    Password = Nuovo<QLineEdit>(fr2, "Password");
    Password->setEchoMode(QLineEdit::Password);
    Password->setMaxLength(6);
    Password->setFont(Arial12());
    // Digits only, also from a paste: the code becomes one of zub's switches.
    Password->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), Password));
    Posto(Password, 1680, 480, 855, 330);
    Label2 = Nuovo<QLabel>(fr2, "Label2");
    Label2->setFont(Arial12());
    Label2->setWordWrap(true);
    Label2->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(Colore(0xFF0000)));
    Posto(Label2, 3060, 120, 1155, 615);
    txtTempoRotazione = Nuovo<QLineEdit>(fr2, "txtTempoRotazione");
    txtTempoRotazione->setText(QStringLiteral("000"));
    txtTempoRotazione->setMaxLength(3);
    txtTempoRotazione->setFont(Arial12());
    txtTempoRotazione->setToolTip(QStringLiteral("5..300sec."));
    Posto(txtTempoRotazione, 4260, 240, 555, 315);
    btnRotazione = Nuovo<QPushButton>(fr2, "btnRotazione");
    Posto(btnRotazione, 3600, 720, 795, 795);
    CmdSinotico = Nuovo<QPushButton>(this, "CmdSinotico");
    Posto(CmdSinotico, 5160, 9360, 855, 915);
    MSFlexGrid1 = Nuovo<QTableWidget>(this, "MSFlexGrid1");
    Posto(MSFlexGrid1, 6120, 540, 4575, 5295);

    // The gate sees every key of every control first, as the window's key preview did.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);

    connect(ListaClienti, &QListWidget::itemClicked, this, [this] { ListaClienti_Click(); });
    connect(btnNuovo, &QPushButton::clicked, this, &frmArchivio::btnNuovo_Click);
    connect(btnModifica, &QPushButton::clicked, this, &frmArchivio::btnModifica_Click);
    connect(btnElimina, &QPushButton::clicked, this, &frmArchivio::btnElimina_Click);
    connect(btnAnnulla, &QPushButton::clicked, this, &frmArchivio::btnAnnulla_Click);
    connect(btnsalva, &QPushButton::clicked, this, [this] { btnsalva_Click(); });
    connect(btnZub, &QPushButton::clicked, this, &frmArchivio::btnZub_Click);
}

void frmArchivio::Settaggi_Grafici() {
    setWindowTitle(Testi[1]);
    fr1->setTitle(QStringLiteral(" ") + Testi[2] + QStringLiteral(" "));
    QLabel* etichette[] = {lblNumCliente, lblNomeCliente, lblIndirizzo, lblcitta, lbltelefono, lblnote};
    for (int i = 0; i < 6; ++i) etichette[i]->setText(Testi[3 + i]);
    AttivaRotazione->setText(Testi[14]);
    Label2->setText(Testi[17]);
    QPushButton* pulsanti[] = {btnNuovo, btnModifica, btnElimina, btnAnnulla, btnsalva};
    for (int i = 0; i < 5; ++i) pulsanti[i]->setToolTip(Testi[18 + i]);
}

void frmArchivio::ImpostaGriglia() {
    MSFlexGrid1->hide();
    MSFlexGrid1->resize(13795 / 15, MSFlexGrid1->height());
    MSFlexGrid1->setColumnCount(21);
    MSFlexGrid1->setRowCount(1);
    MSFlexGrid1->horizontalHeader()->hide();
    MSFlexGrid1->verticalHeader()->hide();
    for (int c = 0; c < 21; ++c) {
        auto* cella = new QTableWidgetItem(c == 0 ? Testi[25] : c <= 4 ? Testi[25 + c] : Testi[30]);
        cella->setTextAlignment(Qt::AlignCenter);
        MSFlexGrid1->setItem(0, c, cella);
        if (c == 0 || c == 1 || c >= 5)
            MSFlexGrid1->setColumnWidth(c, (c == 0 ? 2500 : c == 1 ? 1100 : 800) / 15);
    }
    MSFlexGrid1->item(0, 0)->setBackground(QColor(Colore(0xCEC4BF)));
    MSFlexGrid1->item(0, 0)->setForeground(QColor(Colore(0xFF0000)));
    // Row 0 is an ordinary row, so its corner takes a double-click; it looks like a header.
    for (int c = 1; c < 21; ++c) MSFlexGrid1->item(0, c)->setBackground(QColor(Colore(0xC0C0C0)));
    // Columns 2 to 4 are as wide as their longest text, at least 1100 twips.
    const QFontMetrics metrica(MSFlexGrid1->font());
    const std::initializer_list<int> testi[] = {{27, 31, 32}, {28, 33, 34}, {29}};
    for (int c = 2; c <= 4; ++c) {
        int larghezza = 1100 / 15;
        for (int n : testi[c - 2]) larghezza = std::max(larghezza, metrica.horizontalAdvance(Testi[n]) + 12);
        MSFlexGrid1->setColumnWidth(c, larghezza);
    }
}
