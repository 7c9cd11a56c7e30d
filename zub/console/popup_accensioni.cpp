#include "zub/console/popup_accensioni.h"

#include "zub/console/comandi_operatore.h"
#include "zub/console/contesto_console.h"
#include "zub/console/stato_console.h"
#include "zub/frame/cliente_dati.h"
#include "zub/frame/run_state.h"
#include "zub/link/codici_protocollo.h"

namespace {

QString Didascalia(int settore) { return u' ' + Msg(203) + u' ' + QString::number(settore); }

// OFF for an armed sector, the arming modes for a disarmed one.
std::array<bool, 5> ModiPerStato(const QString& stato, const std::array<bool, 5>& ammessi) {
    const bool spento = stato == u"OFF";
    std::array<bool, 5> modi{};
    for (int m = MODO_ON; m <= MODO_OFF; ++m)
        modi[std::size_t(m)] = ammessi[std::size_t(m)] && (spento != (m == MODO_OFF));
    return modi;
}

}  // namespace

ContenutoPopup ContenutoSettore(int indice, const QString& stato) {
    ContenutoPopup p;
    p.settore = indice + 1;
    p.didascalia = Didascalia(p.settore);
    p.NumSett = QString::number(p.settore);
    p.modi = ModiPerStato(stato, {true, true, true, true, true});
    return p;
}

ContenutoPopup ContenutoPuntoAccesso(const Dati_Punto_Accesso& punto, const QString& stato) {
    const std::array<bool, 5> ammessi{punto.AbilitaON, punto.AbilitaHO, punto.AbilitaAR, punto.AbilitaPE,
                                      punto.AbilitaOFF};
    ContenutoPopup p;
    p.settore = punto.Settore;
    if (p.settore == 0) {
        p.didascalia = QStringLiteral("  - M.S. -");
        p.statoVisibile = false;
        p.NumSett = QStringLiteral("0");
        p.modi = ammessi;
        return p;
    }
    p.didascalia = Didascalia(p.settore);
    p.NumSett = QString::number(p.settore);
    p.modi = ModiPerStato(stato, ammessi);
    return p;
}

QPoint PostoPuntoAccesso(QPoint cursore) {
    return {14 * cursore.x(), 14 * cursore.y() - kLarghezzaPopup / 2};
}

void ModoPopup(ContestoConsole& c, int modo) {
    if (!c.console.ChiamataDaMappaPA && c.console.TempoBloccoTastiera <= 0) return;
    Acc_Click(c, modo);
}
