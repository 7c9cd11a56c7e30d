#include "zub/editors/ui/form2b.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

#include "common/twip.h"
#include "common/ui/controlla_range_campo.h"
#include "common/ui/controlli_finestra.h"
#include "common/ui/message_box.h"
#include "zub/editors/codici_operatore.h"
#include "zub/editors/impostazioni_carica.h"
#include "zub/editors/impostazioni_salva.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"

namespace {
// The client area; with its title bar and border the window is 9945 x 6420 twips.
constexpr QSize kClienteTwip(9825, 6000);
}  // namespace

Form2b::Form2b(ContestoForm2b& contesto, QWidget* proprietario)
    : FinestraEditore(QStringLiteral("Form2b"), proprietario,
                      Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      contesto_(contesto) {
    setFixedSize(PixelDaTwip(QRect(QPoint(), kClienteTwip)).size());
    SSTab1 = Crea<QTabWidget>(this, QStringLiteral("SSTab1"));
    Posiziona(SSTab1, QRect(60, 60, 9705, 5280));
    const auto pagina = [this](const char* nome) {
        auto* p = new QWidget;
        p->setObjectName(QLatin1String(nome));
        SSTab1->addTab(p, QString());
        return p;
    };
    CreaSchedaGenerale(pagina("Scheda_0"));
    CreaSchedaCollegamento(pagina("Scheda_1"));
    CreaSchedaConteggi(pagina("Scheda_2"));
    CreaSchedaCodici(pagina("Scheda_3"));
    CreaSchedaEmail(pagina("Scheda_4"));
    cmdChiudi = Crea<QPushButton>(this, QStringLiteral("cmdChiudi"));
    Posiziona(cmdChiudi, QRect(7965, 5445, 1800, 450));
    connect(cmdChiudi, &QPushButton::clicked, this, &Form2b::cmdChiudi_Click);
    Form2b_Load();
}

Form2b::~Form2b() { contesto_.ImpostaCampiConteggi(nullptr); }

void Form2b::Form2b_Load() {
    Imposta_Testi_Sistema();
    Carica_Impostazioni();
    txtConfigNum_[0]->setToolTip(QStringLiteral("1..700"));
    for (int i : {1, 2, 3}) txtConfigNum_[std::size_t(i)]->setToolTip(QStringLiteral("0..250"));
    txtConfigNum_[4]->setToolTip(QStringLiteral("0..32"));
    txtTempoSeqAuto->setToolTip(QStringLiteral("0,5..900 sec."));
    chkBloccoTastiera->show();
    cmbListaVoice->setVisible(chkAudioAttivo->isChecked());
    Centra_Form_Sistema();
    Carica_Codici_Operatore();
    contesto_.ImpostaModalitaPosizionamento();
    contesto_.ImpostaCampiConteggi(this);
    chkUsoSocket->setEnabled(true);
    AbilitaModulo(Cliente().MappaCliente.UsoSocket == 1);
    for (int i = 0; i < 5; ++i) txtConfigNum_Range(i);
    SSTab1->setCurrentIndex(0);
}

void Form2b::Imposta_Testi_Sistema() {
    setWindowTitle(Msg(48) + QStringLiteral(" - ") + Msg(107));
    for (const auto& [scheda, messaggio] : {std::pair{0, 51}, {1, 106}, {2, 107}, {3, 221}, {4, 255}})
        SSTab1->setTabText(scheda, Msg(messaggio));
    const std::pair<QLabel*, int> etichette[] = {
        {lblAccountConnessione, 61},
        {lblAccountTipo[0], 63},
        {lblAccountTipo[1], 64},
        {lblConteggio[0], 67},
        {lblConteggio[1], 68},
        {lblConteggio[2], 138},
        {lblConteggio[3], 217},
        {lblConteggio[4], 164},
        {numPortaSeriale, 69},
        {Label3, 70},
        {Label1, 182},
        {lblIndirizzoEmailDestinatario, 182},
        {lblIndirizzoHostServer, 183},
        {LblNumCodOpAbil, 220},
        {LblPortaSMTP, 251},
        {LblUsernameSMTP, 252},
        {LblPasswordSMTP, 253},
        {LblMittenteSMTP, 254},
    };
    for (const auto& [etichetta, messaggio] : etichette) etichetta->setText(Msg(messaggio));
    const std::pair<QAbstractButton*, int> caselle[] = {
        {chkAudioAttivo, 71},
        {chkBloccoTastiera, 72},
        {chkVisualizzaIcone, 73},
        {chkVisualizzaLog, 74},
        {chkSalvaLogEventi, 75},
        {chkVistaNuovoAllarme, 273},
        {chkRST_STOP_ALLARMI, 274},
        {chkTouchscreen, 114},
        {chkUsoSocket, 167},
        {ChkAllarmeAudioDisconessione, 168},
        {ChkInviaEmailSistemaDisconesso, 169},
        {chkabilitCmdPnSet, 232},
        {chkConfig[0], 233},
        {chkConfig[1], 236},
        {chkConfig[2], 238},
        {ChkEmailsegnalazionetec, 245},
        {chkEmailStatoSettore, 249},
        {chkEmailEventiTecnici, 250},
        {chkEmailFileReport, 267},
        {chkEmailFileAvi, 270},
        {cmdChiudi, 101},
    };
    for (const auto& [casella, messaggio] : caselle) casella->setText(Msg(messaggio));
    frmSettoriAssociati->setTitle(Msg(62));
}

// Centred as Centra_Form does: 200 twips above the middle.
void Form2b::Centra_Form_Sistema() {
    const QScreen* schermo = screen() ? screen() : QApplication::primaryScreen();
    if (!schermo) return;
    const QRect area = schermo->geometry();
    const QSize esterno = frameGeometry().size();
    move(area.x() + (area.width() - esterno.width()) / 2,
         area.y() + (area.height() - esterno.height()) / 2 - PixelDaTwip(200));
}

void Form2b::Carica_Impostazioni() {
    ControlliImpostazioni c = Valori();
    ::Carica_Impostazioni(Cliente(), contesto_.VociSintesi(), c, ClienteStato());
    Mostra(c);
    CaricaPorteSeriali();
}

QString Form2b::txtConfigNum(int indice) const {
    if (indice < 0 || indice >= int(txtConfigNum_.size())) return {};
    return txtConfigNum_[std::size_t(indice)]->text();
}

void Form2b::cmdChiudi_Click() {
    const auto risposta = MostraMessaggio(this, QMessageBox::Question, windowTitle(), Msg(102),
                                          QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    if (risposta != QMessageBox::Yes && risposta != QMessageBox::No) return;
    if (risposta == QMessageBox::Yes) {
        const ControlliImpostazioni c = Valori();
        // An enabled code that is not six digits would lock the console or open it with none.
        if (const auto riga = PrimaRigaNonValida(c, righeMostrate_)) {
            MostraMessaggio(this, QMessageBox::Warning, windowTitle(), Msg(223) + u' ' + Msg(224));
            SSTab1->setCurrentIndex(3);
            CodiceOP[std::size_t(*riga)]->setFocus();
            return;
        }
        contesto_.NascondiPulsantiMappe();
        const EsitoSalvaImpostazioni esito = ::Salva_Impostazioni(c, Cliente(), ClienteStato());
        if (esito.codiciUguali) MostraMessaggio(this, QMessageBox::Information, windowTitle(), Msg(279));
        if (esito.codiciNonValidi) MostraMessaggio(this, QMessageBox::Information, windowTitle(), Msg(224));
        ::Salva_Codici_Operatore(c, righeMostrate_, Cliente().CodiciOperatore);
    }
    Chiudi();
    contesto_.Chiusa(risposta == QMessageBox::Yes);
}

bool Form2b::TastoCifre(QEvent* evento, bool backspace) {
    auto* tasto = static_cast<QKeyEvent*>(evento);
    int codice = 0;
    if (tasto->key() == Qt::Key_Backspace) {
        if (backspace) return true;
        codice = 8;
    } else if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
        codice = 13;
    } else if (!tasto->text().isEmpty()) {
        codice = tasto->text().at(0).unicode();
    } else {
        return true;  // Delete, arrows and the like are no characters
    }
    Solo_Cifre(codice);
    return codice != 0;
}

bool Form2b::eventFilter(QObject* oggetto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    // Leaving for another window is no LostFocus.
    const bool lascia = tipo == QEvent::FocusOut &&
                        static_cast<QFocusEvent*>(evento)->reason() != Qt::ActiveWindowFocusReason &&
                        static_cast<QFocusEvent*>(evento)->reason() != Qt::PopupFocusReason;
    for (int i = 0; i < 5; ++i) {
        if (oggetto != txtConfigNum_[std::size_t(i)]) continue;
        if (tipo == QEvent::KeyPress) return !TastoCifre(evento, false);
        if (tipo == QEvent::MouseButtonRelease || lascia) txtConfigNum_Range(i);
        return false;
    }
    for (int i = 0; i < kMaxCodiciOperatore; ++i) {
        if (oggetto != CodiceOP[std::size_t(i)]) continue;
        if (tipo == QEvent::KeyPress) return !TastoCifre(evento, true);
        if (lascia) CodiceOP_LostFocus(i);
        return false;
    }
    if (oggetto == Txt_DNS_Name && tipo == QEvent::MouseButtonRelease) Txt_DNS_Name_MouseUp();
    return false;
}
