// The window's controls as the plain values that the load and store work on.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "zub/editors/ui/form2b.h"
#include "zub/editors/ui/testo_caricato.h"

namespace {
bool Selezionato(const QListWidget* lista) { return lista->count() > 0 && lista->item(0)->isSelected(); }
}  // namespace

ControlliImpostazioni Form2b::Valori() const {
    ControlliImpostazioni c;
    for (int i = 0; i < 2; ++i) c.txtAccountTipo[std::size_t(i)] = txtAccountTipo[std::size_t(i)]->text();
    c.chkAudioAttivo = chkAudioAttivo->isChecked();
    for (int i = 0; i < cmbListaVoice->count(); ++i) c.cmbListaVoce_Voci << cmbListaVoice->itemText(i);
    c.cmbListaVoice = cmbListaVoice->currentIndex();
    c.chkBloccoTastiera = chkBloccoTastiera->isChecked();
    c.chkVisualizzaIcone = chkVisualizzaIcone->isChecked();
    c.chkVistaNuovoAllarme = chkVistaNuovoAllarme->isChecked();
    c.chkRST_STOP_ALLARMI = chkRST_STOP_ALLARMI->isChecked();
    c.chkVisualizzaLog = chkVisualizzaLog->isChecked();
    c.chkSalvaLogEventi = chkSalvaLogEventi->isChecked();
    for (int i = 0; i < 3; ++i) c.chkConfig[std::size_t(i)] = chkConfig[std::size_t(i)]->isChecked();
    c.chkTouchscreen = chkTouchscreen->isChecked();
    c.txtTempoSeqAuto = txtTempoSeqAuto->text();

    c.txtAccountConnessione = txtAccountConnessione->text();
    c.TipoLink = TipoLink[1]->isChecked() ? 1 : TipoLink[0]->isChecked() ? 0 : -1;
    for (int k = 0; k < 4; ++k)
        c.listaSettoreAssociato[std::size_t(k)] = Selezionato(listaSettoreAssociato[std::size_t(k)]);
    c.PortaCOMScelta = PortaCOMScelta;
    c.chkUsoSocket = chkUsoSocket->isChecked();
    c.txtIP_KOVRA = txtIP_KOVRA->text();
    c.TxtNumPortKovra = TxtNumPortKovra->text();
    c.Txt_DNS_Name = Txt_DNS_Name->text();

    for (int i = 0; i < 5; ++i) c.txtConfigNum[std::size_t(i)] = txtConfigNum_[std::size_t(i)]->text();
    c.chkabilitCmdPnSet = chkabilitCmdPnSet->isChecked();
    c.ChkAllarmeAudioDisconessione = ChkAllarmeAudioDisconessione->isChecked();

    c.NumCodOpAbil = NumCodOpAbil->text();
    for (int i = 0; i < kMaxCodiciOperatore; ++i) {
        c.CodiceOP[std::size_t(i)] = CodiceOP[std::size_t(i)]->text();
        c.StrCodiceOP[std::size_t(i)] = StrCodiceOP[std::size_t(i)]->text();
    }

    c.ChkInviaEmailSistemaDisconesso = ChkInviaEmailSistemaDisconesso->isChecked();
    c.EmailSistemaDisconesso = EmailSistemaDisconesso->text();
    c.ChkEmailsegnalazionetec = ChkEmailsegnalazionetec->isChecked();
    c.Emailsegnalazionetecnica = Emailsegnalazionetecnica->text();
    c.chkEmailStatoSettore = chkEmailStatoSettore->isChecked();
    c.chkEmailEventiTecnici = chkEmailEventiTecnici->isChecked();
    c.chkEmailFileReport = chkEmailFileReport->isChecked();
    c.chkEmailFileAvi = chkEmailFileAvi->isChecked();
    c.EmailHostServer = EmailHostServer->text();
    c.TxtPortaSMTP = TxtPortaSMTP->text();
    c.chkReq_TLS_SSL = chkReq_TLS_SSL->isChecked();
    c.TxtUsernameSMTP = TxtUsernameSMTP->text();
    c.TxtPasswordSMTP = TxtPasswordSMTP->text();
    c.TxtMittenteSMTP = TxtMittenteSMTP->text();
    c.NoSSLScelto = NoSSLScelto;
    return c;
}

// In the load's order: a control that changes runs its handler, as a choice of the user's would.
void Form2b::Mostra(const ControlliImpostazioni& c) {
    {
        // Filling the list selects nothing; only the stored index below is a choice.
        const QSignalBlocker blocco(cmbListaVoice);
        cmbListaVoice->clear();
        cmbListaVoice->addItems(c.cmbListaVoce_Voci);
        cmbListaVoice->setCurrentIndex(-1);
    }
    if (c.TipoLink >= 0) TipoLink[std::size_t(c.TipoLink)]->setChecked(true);
    for (int k = 0; k < 4; ++k) {
        QListWidget* lista = listaSettoreAssociato[std::size_t(k)];
        lista->item(0)->setSelected(c.listaSettoreAssociato[std::size_t(k)]);
    }
    chkRST_STOP_ALLARMI->setChecked(c.chkRST_STOP_ALLARMI);
    chkVistaNuovoAllarme->setChecked(c.chkVistaNuovoAllarme);
    chkabilitCmdPnSet->setChecked(c.chkabilitCmdPnSet);
    for (int i : {0, 1, 2})
        MostraTestoCaricato(txtConfigNum_[std::size_t(i)], c.txtConfigNum[std::size_t(i)]);
    MostraTestoCaricato(txtAccountConnessione, c.txtAccountConnessione);
    for (int i = 0; i < 2; ++i)
        MostraTestoCaricato(txtAccountTipo[std::size_t(i)], c.txtAccountTipo[std::size_t(i)]);
    PortaCOMScelta = c.PortaCOMScelta;
    chkBloccoTastiera->setChecked(c.chkBloccoTastiera);
    chkAudioAttivo->setChecked(c.chkAudioAttivo);
    cmbListaVoice->setCurrentIndex(c.cmbListaVoice);
    chkVisualizzaIcone->setChecked(c.chkVisualizzaIcone);
    chkVisualizzaLog->setChecked(c.chkVisualizzaLog);
    chkSalvaLogEventi->setChecked(c.chkSalvaLogEventi);
    MostraTestoCaricato(txtTempoSeqAuto, c.txtTempoSeqAuto);
    chkTouchscreen->setChecked(c.chkTouchscreen);
    for (int i : {4, 3}) MostraTestoCaricato(txtConfigNum_[std::size_t(i)], c.txtConfigNum[std::size_t(i)]);
    ChkAllarmeAudioDisconessione->setChecked(c.ChkAllarmeAudioDisconessione);
    ChkInviaEmailSistemaDisconesso->setChecked(c.ChkInviaEmailSistemaDisconesso);
    EmailSistemaDisconesso->setText(c.EmailSistemaDisconesso);
    for (int i = 0; i < 3; ++i) chkConfig[std::size_t(i)]->setChecked(c.chkConfig[std::size_t(i)]);
    ChkEmailsegnalazionetec->setChecked(c.ChkEmailsegnalazionetec);
    Emailsegnalazionetecnica->setText(c.Emailsegnalazionetecnica);
    chkEmailEventiTecnici->setChecked(c.chkEmailEventiTecnici);
    chkEmailStatoSettore->setChecked(c.chkEmailStatoSettore);
    chkEmailFileReport->setChecked(c.chkEmailFileReport);
    chkEmailFileAvi->setChecked(c.chkEmailFileAvi);
    EmailHostServer->setText(c.EmailHostServer);
    EmailHostServer_Change();
    TxtUsernameSMTP->setText(c.TxtUsernameSMTP);
    TxtPasswordSMTP->setText(c.TxtPasswordSMTP);
    TxtPortaSMTP->setText(c.TxtPortaSMTP);
    TxtMittenteSMTP->setText(c.TxtMittenteSMTP);
    chkReq_TLS_SSL->setChecked(c.chkReq_TLS_SSL);
    NoSSLScelto = c.NoSSLScelto;
    // The load's texts trigger neither side of the address and name exclusion.
    txtIP_KOVRA->setText(c.txtIP_KOVRA);
    TxtNumPortKovra->setText(c.TxtNumPortKovra);
    chkUsoSocket->setChecked(c.chkUsoSocket);
    Txt_DNS_Name->setText(c.Txt_DNS_Name);
}
