// The classic poll cycle: one ASK_STATO per panel message, selectors 1, 3, 2, 5, 6, 7, 8.
#include "zub/frame/run_state.h"
#include "zub/link/casella_richieste.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/collegamento.h"
#include "zub/link/sessione_classica.h"

namespace {

struct PassoASK {
    uint8_t passo;
    uint8_t selettore;
    uint8_t prossimo;
    const char* nome;
};

constexpr PassoASK kCiclo[] = {
    {12, SEL_STATO_ZONE_DIG, 11, "SEL_STATO_ZONE_DIG"}, {11, SEL_BYPASS_ZONE, 13, "SEL_BYPASS_ZONE"},
    {13, SEL_TAMPER_ZONE, 14, "SEL_TAMPER_ZONE"},       {14, SEL_STATO_SETT, 15, "SEL_STATO_SETT"},
    {15, SEL_USCITA_OC_DIG, 16, "SEL_USCITA_OC_DIG"},   {16, SEL_USCITA_RELE, 17, "SEL_USCITA_RELE"},
    {17, SEL_USCITA_SIRENE, 17, "SEL_USCITA_SIRENE"},
};
constexpr uint8_t kPrimoPasso = 12;
constexpr uint8_t kUltimoPasso = 17;

}  // namespace

void SessioneClassica::TmrSchedulazioneASK_Timer() {
    TmrSchedulazioneASK_.setEnabled(false);
    ZUB_TRACE(QStringLiteral(" >> TmrSchedulazioneASK_Timer : attivo "));
    if (InizioSchedulazioneASK) {
        ProssimaASK = kPrimoPasso;
        InizioSchedulazioneASK = false;
        AttivaSchedulazioneASK = true;
        FineSchedulazioneASK = false;
    }
    for (const PassoASK& p : kCiclo) {
        if (p.passo != ProssimaASK) continue;
        CasellaRichieste& c = link_.Casella();
        c.outmsg[1] = ASK_STATO;
        c.outmsg[2] = 0;
        c.outmsg[3] = p.selettore;
        c.outmsg[4] = 0;
        c.lung_tx = 4;
        ZUB_TRACE(QStringLiteral(" >> TmrSchedulazioneASK_Timer : Invio ASK_STATO - ") +
                  QLatin1String(p.nome) + QStringLiteral(" "));
        if (p.passo == kUltimoPasso) {
            AttivaSchedulazioneASK = false;
            ContatoreSchedulazione = kIdlePrimaDelCiclo;
            FineSchedulazioneASK = true;
        }
        ProssimaASK = p.prossimo;
        break;
    }
    link_.Timer().tmrSend->setEnabled(true);
}
