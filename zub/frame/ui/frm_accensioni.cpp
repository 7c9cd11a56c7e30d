#include "frm_accensioni.h"

#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "zub/console/popup_accensioni.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/zub_timer.h"

namespace {
struct PostoModo {
    const char* nome;
    const char* testo;
    QRect posto;
};
constexpr std::array<PostoModo, 5> kModi{{
    {"Acc_ON", "ON", {120, 360, 600, 495}},
    {"Acc_HO", "HO", {840, 360, 600, 495}},
    {"Acc_AR", "AR", {120, 900, 600, 495}},
    {"Acc_PE", "PE", {840, 900, 600, 495}},
    {"Acc_OFF", "OFF", {120, 1440, 1335, 495}},
}};
}  // namespace

FrmAccensioni::FrmAccensioni(QWidget* finestra)
    : QWidget(finestra, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
    setObjectName(QStringLiteral("FrmAccensioni"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    Posiziona(this, QRect(0, 0, kLarghezzaPopup, kAltezzaPopup));
    ImpostaColoreSfondo(this, ColoreVB(0x808080));
    SSPnAccensioni = CreaPannello(this, QStringLiteral("SSPnAccensioni"));
    Posiziona(SSPnAccensioni, QRect(0, 0, kLarghezzaPopup, kAltezzaPopup));
    // The caption in the free corner above the buttons, left of the state label.
    SSPnAccensioni->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    SSPnAccensioni->setContentsMargins(2, 2, 0, 0);
    SSPnAccensioni->installEventFilter(this);
    SSPnAccensioni->hide();
    lblStatoSett = Crea<QLabel>(SSPnAccensioni, QStringLiteral("lblStatoSett"));
    Posiziona(lblStatoSett, QRect(1170, 50, 350, 225));
    lblStatoSett->setText(QStringLiteral("--"));
    lblStatoSett->setAlignment(Qt::AlignCenter);
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSize(9);
    carattere.setBold(true);
    lblStatoSett->setFont(carattere);
    ImpostaColoreTesto(lblStatoSett, QColor(0, 0, 255));
    ImpostaColoreSfondo(lblStatoSett, QColor(224, 224, 224));
    for (int m = 0; m < int(kModi.size()); ++m) {
        const PostoModo& p = kModi[std::size_t(m)];
        auto* b = Crea<QPushButton>(SSPnAccensioni, QLatin1String(p.nome));
        b->setText(QLatin1String(p.testo));
        Posiziona(b, p.posto);
        connect(b, &QPushButton::clicked, this, [this, m] {
            emit Acc_Click(m);
            TmrVisPnACC->setEnabled(false);
            Chiudi();
        });
        Acc[std::size_t(m)] = b;
    }
    TmrVisPnACC = new ZubTimer(QStringLiteral("TmrVisPnACC"), 15000, true, this);
    connect(TmrVisPnACC, &ZubTimer::timeout, this, &FrmAccensioni::TmrVisPnACC_Timer);
}

void FrmAccensioni::Mostra(const ContenutoPopup& contenuto, const QString& stato, const QColor& sfondoStato,
                           QPoint twip) {
    SSPnAccensioni->show();
    lblStatoSett->setVisible(contenuto.statoVisibile);
    SSPnAccensioni->setText(contenuto.didascalia);
    if (contenuto.statoVisibile) {
        lblStatoSett->setText(stato);
        CambiaColoreSfondo(lblStatoSett, sfondoStato);
    }
    for (std::size_t m = 0; m < Acc.size(); ++m) Acc[m]->setEnabled(contenuto.modi[m]);
    move(PixelDaTwip(twip.x()), PixelDaTwip(twip.y()));
    show();
    raise();
    TmrVisPnACC->setEnabled(true);
}

void FrmAccensioni::Chiudi() {
    TmrVisPnACC->setEnabled(false);
    hide();
    emit Unload();
}

void FrmAccensioni::TmrVisPnACC_Timer() { Chiudi(); }

bool FrmAccensioni::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == SSPnAccensioni && evento->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(evento)->button() == Qt::RightButton) {
        Chiudi();
        return true;
    }
    return QWidget::eventFilter(oggetto, evento);
}
