#include "zub/console/tastierino_console.h"

#include <array>

#include "common/controlla_range.h"
#include "zub/console/blocco_console.h"
#include "zub/console/contesto_console.h"
#include "zub/console/stato_console.h"
#include "zub/frame/sito_cliente.h"
#include "zub/link/codici_protocollo.h"

namespace {

using enum ControlloConsole;

constexpr std::array<ControlloConsole, 5> kCampi{txtAccount, NumSett, NumOC, NumZona, NumMem};

// The commands of each number field, off while the keypad fills it.
void AbilitaComandiCampo(ContestoConsole& c, int destinazione, bool abilitati) {
    switch (destinazione) {
        case kTastierinoSettore:
            for (ControlloConsole b : {AccAR, AccPE, AccHO, AccON, AccOFF}) c.comandi.Abilita(b, abilitati);
            break;
        case kTastierinoUscita:
            c.comandi.Abilita(AttDisOC, abilitati);
            break;
        case kTastierinoZona:
            c.comandi.Abilita(EscRecZona, abilitati);
            break;
        case kTastierinoMemoria:
            c.comandi.Abilita(cmdMEM, abilitati);
            break;
        default:
            break;
    }
}

void Enter(ContestoConsole& c) {
    const Dati_Cliente& m = Cliente().MappaCliente;
    c.console.TastierinoInUso = true;
    switch (c.console.DestinazioneTastierino) {
        case kTastierinoAccount:
            cmdSblocco_Click(c);
            break;
        case kTastierinoSettore:
            if (m.TipoLink == Protocollo_X) {
                ControllaCampo(c, NumSett, 1, 64);
                c.comandi.Abilita(AccPE, true);
            } else {
                ControllaCampo(c, NumSett, 1, 4);
            }
            for (ControlloConsole b : {AccAR, AccHO, AccON, AccOFF}) c.comandi.Abilita(b, true);
            break;
        case kTastierinoUscita:
            ControllaCampo(c, NumOC, 1, m.NumUscite);
            c.comandi.Abilita(AttDisOC, true);
            break;
        case kTastierinoZona:
            ControllaCampo(c, NumZona, 1, m.NumZone);
            c.comandi.Abilita(EscRecZona, true);
            break;
        case kTastierinoMemoria:
            ControllaCampo(c, NumMem, 1, 200);
            c.comandi.Abilita(cmdMEM, true);
            break;
        default:
            break;
    }
    c.comandi.VisibileTastierino(false);
}

}  // namespace

ControlloConsole CampoTastierino(int destinazione) {
    return destinazione >= 0 && destinazione < int(kCampi.size()) ? kCampi[std::size_t(destinazione)]
                                                                  : txtAccount;
}

bool ControllaCampo(ContestoConsole& c, ControlloConsole campo, int minimo, int massimo) {
    if (minimo > massimo) return false;
    const QString testo = c.comandi.Testo(campo);
    const EsitoRange esito = ControllaRangeTesto(testo, minimo, massimo);
    // Written only when it differs, so the rewrite does not fire the change again.
    if (esito.testo != testo) c.comandi.ImpostaTesto(campo, esito.testo);
    if (!esito.inRange) c.comandi.Beep();
    return esito.inRange;
}

void ApriTastierino(ContestoConsole& c, int destinazione) {
    c.comandi.VisibileTastierino(true);
    c.console.DestinazioneTastierino = destinazione;
    if (destinazione == kTastierinoAccount) return;
    c.comandi.ImpostaTesto(CampoTastierino(destinazione), QString());
    AbilitaComandiCampo(c, destinazione, false);
}

void CampoAttivato(ContestoConsole& c, int destinazione) {
    if (Cliente().MappaCliente.Touchscreen == 1) ApriTastierino(c, destinazione);
}

void Tasti_Click(ContestoConsole& c, int Index) {
    if (Index == kTastoEnter) {
        Enter(c);
        return;
    }
    if (Index < 0 || Index > 9) return;
    const ControlloConsole campo = CampoTastierino(c.console.DestinazioneTastierino);
    const QString testo = c.comandi.Testo(campo) + QChar(u'0' + Index);
    c.comandi.ImpostaTesto(campo, testo.left(LunghezzaCampo(campo)));
}

void CampoCambiato(ContestoConsole& c, ControlloConsole campo) {
    const Dati_Cliente& m = Cliente().MappaCliente;
    if (m.Touchscreen != 0) return;
    if (campo == NumMem) ControllaCampo(c, NumMem, 1, 999);
    if (campo == NumOC) ControllaCampo(c, NumOC, 1, m.NumUscite);
    if (campo == NumZona) ControllaCampo(c, NumZona, 1, m.NumZone);
}
