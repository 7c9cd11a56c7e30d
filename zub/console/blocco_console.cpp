#include "zub/console/blocco_console.h"

#include <array>

#include "common/testo.h"
#include "zub/console/contesto_console.h"
#include "zub/console/stato_console.h"
#include "zub/console/tastierino_console.h"
#include "zub/console/vista_comandi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_mappa_link.h"
#include "zub/link/vista_link.h"
#include "zub/maps/stato_mappe.h"

namespace {

using enum ControlloConsole;

enum class Effetto { Abilita, Disabilita, Invariato, SeResetAllarmi, SeSequenza };

struct RigaBlocco {
    ControlloConsole controllo;
    Effetto manuale, automatico, sblocco;
};

constexpr Effetto A = Effetto::Abilita;
constexpr Effetto D = Effetto::Disabilita;
constexpr Effetto I = Effetto::Invariato;

// What each lock and the unlock do to the controls.
constexpr std::array<RigaBlocco, 25> kTabellaBlocco{{
    {cmdSblocco, A, A, D},
    {txtAccount, A, A, D},
    {cmdblocco, D, D, A},
    {EscRecZona, D, D, A},
    {NumZona, D, D, A},
    {AttDisOC, D, D, A},
    {NumOC, D, D, A},
    {AccON, D, D, A},
    {AccHO, D, D, A},
    {AccAR, D, D, A},
    {AccPE, D, D, A},
    {AccOFF, D, D, A},
    {NumSett, D, D, A},
    {cmdMEM, D, D, A},
    {NumMem, D, D, A},
    {SSCommand_4, D, D, A},
    {ResetAllarmi, D, D, Effetto::SeResetAllarmi},
    {Cmdrefresh, D, I, A},
    {Cmdtmrsequenza, D, I, Effetto::SeSequenza},
    {SSCommand_5, D, I, A},
    {SSCommand_6, D, I, A},
    {CMDMappe, D, I, A},
    {CMDSettori, D, I, A},
    {CMDUscite, D, I, A},
    {SSCommand_0, D, I, I},
}};

bool ConCodiciOperatore() { return Cliente().CodiciOperatore.NumCodici >= 1; }

// The lock's operator line, written by the refresh pass.
void RigaBloccoAlGiornale(ContestoConsole& c) {
    if (!ConCodiciOperatore()) return;
    c.mappe.MessaggioReportPendente = true;
    c.mappe.MessaggioReport = RigaOperatore(Msg(226));
    c.link.Mappa().Aggiorna_Immagine();
}

void CodiceRifiutato(ContestoConsole& c, int messaggio) {
    VistaRigaMessaggi& riga = c.link.Vista().messaggi;
    riga.VisibileImgInfo(true);
    riga.ImpostaTestoMessaggio(Msg(messaggio));
}

}  // namespace

QString RigaOperatore(const QString& testo) {
    return QStringLiteral("> ") + TempoZub::Ora().toString(QStringLiteral("HH:mm:ss")) +
           QStringLiteral(" - ") + testo;
}

void ImpostaControlliBlocco(ContestoConsole& c, PassaggioBlocco passaggio) {
    const Dati_Cliente& m = Cliente().MappaCliente;
    // The popup would otherwise outlive the lock with its mode buttons live.
    if (passaggio != PassaggioBlocco::Sblocco) c.comandi.ChiudiPopupSettore();
    for (const RigaBlocco& r : kTabellaBlocco) {
        const Effetto e = passaggio == PassaggioBlocco::Manuale      ? r.manuale
                          : passaggio == PassaggioBlocco::Automatico ? r.automatico
                                                                     : r.sblocco;
        switch (e) {
            case Effetto::Abilita:
            case Effetto::Disabilita:
                c.comandi.Abilita(r.controllo, e == Effetto::Abilita);
                break;
            case Effetto::SeResetAllarmi:
                c.comandi.Abilita(r.controllo, m.RST_STOP_ALLARMI == 1);
                break;
            case Effetto::SeSequenza:
                // Shown again, not enabled: a manual lock keeps the restart off.
                if (m.TempoSeqAuto != 0) c.comandi.Visibile(r.controllo, true);
                break;
            case Effetto::Invariato:
                break;
        }
    }
}

void cmdBlocco_Click(ContestoConsole& c) {
    c.console.TempoBloccoTastiera = 0;
    ImpostaControlliBlocco(c, PassaggioBlocco::Manuale);
    RigaBloccoAlGiornale(c);
}

void TmrBloccoTastiera_Timer(ContestoConsole& c) {
    ZUB_TRACE(QStringLiteral(" >> TmrBloccoTastiera : attivo"));
    // Off line there is no panel to guard: unlocking there would enable every
    // command with nothing connected. The login starts the countdown again.
    if (c.link.Stato().Dlogin != OKTAR_SET) {
        c.TmrBloccoTastiera.setEnabled(false);
        return;
    }
    int& tempo = c.console.TempoBloccoTastiera;
    if (tempo <= 0) return;
    if (--tempo != 0) return;
    c.TmrBloccoTastiera.setEnabled(false);
    ImpostaControlliBlocco(c, PassaggioBlocco::Automatico);
    RigaBloccoAlGiornale(c);
}

void cmdSblocco_Click(ContestoConsole& c) {
    VistaRigaMessaggi& riga = c.link.Vista().messaggi;
    riga.VisibileImgInfo(false);
    riga.ImpostaTestoMessaggio(QString());
    const SitoCliente& sito = Cliente();
    if (sito.MappaCliente.Touchscreen == 1 && !c.console.TastierinoInUso) ApriTastierino(c, 0);
    c.console.TastierinoInUso = false;
    // The code is compared as the customer file holds it, in plain text.
    const QString codice = TrimBlanks(c.comandi.Testo(txtAccount));
    if (codice.isEmpty()) {
        CodiceRifiutato(c, 27);
        c.comandi.ImpostaTesto(txtAccount, QString());
        return;
    }
    const Dati_Codici_Operatore& op = sito.CodiciOperatore;
    if (op.NumCodici < 1) {
        if (codice != Zub().CodiceAccesso) {
            CodiceRifiutato(c, 28);
            return;
        }
    } else {
        int trovato = 0;
        for (int i = 1; i <= std::min<int>(op.NumCodici, kMaxCodiciOperatore) && trovato == 0; ++i)
            if (op.Codici[std::size_t(i)] == codice) trovato = i;
        if (trovato == 0) {
            CodiceRifiutato(c, 227);
            return;
        }
        QString testo = Msg(225) + u' ' + QString::number(trovato);
        const QString& nome = op.Nomi[std::size_t(trovato)];
        if (!nome.isEmpty()) testo += QStringLiteral(" - ") + nome;
        c.mappe.MessaggioReport = RigaOperatore(testo);
        c.mappe.MessaggioReportPendente = true;
    }
    c.comandi.VisibileTastierino(false);
    c.comandi.ImpostaTesto(txtAccount, QString());
    c.console.TempoBloccoTastiera = 15;
    if (sito.MappaCliente.BloccoTastiera == 1) c.TmrBloccoTastiera.setEnabled(true);
    ImpostaControlliBlocco(c, PassaggioBlocco::Sblocco);
    c.link.Mappa().Aggiorna_Immagine();
}
