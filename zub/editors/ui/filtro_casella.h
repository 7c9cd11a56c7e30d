#pragma once
#include <QObject>
#include <functional>

class QLineEdit;

// The key and focus rules of one of the editor's boxes. A digits-only box
// drops any key whose character is not a digit (Backspace, Enter and the
// control characters too) with a beep, and takes no such character from a
// paste either; keys without a character (Delete, the arrows) pass.
class FiltroCasella : public QObject {
public:
    struct Regole {
        bool soloCifre = false;
        // Runs at every key press, before the pressed character is added.
        std::function<void()> tasto;
        // Runs when the box loses the focus.
        std::function<void()> uscita;
    };

    FiltroCasella(QLineEdit* casella, Regole regole);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    Regole regole_;
};
