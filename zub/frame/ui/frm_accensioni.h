#pragma once
#include <QWidget>
#include <array>

class QColor;
class QLabel;
class QPushButton;
class ZubTimer;
struct ContenutoPopup;

// The arming popup: the modes of one sector beside where the operator
// pointed. A frameless tool window of the main window, so it stays above it
// without taking the mouse. Its mode buttons only say which mode was chosen;
// it closes by them, by the right button on its panel and after 15 s.
class FrmAccensioni : public QWidget {
    Q_OBJECT
public:
    explicit FrmAccensioni(QWidget* finestra);

    // Filled, placed at a point of the screen in twips and shown, TmrVisPnACC started.
    void Mostra(const ContenutoPopup& contenuto, const QString& stato, const QColor& sfondoStato,
                QPoint twip);
    // FrmAccensioni.Unload: hidden, then Unload is signalled.
    void Chiudi();

signals:
    // Acc_ON .. Acc_OFF, by mode MODO_ON .. MODO_OFF; the popup closes after it.
    void Acc_Click(int modo);
    void Unload();

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void TmrVisPnACC_Timer();

    QLabel* SSPnAccensioni = nullptr;
    QLabel* lblStatoSett = nullptr;
    std::array<QPushButton*, 5> Acc{};
    ZubTimer* TmrVisPnACC = nullptr;
};
