#pragma once
#include <QObject>
#include <QString>
#include <array>

#include "zub/console/blocco_stato_sistema.h"

class QLabel;
class QProgressBar;
class QWidget;

// The relays page SSPnUscite: the item boxes SSPnUscita(0..32) (0 the panel,
// k relay unit k), the system status block SSPnStatoSistemi with its lamps,
// the PSTN and GSM buttons SSPnTEL(0..1), and below them one place shared by
// the current box SSPnUscita_ASS(6), the PSTN box and the GSM box.
class PaginaUscite : public QObject {
    Q_OBJECT
public:
    explicit PaginaUscite(QWidget* pagina);

    // The captions from the message table.
    void Imposta_Testi();

    void VoceUscita(int k, bool rele, bool attenzione);
    void MostraStatoSistema(const BloccoStatoSistema& blocco);
    void LineeTelefoniche(const QString& tensione, const QString& credito, int segnale, bool guastoPSTN,
                          bool guastoGSM);
    // Not logged in: every item, lamp and line lamp on button face, the values unknown.
    void OffLine();
    // Protocol X going off line: the items' lamps light grey, the rest as OffLine.
    void OffLineX();
    // Protocol X going on line: credit and line voltage unknown.
    void OnLineX();

    // The relays tab: the items of the relay units in use, the panel's always.
    void MostraVoci(int numRele);
    // A press of the PSTN (0) or GSM (1) button.
    void SSPnTEL_Click(int indice);

signals:
    // The operator clicked item k, on its box or its label.
    void SSPnUscita_Premuto(int k);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void MostraSchede();

    std::array<QLabel*, 33> SSPnUscita{};
    std::array<QLabel*, 33> lblStatoUscita{};
    QLabel* SSPnStatoSistemi = nullptr;
    QLabel* lblStatoUscita_AC = nullptr;
    QLabel* lblStatoUscita_BB = nullptr;
    QLabel* lblStatoUscita_BT = nullptr;
    QLabel* lblStatoTamper_G = nullptr;
    std::array<QLabel*, 9> lblStatoUscita_F{};  // 1..8
    std::array<QLabel*, 2> SSPnTEL{};
    std::array<QLabel*, 2> lblStatoTEL{};
    QLabel* SSPnUscita_ASS_6 = nullptr;
    QLabel* SSPnPSTN = nullptr;
    QLabel* SSPnGSM = nullptr;
    QLabel* lblAssorbimento = nullptr;
    QLabel* lblTens_PSTN = nullptr;
    QLabel* lblCreditoGsm = nullptr;
    QProgressBar* SegnaleGSM = nullptr;
    SchedeTelefono schede_;
};
