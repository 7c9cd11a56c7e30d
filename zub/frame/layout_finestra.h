#pragma once
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

// Where the main window's areas and fixed controls go for a window size.
// Everything is in twips, relative to the control's container.
struct LayoutFinestra {
    int AltezzaColonna = 0;          // height of the left column
    QRect SSPanel1;                  // left column
    QRect SSPanel2;                  // status bar
    QRect SSPanel3;                  // console row
    std::array<QRect, 7> SSCommand;  // in SSPanel1
    QRect CMDMappe, CMDSettori, CMDUscite;
    QRect Pagina;                             // each of the five pages of the left column
    std::array<QRect, 14> SSCmdConfig;        // in SSPnConfig
    QRect cmdblocco, cmdSblocco, txtAccount;  // in SSPanel3, from its right edge
    QString DimensioneMappaMax;               // largest map picture in pixels, "WxH"
};

LayoutFinestra CalcolaLayoutFinestra(QSize finestraTwips);

// Fixed places in the status bar.
inline constexpr QRect kPostoLblVisualizzaMess{2640, 60, 11475, 255};
inline constexpr int kLeftIconeStato = 1920;
inline constexpr int kLatoIconeStato = 480;
