#include "console_finestra.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/segnale_acustico.h"
#include "zub/console/blocco_console.h"
#include "zub/console/comandi_operatore.h"
#include "zub/console/popup_accensioni.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/tastierino_console.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/ui/form_helpers.h"
#include "zub/frame/ui/frm_accensioni.h"
#include "zub/frame/ui/pagina_settori.h"
#include "zub/frame/ui/tastierino.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/collegamento.h"
#include "zub/maps/vista_passaggio.h"

namespace {

using enum ControlloConsole;

constexpr std::array<ControlloConsole, 5> kCampiTastierino{txtAccount, NumSett, NumOC, NumZona, NumMem};

}  // namespace

ConsoleFinestra::ConsoleFinestra(QWidget& finestra, ServiziConsoleMinimi& console, VistaPassaggio& mappe,
                                 PaginaSettori& settori)
    : QObject(&finestra), finestra_(finestra), console_(&console), mappe_(mappe) {
    setObjectName(QStringLiteral("ConsoleFinestra"));
    console_->ImpostaVistaComandi(this);
    tastierino_ = finestra.findChild<Tastierino*>(QStringLiteral("ssTastierino"));
    if (tastierino_)
        connect(tastierino_, &Tastierino::Tasti_Click, this, [this](int i) {
            ContestoConsole c = console_->Contesto();
            Tasti_Click(c, i);
        });
    CollegaPulsanti();
    CollegaCampi();
    connect(&settori, &PaginaSettori::SSPnSettore_Click, this, [this](int Index) {
        ImpostaTesto(NumSett, QString::number(Index + 1));
        console_->StatoComandi.ChiamataDaMappaPA = false;
    });
    connect(&settori, &PaginaSettori::Rilasciato_Pannello_Settore, this,
            &ConsoleFinestra::Rilasciato_Pannello_Settore);
}

QWidget* ConsoleFinestra::Controllo(ControlloConsole c) const {
    return finestra_.findChild<QWidget*>(QLatin1String(NomeControllo(c)));
}

void ConsoleFinestra::CollegaPulsanti() {
    auto collega = [this](ControlloConsole c, void (*gestore)(ContestoConsole&)) {
        if (auto* b = qobject_cast<QPushButton*>(Controllo(c)))
            connect(b, &QPushButton::clicked, this, [this, gestore] {
                ContestoConsole contesto = console_->Contesto();
                gestore(contesto);
            });
    };
    collega(cmdMEM, cmdMEM_Click);
    collega(EscRecZona, EscRecZona_Click);
    collega(AttDisOC, AttDisOC_Click);
    collega(ResetAllarmi, ResetAllarmi_Click);
    collega(cmdblocco, cmdBlocco_Click);
    collega(cmdSblocco, cmdSblocco_Click);
    const std::array<ControlloConsole, 5> modi{AccON, AccHO, AccAR, AccPE, AccOFF};
    for (int m = MODO_ON; m <= MODO_OFF; ++m)
        if (auto* b = qobject_cast<QPushButton*>(Controllo(modi[std::size_t(m)])))
            connect(b, &QPushButton::clicked, this, [this, m] {
                ContestoConsole c = console_->Contesto();
                Acc_Click(c, m);
            });
}

void ConsoleFinestra::CollegaCampi() {
    for (std::size_t d = 0; d < kCampiTastierino.size(); ++d) {
        campi_[d] = Controllo(kCampiTastierino[d]);
        if (campi_[d]) campi_[d]->installEventFilter(this);
    }
    for (ControlloConsole c : {NumMem, NumOC, NumZona})
        if (auto* campo = qobject_cast<QLineEdit*>(Controllo(c)))
            connect(campo, &QLineEdit::textChanged, this, [this, c] {
                ContestoConsole contesto = console_->Contesto();
                CampoCambiato(contesto, c);
            });
}

bool ConsoleFinestra::eventFilter(QObject* oggetto, QEvent* evento) {
    if (!console_) return false;
    int destinazione = -1;
    for (int d = 0; d < int(campi_.size()); ++d)
        if (campi_[std::size_t(d)] && oggetto == campi_[std::size_t(d)].data()) destinazione = d;
    if (destinazione < 0) return false;
    ContestoConsole c = console_->Contesto();
    switch (evento->type()) {
        case QEvent::FocusIn:
            CampoAttivato(c, destinazione);
            return false;
        case QEvent::MouseButtonPress:
            if (destinazione == kTastierinoAccount) c.console.DestinazioneTastierino = kTastierinoAccount;
            return false;
        case QEvent::KeyPress: {
            if (destinazione != kTastierinoAccount) return false;
            auto* tasto = static_cast<QKeyEvent*>(evento);
            if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
                cmdSblocco_Click(c);
                return true;
            }
            if (tasto->key() == Qt::Key_Backspace || tasto->text().isEmpty()) return false;
            int codice = tasto->text().at(0).unicode();
            Solo_Cifre(codice);
            return codice == 0;
        }
        default:
            return false;
    }
}

void ConsoleFinestra::Rilasciato_Pannello_Settore(int Index) {
    StatoConsole& s = console_->StatoComandi;
    if (console_->Link().Stato().Dlogin != OKTAR_SET || s.TempoBloccoTastiera <= 0 ||
        Cliente().MappaCliente.ComandiPannelloSettori != 1)
        return;
    s.ChiamataDaMappaPA = false;
    PnAccensioni(Index);
}

void ConsoleFinestra::PnAccensioni(int Index) {
    QApplication::restoreOverrideCursor();
    if (!popup_) {
        popup_ = new FrmAccensioni(&finestra_);
        connect(popup_, &FrmAccensioni::Acc_Click, this, [this](int modo) {
            ContestoConsole c = console_->Contesto();
            ModoPopup(c, modo);
        });
        connect(popup_, &FrmAccensioni::Unload, this, &ConsoleFinestra::PopupChiuso);
    }
    StatoConsole& s = console_->StatoComandi;
    auto etichetta = [this](int settore) {
        return finestra_.findChild<QLabel*>(QStringLiteral("lblStatoSettore_%1").arg(settore - 1));
    };
    ContenutoPopup contenuto;
    QPoint posto;
    if (s.ChiamataDaMappaPA) {
        const auto& punti = Cliente().ElencoPuntiAccesso;
        if (Index < 1 || Index >= int(punti.size())) return;
        const Dati_Punto_Accesso& punto = punti[std::size_t(Index)];
        const QLabel* stato = punto.Settore != 0 ? etichetta(punto.Settore) : nullptr;
        contenuto = ContenutoPuntoAccesso(punto, stato ? stato->text() : QString());
        posto = PostoPuntoAccesso(s.PosizioneCursore);
    } else {
        const QLabel* stato = etichetta(Index + 1);
        contenuto = ContenutoSettore(Index, stato ? stato->text() : QString());
        const QWidget* colonna = finestra_.findChild<QWidget*>(QStringLiteral("SSPanel1"));
        const QWidget* pannello = finestra_.findChild<QWidget*>(QStringLiteral("SSPnSettore_%1").arg(Index));
        // Beside the left column, at the height of the sector's panel.
        if (colonna) posto.setX(TwipDaPixel(colonna->mapToGlobal(QPoint(colonna->width(), 0)).x()) + 100);
        if (pannello) posto.setY(TwipDaPixel(pannello->mapToGlobal(QPoint(0, 0)).y()));
    }
    ImpostaTesto(NumSett, contenuto.NumSett);
    const QLabel* stato = contenuto.settore != 0 ? etichetta(contenuto.settore) : nullptr;
    popup_->Mostra(contenuto, stato ? stato->text() : QString(),
                   stato ? stato->palette().color(QPalette::Window) : QColor(224, 224, 224), posto);
}

void ConsoleFinestra::PopupChiuso() {
    if (!console_) return;
    console_->Link().RiprendiPollX();
    if (auto* b = qobject_cast<QPushButton*>(Controllo(Cmdrefresh))) b->click();
}

QString ConsoleFinestra::Testo(ControlloConsole campo) const {
    auto* w = qobject_cast<QLineEdit*>(Controllo(campo));
    return w ? w->text() : QString();
}

void ConsoleFinestra::ImpostaTesto(ControlloConsole campo, const QString& testo) {
    if (auto* w = qobject_cast<QLineEdit*>(Controllo(campo))) w->setText(testo);
}

void ConsoleFinestra::Abilita(ControlloConsole c, bool abilitato) {
    if (QWidget* w = Controllo(c)) w->setEnabled(abilitato);
}

bool ConsoleFinestra::Abilitato(ControlloConsole c) const {
    const QWidget* w = Controllo(c);
    return w && w->isEnabled();
}

void ConsoleFinestra::Visibile(ControlloConsole c, bool visibile) {
    if (QWidget* w = Controllo(c)) w->setVisible(visibile);
}

void ConsoleFinestra::VisibileTastierino(bool visibile) {
    if (!tastierino_) return;
    if (!visibile) {
        tastierino_->hide();
        return;
    }
    // Above the command row, at the window's right edge.
    const QWidget* riga = finestra_.findChild<QWidget*>(QStringLiteral("SSPanel3"));
    const int left = finestra_.width() - tastierino_->width() - PixelDaTwip(100);
    const int top = (riga ? riga->y() : finestra_.height()) - tastierino_->height();
    tastierino_->move(left, top);
    tastierino_->show();
    tastierino_->raise();
}

void ConsoleFinestra::PulisciSegni(int n) { mappe_.PulisciSegni(n); }

void ConsoleFinestra::ChiudiPopupSettore() {
    if (console_ && popup_ && popup_->isVisible() && !console_->StatoComandi.ChiamataDaMappaPA)
        popup_->Chiudi();
}

void ConsoleFinestra::Beep() { ::Beep(); }
