#include "riga_messaggi.h"

#include <QFont>

#include "zub/frame/layout_finestra.h"
#include "zub/frame/messaggi_finestra.h"
#include "zub/frame/run_state.h"
#include "zub/frame/ui/controlli.h"
#include "zub/frame/ui/form1_colori.h"
#include "zub/frame/ui/immagini.h"
#include "zub/frame/zub_timer.h"

namespace {
// The information picture sits this many twips below the other two.
constexpr int kTopImgInfo = 50;
}  // namespace

RigaMessaggi::RigaMessaggi(QWidget* finestra) : QLabel(finestra) {
    setObjectName(QStringLiteral("SSPanel2"));
    ImpostaPannello(this);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblVisualizzaMess = Crea<QLabel>(this, QStringLiteral("lblVisualizzaMess"));
    Posiziona(lblVisualizzaMess, kPostoLblVisualizzaMess);
    ImpostaColoreSfondo(lblVisualizzaMess, ColoreVB(0x808080));
    ImpostaColoreTesto(lblVisualizzaMess, ColoreVB(0x00FFFF));
    // Arial as the line was designed; fontconfig gives Liberation Sans, of the same metrics.
    QFont carattere(QStringLiteral("Arial"));
    carattere.setPointSizeF(9.75);
    carattere.setBold(true);
    lblVisualizzaMess->setFont(carattere);
    ImgInfo = Crea<QLabel>(this, QStringLiteral("ImgInfo"));
    ImgAttesa = Crea<QLabel>(this, QStringLiteral("ImgAttesa"));
    ImgVisMess = Crea<QLabel>(this, QStringLiteral("ImgVisMess"));
    // One place for the three: the notice covers the waiting picture, which covers the information.
    for (QLabel* icona : {ImgInfo, ImgAttesa, ImgVisMess}) {
        Posiziona(icona, QRect(kLeftIconeStato, icona == ImgInfo ? kTopImgInfo : 0, kLatoIconeStato,
                               kLatoIconeStato));
        icona->raise();
        icona->hide();
    }
    ImpostaFigura(ImgInfo, QStringLiteral("info"));
    ImpostaFigura(ImgAttesa, QStringLiteral("attesa"));
    ImpostaFigura(ImgVisMess, QStringLiteral("messaggio"));
    tmrVisMes = new ZubTimer(QStringLiteral("tmrVisMes"), 10000, true, this);
    connect(tmrVisMes, &ZubTimer::timeout, this, &RigaMessaggi::tmrVisMes_Timer);
}

void RigaMessaggi::Imposta_Testi() {
    ImgInfo->setToolTip(Msg(kMsgSuggerimentoInfo));
    ImgAttesa->setToolTip(Msg(kMsgSuggerimentoAttesa));
    ImgVisMess->setToolTip(Msg(kMsgSuggerimentoVisMess));
}

QString RigaMessaggi::TestoMessaggio() const { return lblVisualizzaMess->text(); }

void RigaMessaggi::ImpostaTestoMessaggio(const QString& testo) { lblVisualizzaMess->setText(testo); }

void RigaMessaggi::VisibileImgVisMess(bool visibile) { ImgVisMess->setVisible(visibile); }

void RigaMessaggi::VisibileImgAttesa(bool visibile) { ImgAttesa->setVisible(visibile); }

void RigaMessaggi::VisibileImgInfo(bool visibile) { ImgInfo->setVisible(visibile); }

void RigaMessaggi::AbilitaTmrVisMes(bool abilitato) { tmrVisMes->setEnabled(abilitato); }

void RigaMessaggi::tmrVisMes_Timer() {
    for (QLabel* immagine : {ImgVisMess, ImgAttesa, ImgInfo}) immagine->hide();
    lblVisualizzaMess->setText(QString());
}
