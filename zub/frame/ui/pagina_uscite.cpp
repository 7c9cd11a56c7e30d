#include "pagina_uscite.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <algorithm>

#include "zub/frame/run_state.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1_colori.h"

namespace {

const QColor kRosso(255, 0, 0);
const QColor kVerde(0, 192, 0);
const QColor kRossoScuro(192, 0, 0);
const QColor kTeal(0, 128, 128);

// The lamps' names must fit their 360 twips.
void CaratterePiccolo(QLabel* l) {
    QFont f = l->font();
    f.setPixelSize(8);
    f.setBold(true);
    l->setFont(f);
}

// A lamp: a small label whose background is its state.
QLabel* CreaLampada(QWidget* contenitore, const QString& nome, const QRect& twip, const QString& testo) {
    auto* l = Crea<QLabel>(contenitore, nome);
    Posiziona(l, twip);
    l->setAlignment(Qt::AlignCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setText(testo);
    CaratterePiccolo(l);
    ColoreFacciaPulsante(l);
    return l;
}

// A box with its caption at the top.
QLabel* CreaRiquadro(QWidget* contenitore, const QString& nome, const QRect& twip) {
    QLabel* p = CreaPannello(contenitore, nome);
    p->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Posiziona(p, twip);
    return p;
}

void Lampada(QLabel* l, const std::optional<bool>& rossa) {
    if (rossa) CambiaColoreSfondo(l, *rossa ? kRosso : kTeal);
}

void Testo(QLabel* l, const QString& t) {
    if (l->text() != t) l->setText(t);
}

}  // namespace

PaginaUscite::PaginaUscite(QWidget* pagina) : QObject(pagina) {
    for (int k = 0; k < int(SSPnUscita.size()); ++k) {
        const QRect posto = k == 0 ? QRect(900, 60, 360, 450)
                                   : QRect(60 + 420 * ((k - 1) % 4), 540 + 480 * ((k - 1) / 4), 360, 450);
        QLabel* box = CreaPannello(pagina, Nome("SSPnUscita", k));
        Posiziona(box, posto);
        QLabel* l = CreaLampada(box, Nome("lblStatoUscita", k), QRect(45, 60, 270, 330), QString::number(k));
        box->installEventFilter(this);
        l->installEventFilter(this);
        SSPnUscita[std::size_t(k)] = box;
        lblStatoUscita[std::size_t(k)] = l;
    }

    SSPnStatoSistemi = CreaRiquadro(pagina, QStringLiteral("SSPnStatoSistemi"), QRect(60, 4380, 1625, 1880));
    auto lampada = [this](const QString& nome, int colonna, int riga, const QString& testo) {
        return CreaLampada(SSPnStatoSistemi, nome, QRect(420 * colonna, 300 + 540 * riga, 360, 450), testo);
    };
    lblStatoUscita_AC = lampada(QStringLiteral("lblStatoUscita_AC"), 0, 0, QStringLiteral("AC"));
    lblStatoUscita_BB = lampada(QStringLiteral("lblStatoUscita_BB"), 1, 0, QStringLiteral("BB"));
    lblStatoUscita_BT = lampada(QStringLiteral("lblStatoUscita_BT"), 2, 0, QStringLiteral("BT"));
    lblStatoTamper_G = lampada(QStringLiteral("lblStatoTamper_G"), 3, 0, QStringLiteral("TMP"));
    for (int f = 1; f <= 8; ++f)
        lblStatoUscita_F[std::size_t(f)] =
            lampada(Nome("lblStatoUscita_F", f), (f - 1) % 4, 1 + (f - 1) / 4, QStringLiteral("F%1").arg(f));

    for (int i = 0; i < 2; ++i) {
        QLabel* tel = CreaPannello(pagina, Nome("SSPnTEL", i));
        Posiziona(tel, QRect(i == 0 ? 60 : 900, 6300, 780, 450));
        QLabel* l = CreaLampada(tel, Nome("lblStatoTEL", i), QRect(60, 60, 660, 330),
                                i == 0 ? QStringLiteral("PSTN") : QStringLiteral("GSM"));
        tel->installEventFilter(this);
        l->installEventFilter(this);
        SSPnTEL[std::size_t(i)] = tel;
        lblStatoTEL[std::size_t(i)] = l;
    }

    const QRect sotto(60, 6780, 1620, 930);
    SSPnUscita_ASS_6 = CreaRiquadro(pagina, Nome("SSPnUscita_ASS", 6), sotto);
    SSPnPSTN = CreaRiquadro(pagina, QStringLiteral("SSPnPSTN"), sotto);
    SSPnGSM = CreaRiquadro(pagina, QStringLiteral("SSPnGSM"), sotto);
    auto valore = [](QWidget* box, const QString& nome, const QRect& twip) {
        auto* l = Crea<QLabel>(box, nome);
        Posiziona(l, twip);
        l->setAlignment(Qt::AlignCenter);
        return l;
    };
    lblAssorbimento = valore(SSPnUscita_ASS_6, QStringLiteral("lblAssorbimento"), QRect(60, 360, 1500, 450));
    lblTens_PSTN = valore(SSPnPSTN, QStringLiteral("lblTens_PSTN"), QRect(60, 360, 1500, 450));
    SegnaleGSM = Crea<QProgressBar>(SSPnGSM, QStringLiteral("SegnaleGSM"));
    Posiziona(SegnaleGSM, QRect(60, 330, 1500, 240));
    SegnaleGSM->setRange(0, 255);
    SegnaleGSM->setValue(0);
    SegnaleGSM->setTextVisible(false);
    lblCreditoGsm = valore(SSPnGSM, QStringLiteral("lblCreditoGsm"), QRect(60, 600, 1500, 300));
    OffLine();
    MostraSchede();
}

void PaginaUscite::Imposta_Testi() {
    SSPnGSM->setText(Msg(186));
    SSPnPSTN->setText(Msg(187));
    SSPnUscita_ASS_6->setText(Msg(188));
    SSPnUscita[0]->setToolTip(Msg(184));
    for (int k = 1; k < int(SSPnUscita.size()); ++k)
        SSPnUscita[std::size_t(k)]->setToolTip(Msg(185) + u' ' + QString::number(k));
}

void PaginaUscite::VoceUscita(int k, bool rele, bool attenzione) {
    if (k < 0 || k >= int(SSPnUscita.size())) return;
    CambiaColoreSfondo(lblStatoUscita[std::size_t(k)], rele ? kRosso : kVerde);
    QLabel* box = SSPnUscita[std::size_t(k)];
    if (attenzione)
        CambiaColoreSfondo(box, kRossoScuro);
    else
        ColoreFacciaPulsante(box);
}

void PaginaUscite::MostraStatoSistema(const BloccoStatoSistema& b) {
    Testo(SSPnStatoSistemi, b.Titolo);
    Lampada(lblStatoUscita_AC, b.AC);
    Lampada(lblStatoUscita_BB, b.BB);
    Lampada(lblStatoUscita_BT, b.BT);
    Lampada(lblStatoTamper_G, b.Tamper);
    for (int f = 1; f <= 8; ++f) Lampada(lblStatoUscita_F[std::size_t(f)], b.F[std::size_t(f)]);
    Testo(lblAssorbimento, b.Corrente);
}

void PaginaUscite::LineeTelefoniche(const QString& tensione, const QString& credito, int segnale,
                                    bool guastoPSTN, bool guastoGSM) {
    Testo(lblTens_PSTN, tensione);
    Testo(lblCreditoGsm, credito);
    SegnaleGSM->setValue(std::clamp(segnale, 0, SegnaleGSM->maximum()));
    CambiaColoreSfondo(lblStatoTEL[0], guastoPSTN ? kRosso : kTeal);
    CambiaColoreSfondo(lblStatoTEL[1], guastoGSM ? kRosso : kTeal);
}

void PaginaUscite::OffLine() {
    for (int k = 0; k < int(SSPnUscita.size()); ++k) {
        ColoreFacciaPulsante(lblStatoUscita[std::size_t(k)]);
        ColoreFacciaPulsante(SSPnUscita[std::size_t(k)]);
    }
    for (QLabel* l : {lblStatoUscita_AC, lblStatoUscita_BT, lblStatoUscita_BB, lblStatoTamper_G})
        ColoreFacciaPulsante(l);
    for (int f = 1; f <= 8; ++f) ColoreFacciaPulsante(lblStatoUscita_F[std::size_t(f)]);
    for (QLabel* l : lblStatoTEL) ColoreFacciaPulsante(l);
    Testo(lblAssorbimento, QStringLiteral("--,-- A"));
    Testo(lblTens_PSTN, QStringLiteral("--,-- V"));
    SegnaleGSM->setValue(0);
    Testo(lblCreditoGsm, QStringLiteral("nn,nn €"));
}

void PaginaUscite::OffLineX() {
    OffLine();
    for (QLabel* l : lblStatoUscita) CambiaColoreSfondo(l, ColoreVB(0xE0E0E0));
}

void PaginaUscite::OnLineX() {
    Testo(lblCreditoGsm, QStringLiteral("nn,nn €"));
    Testo(lblTens_PSTN, QStringLiteral("--,-- V"));
}

void PaginaUscite::MostraVoci(int numRele) {
    for (int k = 1; k < int(SSPnUscita.size()); ++k) SSPnUscita[std::size_t(k)]->setVisible(k <= numRele);
}

void PaginaUscite::SSPnTEL_Click(int indice) {
    if (indice < 0 || indice > 1) return;
    schede_ = PremiSSPnTEL(schede_, indice);
    MostraSchede();
}

void PaginaUscite::MostraSchede() {
    SSPnPSTN->setVisible(schede_.PSTN);
    SSPnGSM->setVisible(schede_.GSM);
    SSPnUscita_ASS_6->setVisible(schede_.Corrente);
}

bool PaginaUscite::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() != QEvent::MouseButtonPress ||
        static_cast<QMouseEvent*>(evento)->button() != Qt::LeftButton)
        return QObject::eventFilter(oggetto, evento);
    for (int k = 0; k < int(SSPnUscita.size()); ++k)
        if (oggetto == SSPnUscita[std::size_t(k)] || oggetto == lblStatoUscita[std::size_t(k)]) {
            emit SSPnUscita_Premuto(k);
            return true;
        }
    for (int i = 0; i < 2; ++i)
        if (oggetto == SSPnTEL[std::size_t(i)] || oggetto == lblStatoTEL[std::size_t(i)]) {
            SSPnTEL_Click(i);
            return true;
        }
    return QObject::eventFilter(oggetto, evento);
}
