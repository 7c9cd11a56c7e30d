#pragma once
#include <QObject>
#include <QString>
#include <array>

#include "zub/frame/layout_settori.h"

class QLabel;
class QWidget;

// The protocol X sector panels on the sectors page SSPnStatoSettori: a panel
// SSPnSettore(i) per sector with its state label lblStatoSettore(i), and the
// description labels LblDesc_Settore(0..15). They start hidden: the sectors
// tab places and shows the configured ones.
class PaginaSettori : public QObject {
    Q_OBJECT
public:
    explicit PaginaSettori(QWidget* pagina);

    // Sector label k (0..63): the mode word on red, or "OFF" on green.
    void StatoSettoreX(int k, const QString& parola, bool acceso);
    // Off line: "--" on light grey.
    void SettoreOffLine(int k);
    // The sectors tab: the configured sectors' panels at their places.
    void Disponi(const PannelloSettori& pannello);

signals:
    // A mouse button released on panel k (0..63), outside its label.
    void SSPnSettore_Click(int Index);
    // A mouse button released on panel k or on its label.
    void Rilasciato_Pannello_Settore(int Index);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    std::array<QLabel*, 64> SSPnSettore{};
    std::array<QLabel*, 64> lblStatoSettore{};
    std::array<QLabel*, 16> LblDesc_Settore{};
};
