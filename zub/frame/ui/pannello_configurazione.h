#pragma once
#include <QLabel>
#include <array>

class QPushButton;
struct LayoutFinestra;

// The configuration page SSPnConfig of the left column with its buttons
// SSCmdConfig(0..13). Whether the installer has it open is its own state.
class PannelloConfigurazione : public QLabel {
    Q_OBJECT
public:
    explicit PannelloConfigurazione(QWidget* colonna);

    // The captions from the message table.
    void Imposta_Testi();
    void Disponi(const LayoutFinestra& l);
    // Only the buttons of the open panel: 0 to 3 and the close button 13.
    void MostraComandiAperto();
    // SSCmdConfig(0..13) on or off, but for the button given (-1: none left out).
    void AbilitaComandi(bool abilitati, int tranne = -1);

    bool Aperto() const { return aperto_; }
    void ImpostaAperto(bool aperto) { aperto_ = aperto; }

signals:
    void SSCmdConfig_Premuto(int Index);

private:
    std::array<QPushButton*, 14> SSCmdConfig{};
    bool aperto_ = false;
};
