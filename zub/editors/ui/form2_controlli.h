#pragma once
// The controls of the element pages that only the editor itself works on.
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct Form2::ControlliZona {
    QGroupBox* frNumero = nullptr;
    QLineEdit* txtNumLinea = nullptr;
    QPushButton* cmdLinePrev = nullptr;
    QPushButton* cmdLineNext = nullptr;
    QLabel* lblStringaZona = nullptr;
    QLineEdit* txtStringaZona = nullptr;
    QLabel* lblStringaZonaCentrale = nullptr;
    QLineEdit* txtStringaZonaCentrale = nullptr;
    QLabel* lblNumMappa = nullptr;
    QCheckBox* chkZonaAttiva = nullptr;
    QGroupBox* EventiLogZona = nullptr;
    QCheckBox* chkLogAllarmeZona = nullptr;
    QCheckBox* chkLogStatoZona = nullptr;
    QCheckBox* chkLogEsclZona = nullptr;
    QGroupBox* EventiAudioZona = nullptr;
    QCheckBox* chkAudioAllarmeZona = nullptr;
    QCheckBox* chkAudioStatoZona = nullptr;
    QCheckBox* chkAudioEsclZona = nullptr;
    QGroupBox* AttivaCamZona = nullptr;
    QCheckBox* chkCamAllarmeZona = nullptr;
    QCheckBox* chkCamStatoZona = nullptr;
    QLabel* lblCAMAssociata = nullptr;
    QLineEdit* txtCAMAssociata = nullptr;
    QLabel* lblTempoRecCam = nullptr;
    QLineEdit* TempoRecCam = nullptr;
    QPushButton* cmdElimina = nullptr;
    QGroupBox* frmRotazione = nullptr;
    QGroupBox* Frame2 = nullptr;
    QCheckBox* chkBoxMessaggi = nullptr;
    QLabel* lblZonaAssociata = nullptr;
    QLineEdit* txtZonaAssociata = nullptr;
    QCheckBox* ChkVisNumZona = nullptr;
    QLabel* lblNoteZona = nullptr;
    QLineEdit* txtNoteZona = nullptr;
    QCheckBox* chkInviaEmailEventiZona = nullptr;
    QPushButton* SSConfigMessaggiZona = nullptr;
    QWidget* pnconfiguramessaggizone = nullptr;
    QPushButton* cmdChiudiPNcfgMesszone = nullptr;
    QCheckBox* chkvis_mess_zonaattiva = nullptr;
    QCheckBox* chkvis_mess_anomalia = nullptr;
    QCheckBox* chkvis_mess_disqualifica = nullptr;
    QCheckBox* chkvis_mess_soppravvivenza = nullptr;
    QCheckBox* chkvis_mess_lentisporche = nullptr;
    QCheckBox* chkvis_mess_battbassa = nullptr;
    QCheckBox* chkvis_mess_antimask = nullptr;
};

struct Form2::ControlliUscita {
    QGroupBox* Frame1 = nullptr;
    QLineEdit* txtNumOC = nullptr;
    QPushButton* cmdOCPrev = nullptr;
    QPushButton* cmdOCNext = nullptr;
    QLabel* lblStringaOC = nullptr;
    QLineEdit* txtStringaOC = nullptr;
    QLabel* lblStringaOCcentrale = nullptr;
    QLineEdit* Text4 = nullptr;
    QLabel* lblNumMappa1 = nullptr;
    QCheckBox* chkOCAttivo = nullptr;
    QGroupBox* EventiLogOC = nullptr;
    QCheckBox* chkLogStatoOC = nullptr;
    QGroupBox* EventiAudioOC = nullptr;
    QCheckBox* chkAudioStatoOC = nullptr;
    QGroupBox* AttivaCamOC = nullptr;
    std::array<QLabel*, 2> lblAttivaCAM{};
    std::array<QCheckBox*, 2> chkStatoOC{};
    QLineEdit* txtCAMAssociataOC = nullptr;
    QLineEdit* TempoRecCamOC = nullptr;
    QPushButton* cmdElimina1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QCheckBox* chkVisNome = nullptr;
    QCheckBox* chkbypassBloccoTast = nullptr;
    QLabel* lblOCAssociato = nullptr;
    QLineEdit* txtOCAssociato = nullptr;
    QLabel* lblNoteOC = nullptr;
    QLineEdit* txtNoteOC = nullptr;
    QCheckBox* chkEmailEventOC = nullptr;
};

struct Form2::ControlliTelecamera {
    QGroupBox* Frame7 = nullptr;
    QLineEdit* txtNumCAM = nullptr;
    QPushButton* cmdCAMPrev = nullptr;
    QPushButton* cmdCAMNext = nullptr;
    QCheckBox* chkCAMAttivo = nullptr;
    QLabel* lblNumMappaCAM = nullptr;
    QGroupBox* Frame10 = nullptr;
    QGroupBox* Frame11 = nullptr;
    QPushButton* cmdEliminaCAM = nullptr;
    QLabel* lblNoteCAM = nullptr;
    QLineEdit* txtNoteCam = nullptr;
    QCheckBox* ChkVisNumCAM = nullptr;
    QCheckBox* chkInviaMailVideoRec = nullptr;
    QLineEdit* txtIDCam = nullptr;
    QLineEdit* txtPWCam = nullptr;
};

struct Form2::ControlliPuntoAccesso {
    QGroupBox* FramePA = nullptr;
    QLineEdit* txtNumPA = nullptr;
    QPushButton* cmdPAPrev = nullptr;
    QPushButton* cmdPANext = nullptr;
    QLabel* LblStringaPA = nullptr;
    QLineEdit* TxtStringaPA = nullptr;
    QLabel* lblNumMappaPA = nullptr;
    QCheckBox* chkPAAttivo = nullptr;
    QLabel* lblNumPartAssociata = nullptr;
    QLineEdit* txtNumPartAssociata = nullptr;
    QGroupBox* Frame12 = nullptr;
    QGroupBox* Frame6 = nullptr;
    QCheckBox* chkVisNomePA = nullptr;
    QCheckBox* chkbypassBloccoTastPA = nullptr;
    std::array<QGroupBox*, 2> Frame8{};
    std::array<QCheckBox*, 5> chkAbilPA{};
    QPushButton* cmdEliminaPA = nullptr;
};
