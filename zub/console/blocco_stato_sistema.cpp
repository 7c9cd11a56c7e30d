#include "zub/console/blocco_stato_sistema.h"

#include "zub/console/vista_display.h"
#include "zub/frame/run_state.h"
#include "zub/link/stato_sistema_x.h"
#include "zub/link/stato_tabelle.h"
#include "zub/link/vista_link.h"
#include "zub/maps/stato_mappe.h"

namespace {

constexpr int kTipoCentrale = 0;
constexpr int kTipoRele = 2;

bool Acceso(std::uint8_t valore) { return valore == 1; }

}  // namespace

BloccoStatoSistema CalcolaBloccoStatoSistema(const StatoSistemaX& sistema, int uscita) {
    BloccoStatoSistema b;
    if (uscita < 1 || uscita > DatiPeriferica::kUnita) {
        const DatiPeriferica& c = sistema.Periferica(kTipoCentrale);
        b.Titolo = Msg(184);
        b.AC = Acceso(c.stato_COND[2][1]);
        b.BB = Acceso(c.stato_COND[3][1]);
        b.BT = Acceso(c.stato_COND[4][1]);
        for (int bit = 0; bit < 8; ++bit) b.F[std::size_t(bit + 1)] = ((sistema.stato_F_C >> bit) & 1) == 1;
        b.Tamper = Acceso(sistema.stato_TAMPER_G);
        b.Corrente = TestoCorrente(sistema.stato_ASSORBIMENTO_C);
        return b;
    }
    const DatiPeriferica& r = sistema.Periferica(kTipoRele);
    b.Titolo = Msg(185) + u' ' + QString::number(uscita);
    b.AC = Acceso(r.stato_COND[2][uscita]);
    b.BB = Acceso(r.stato_COND[3][uscita]);
    b.BT = Acceso(r.stato_COND[4][uscita]);
    b.Tamper = Acceso(r.stato_COND[0][uscita]);
    // The relay units' fuse byte is wired apart from the panel's: bits 1, 5
    // and 6 land one lamp lower, and a later bit wins a shared lamp, so F(2)
    // and F(7) are never written.
    const std::uint8_t f = r.stato_F[uscita];
    for (int bit = 0; bit < 8; ++bit) {
        const int lampada = (bit == 1 || bit == 5 || bit == 6) ? bit : bit + 1;
        b.F[std::size_t(lampada)] = ((f >> bit) & 1) == 1;
    }
    b.Corrente = TestoCorrente(r.stato_ASSORBIMENTO[uscita]);
    return b;
}

QString TestoCorrente(std::uint16_t milliampere, const QLocale& locale) {
    QLocale l(locale);
    l.setNumberOptions(l.numberOptions() | QLocale::OmitGroupSeparator);
    const double ampere = static_cast<std::int16_t>(milliampere) / 1000.0;
    QString t = l.toString(ampere, 'f', 3);
    const QString virgola = l.decimalPoint();
    if (t.contains(virgola)) {
        while (t.endsWith(l.zeroDigit())) t.chop(l.zeroDigit().size());
        if (t.endsWith(virgola)) t.chop(virgola.size());
    }
    return t.trimmed() + QStringLiteral(" A");
}

std::array<VoceUscita, 33> VociUscite(const StatoTabelle& tabelle, const StatoSistemaX& sistema) {
    std::array<VoceUscita, 33> voci{};
    const DatiPeriferica& c = sistema.Periferica(kTipoCentrale);
    const DatiPeriferica& r = sistema.Periferica(kTipoRele);
    for (int k = 0; k <= 32; ++k) {
        voci[std::size_t(k)].Rele = Acceso(tabelle.stato_rele[k + 1]);
        voci[std::size_t(k)].Attenzione = Acceso(k == 0 ? c.stato_ATTENZIONE[0] : r.stato_ATTENZIONE[k]);
    }
    return voci;
}

bool AttenzionePresente(const StatoSistemaX& sistema) {
    for (const DatiPeriferica& p : sistema.StatoPeriferica)
        for (int u = 0; u <= DatiPeriferica::kUnita; ++u)
            if (!p.stato_ATTENZIONE_STRINGA[u].isEmpty()) return true;
    return false;
}

QString TestoAttenzioneUscita(const StatoSistemaX& sistema, int uscita) {
    if (uscita >= 1 && uscita <= DatiPeriferica::kUnita)
        return sistema.Periferica(kTipoRele).stato_ATTENZIONE_STRINGA[uscita];
    return sistema.Periferica(kTipoCentrale).stato_ATTENZIONE_STRINGA[0];
}

SchedeTelefono PremiSSPnTEL(SchedeTelefono schede, int indice) {
    const bool suo = indice == 0 ? schede.PSTN : schede.GSM;
    if (suo) return SchedeTelefono{};
    SchedeTelefono nuove{false, false, false};
    (indice == 0 ? nuove.PSTN : nuove.GSM) = true;
    return nuove;
}

void SSPnUscita_Click(int uscita, StatoMappe& mappe, const StatoSistemaX& sistema, VistaDisplay& vista,
                      VistaRigaMessaggi& messaggi) {
    if (uscita < 0 || uscita > DatiPeriferica::kUnita) return;
    mappe.UscitaSelezionata = uscita;
    vista.MostraStatoSistema(CalcolaBloccoStatoSistema(sistema, uscita));
    const QString testo = TestoAttenzioneUscita(sistema, uscita);
    if (testo.isEmpty()) return;
    messaggi.ImpostaTestoMessaggio(Msg(193) + u' ' + testo);
    messaggi.VisibileImgInfo(true);
    messaggi.AbilitaTmrVisMes(true);
}
