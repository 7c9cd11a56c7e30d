#pragma once
#include <QDialog>
#include <array>

class CorniceFinestra;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZubTimer;

// The open/new customer dialog. After a 3-second logo the operator chooses
// Open or New, types the customer number and the access code twice (or uses
// the on-screen keypad) and confirms. OK closes it (accepted) with NumCliente,
// CodiceAccesso, ClienteNuovo and, for New, RisoluzioneVideo set and, for New,
// the customer folder tree created; Cancel closes it rejected.
class Form3 : public QDialog {
    Q_OBJECT
public:
    explicit Form3(QWidget* proprietario = nullptr);

    // Event handlers under the system's names; the controls call them.
    void Timer8_Timer();
    void SSApri_Click();
    void SSNuovo_Click();
    void Ris_Video_Click();
    void SScmdTastierino_Click();
    void Tasti_Click(int indice);
    void Tasti_MouseMove(int indice);
    void cmdOK_Click();
    void cmdAnulla_Click();

    bool TastierinoVisibile() const { return tastierinoVisibile_; }
    QLineEdit* DestinazioneTastierino() const { return destinazione_; }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void ColoraTasti(int evidenziato);
    void Errore(int messaggio);
    bool CreaNuovo(const QString& numero);
    void Chiudi(const QString& numero, const QString& codice);

    QFrame* SSPanel1_;
    QLineEdit* txtFileCliente_;
    QLineEdit* txtAccount_;
    QLineEdit* txtAccountVerify_;
    QGroupBox* SSFrmRis_Video_;
    QComboBox* Ris_Video_;
    QPushButton* SSApri_;
    QPushButton* SSNuovo_;
    QPushButton* cmdOK_;
    QPushButton* cmdAnulla_;
    QPushButton* SScmdTastierino_;
    QFrame* ssTastierino_;
    std::array<QFrame*, 11> Picturet_{};
    std::array<QPushButton*, 11> Tasti_{};
    QLabel* Image1_;
    ZubTimer* Timer8_;
    CorniceFinestra* cornice_;

    QLineEdit* destinazione_ = nullptr;
    bool tastierinoVisibile_ = false;
};

// Shows a fresh Form3 modally over its owner; true after OK, false after Cancel.
bool EseguiForm3(QWidget* proprietario);
