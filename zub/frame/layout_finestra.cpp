#include "layout_finestra.h"

#include <algorithm>

#include "zub/frame/layout_console.h"

namespace {
constexpr int kLarghezzaColonna = 1900;
constexpr int kLatoPagina = 1755;
constexpr int kAltezzaPagina = 7755;
constexpr int kTopPagina = 1300;
constexpr int kLatoPulsanteBasso = 555;
constexpr int kLarghezzaConfig = 1584;
}  // namespace

LayoutFinestra CalcolaLayoutFinestra(QSize finestraTwips) {
    const int W = finestraTwips.width();
    const int H = finestraTwips.height();
    LayoutFinestra l;

    const int altezzaStato = H / 23;
    const int LC = H - altezzaStato - 600;
    l.AltezzaColonna = LC;
    l.SSPanel1 = QRect(100, 60, kLarghezzaColonna, LC);
    l.SSPanel2 = QRect(100, LC + 50, W - 210, altezzaStato);
    const int altezzaConsole = std::max(H / 25, 560);
    l.SSPanel3 =
        QRect(kLarghezzaColonna + 100, LC - altezzaConsole + 60, W - kLarghezzaColonna - 200, altezzaConsole);

    // Link buttons side by side at the top of the column.
    const int larghezzaLink = kLarghezzaColonna - kLarghezzaColonna / 2 - 50;
    const int altezzaLink = larghezzaLink / 2;
    const int leftLink = kLarghezzaColonna / 36;
    l.SSCommand[0] = QRect(leftLink, 100, larghezzaLink, altezzaLink);
    l.SSCommand[4] = QRect(larghezzaLink + leftLink, 100, larghezzaLink, altezzaLink);

    l.CMDMappe = QRect(60, 700, 555, 450);
    l.CMDSettori = QRect(660, 700, 555, 450);
    l.CMDUscite = QRect(1260, 700, 555, 450);
    l.Pagina = QRect(80, kTopPagina, kLatoPagina, kAltezzaPagina);

    // Tool row: above the bottom buttons on a tall column, else just below the pages.
    const int topStrumenti =
        LC >= 10600 ? LC - kLatoPulsanteBasso - 300 - altezzaLink : kTopPagina + kAltezzaPagina + 100;
    l.SSCommand[3] = QRect(80, topStrumenti, 555, altezzaLink);
    l.SSCommand[6] = QRect(l.SSCommand[3].x() + l.SSCommand[3].width() + 29, topStrumenti, 555, altezzaLink);
    l.SSCommand[5] = QRect(l.SSCommand[6].x() + l.SSCommand[6].width() + 29, topStrumenti, 600, altezzaLink);

    const int topBasso = LC - kLatoPulsanteBasso - 100;
    l.SSCommand[1] = QRect(80, topBasso, kLatoPulsanteBasso, kLatoPulsanteBasso);
    l.SSCommand[2] = QRect(1260, topBasso, kLatoPulsanteBasso, kLatoPulsanteBasso);

    for (int i = 0; i < 14; ++i)
        l.SSCmdConfig[i] = QRect((kLatoPagina - kLarghezzaConfig) / 2, 100 + (altezzaLink + 95) * i,
                                 kLarghezzaConfig, altezzaLink);

    // Console lock at the right end of the console row.
    const int larghezzaConsole = l.SSPanel3.width();
    const int leftAccount = larghezzaConsole - 200 - kLarghezzaTxtAccount;
    const int leftSblocco = leftAccount - 200 - kLarghezzaSblocco;
    const int leftBlocco = leftSblocco - 100 - kLarghezzaBlocco;
    l.txtAccount = QRect(leftAccount, kTopCampoAccount, kLarghezzaTxtAccount, kAltezzaCampoAccount);
    l.cmdSblocco = QRect(leftSblocco, kTopPulsanteConsole, kLarghezzaSblocco, kAltezzaPulsanteConsole);
    l.cmdblocco = QRect(leftBlocco, kTopPulsanteConsole, kLarghezzaBlocco, kAltezzaPulsanteConsole);

    const int mappaW = larghezzaConsole / 15 - 10;
    const int mappaH = (LC - altezzaConsole) / 15 - 10;
    l.DimensioneMappaMax = QString::number(mappaW) + u'x' + QString::number(mappaH);
    return l;
}
