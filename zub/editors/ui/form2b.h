#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "zub/editors/impostazioni_controlli.h"
#include "zub/editors/porte_seriali.h"
#include "zub/editors/ui/contesto_form2b.h"
#include "zub/editors/ui/finestra_editore.h"
#include "zub/maps/valori_posizionamento.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

// The settings window: codes, options, counts, the panel link, the e-mail
// settings with a test mail, and the operator codes of the open customer. It
// edits copies in its controls; only a Yes close stores them. While it is
// loaded its count boxes are what the refresh pass counts in placement mode.
class Form2b : public FinestraEditore, public CampiPosizionamento {
    Q_OBJECT
public:
    // Builds and loads the window (Form2b.Load).
    Form2b(ContestoForm2b& contesto, QWidget* proprietario);
    ~Form2b() override;

    // The close button's handler.
    void cmdChiudi_Click();

    // CampiPosizionamento: the count boxes; the points editor's fields are not here.
    QString txtConfigNum(int indice) const override;
    QString txtNumLinea() const override { return {}; }
    QString txtNumOC() const override { return {}; }
    QString txtNumCAM() const override { return {}; }
    QString txtNumPA() const override { return {}; }
    QString txtZonaAssociata() const override { return {}; }
    QString txtOCAssociato() const override { return {}; }
    QString txtNumPartAssociata() const override { return {}; }

protected:
    void RichiestaChiusura() override { cmdChiudi_Click(); }
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Form2b_Load();
    void Imposta_Testi_Sistema();
    void Carica_Impostazioni();
    void Carica_Codici_Operatore();
    void Centra_Form_Sistema();
    // The controls as values, and values into the controls (their handlers run).
    ControlliImpostazioni Valori() const;
    void Mostra(const ControlliImpostazioni& c);

    // Tabs.
    void CreaSchedaGenerale(QWidget* pagina);
    void CreaSchedaCollegamento(QWidget* pagina);
    void CreaSchedaConteggi(QWidget* pagina);
    void CreaSchedaCodici(QWidget* pagina);
    void CreaSchedaEmail(QWidget* pagina);

    // Handlers.
    void chkAudioAttivo_Click(bool checked);
    void cmbListaVoice_Click(int indice);
    void TipoLink_Click(int indice);
    void Combo1_Click(int indice);
    void chkUsoSocket_Click(bool checked);
    void AbilitaModulo(bool socket);
    void txtIP_KOVRA_Change();
    void Txt_DNS_Name_Change(const QString& testo);
    void Txt_DNS_Name_MouseUp();
    void chkReq_TLS_SSL_Click(bool checked);
    void EmailHostServer_Change();
    void cmdTestEmail_Click();
    void txtConfigNum_Range(int indice);
    void NumCodOpAbil_Change();
    void MostraRighe(int n);
    void CodiceOP_LostFocus(int indice);
    void CaricaPorteSeriali();
    // A key for a digits-only box: false when it is dropped.
    static bool TastoCifre(QEvent* evento, bool backspace);

    ContestoForm2b& contesto_;
    std::int16_t PortaCOMScelta = 0;
    std::uint8_t NoSSLScelto = 0;
    std::vector<VocePortaSeriale> porte_;
    int righeMostrate_ = 0;
    bool provaInCorso_ = false;

    QTabWidget* SSTab1;
    QPushButton* cmdChiudi;

    std::array<QLabel*, 2> lblAccountTipo{};  // lblAccountUtente, lblAccountInstallatore
    std::array<QLineEdit*, 2> txtAccountTipo{};
    QCheckBox* chkAudioAttivo = nullptr;
    QComboBox* cmbListaVoice = nullptr;
    QCheckBox* chkBloccoTastiera = nullptr;
    QCheckBox* chkVisualizzaIcone = nullptr;
    QCheckBox* chkVistaNuovoAllarme = nullptr;
    QCheckBox* chkRST_STOP_ALLARMI = nullptr;
    QCheckBox* chkVisualizzaLog = nullptr;
    QCheckBox* chkSalvaLogEventi = nullptr;
    std::array<QCheckBox*, 3> chkConfig{};
    QCheckBox* chkTouchscreen = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtTempoSeqAuto = nullptr;

    QLabel* lblAccountConnessione = nullptr;
    QLineEdit* txtAccountConnessione = nullptr;
    QGroupBox* frLink = nullptr;
    std::array<QRadioButton*, 2> TipoLink{};
    QGroupBox* frmSettoriAssociati = nullptr;
    std::array<QListWidget*, 4> listaSettoreAssociato{};
    QLabel* numPortaSeriale = nullptr;
    QComboBox* Combo1 = nullptr;
    QCheckBox* chkUsoSocket = nullptr;
    QLineEdit* txtIP_KOVRA = nullptr;
    QLineEdit* TxtNumPortKovra = nullptr;
    QLineEdit* Txt_DNS_Name = nullptr;

    std::array<QLabel*, 5> lblConteggio{};
    std::array<QLineEdit*, 5> txtConfigNum_{};
    QCheckBox* chkabilitCmdPnSet = nullptr;
    QCheckBox* ChkAllarmeAudioDisconessione = nullptr;

    QLabel* LblNumCodOpAbil = nullptr;
    QLineEdit* NumCodOpAbil = nullptr;
    std::array<QLabel*, kMaxCodiciOperatore> lblNumOp{};
    std::array<QLineEdit*, kMaxCodiciOperatore> CodiceOP{};
    std::array<QLineEdit*, kMaxCodiciOperatore> StrCodiceOP{};

    QCheckBox* ChkInviaEmailSistemaDisconesso = nullptr;
    QLabel* lblIndirizzoEmailDestinatario = nullptr;
    QLineEdit* EmailSistemaDisconesso = nullptr;
    QCheckBox* ChkEmailsegnalazionetec = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Emailsegnalazionetecnica = nullptr;
    QCheckBox* chkEmailStatoSettore = nullptr;
    QCheckBox* chkEmailEventiTecnici = nullptr;
    QCheckBox* chkEmailFileReport = nullptr;
    QCheckBox* chkEmailFileAvi = nullptr;
    QLabel* lblIndirizzoHostServer = nullptr;
    QLineEdit* EmailHostServer = nullptr;
    QLabel* LblPortaSMTP = nullptr;
    QLineEdit* TxtPortaSMTP = nullptr;
    QCheckBox* chkReq_TLS_SSL = nullptr;
    QLabel* LblUsernameSMTP = nullptr;
    QLineEdit* TxtUsernameSMTP = nullptr;
    QLabel* LblPasswordSMTP = nullptr;
    QLineEdit* TxtPasswordSMTP = nullptr;
    QLabel* LblMittenteSMTP = nullptr;
    QLineEdit* TxtMittenteSMTP = nullptr;
    QPushButton* cmdTestEmail = nullptr;
};
