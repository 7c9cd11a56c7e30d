#pragma once
#include <QFrame>
#include <array>

class QPushButton;

// The on-screen keypad ssTastierino of a touch-screen site: the digits
// Tasti(0..9) and ENTER Tasti(10). Its keys take no focus, so the field being
// typed keeps it.
class Tastierino : public QFrame {
    Q_OBJECT
public:
    explicit Tastierino(QWidget* finestra);

signals:
    void Tasti_Click(int Index);

private:
    std::array<QPushButton*, 11> Tasti{};
};
