#include "cliente_carica.h"

#include <QDir>
#include <QFileInfo>

#include "common/nomi_validi.h"
#include "common/prompt.h"
#include "common/testo.h"
#include "zub/frame/accesso_cliente.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/cliente_file.h"
#include "zub/frame/cliente_nuovo.h"
#include "zub/frame/impostazioni_zub.h"
#include "zub/frame/messaggi_cliente.h"
#include "zub/frame/risoluzione_cliente.h"
#include "zub/frame/run_state.h"
#include "zub/frame/settori_abilitati.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/vista_cliente.h"

namespace {

const QColor kColoreMappa(0x00, 0x80, 0x80);  // &H808000
const QColor kColoreMappaAttiva(0xFF, 0x00, 0x00);

constexpr int kPulsantiMappa = 64;
constexpr int kEtichetteMappa = 16;

void Traccia(const QString& testo) { ZUB_TRACE(QStringLiteral(" >> Carica_Cliente : ") + testo); }

// The customer could not be opened: the message, then the dialog again, or
// the end of the program in manager mode. True when the program ends.
bool Rifiuta(VistaClienteFinestra& finestra, const QString& messaggio) {
    MostraAvviso(IconaMessaggio::Critica, QStringLiteral("Zub"), messaggio);
    Zub().NumCliente.clear();
    Zub().CodiceAccesso.clear();
    if (!Zub().ModoManager) return false;
    finestra.TerminaProgramma();
    return true;
}

void NascondiControlliMappe(VistaClienteMappe& mappe, bool ancheColore) {
    for (int k = 0; k < kPulsantiMappa; ++k) {
        mappe.VisibileCmdMappa(k, false);
        if (ancheColore) mappe.ColoreTestoCmdMappa(k, kColoreMappa);
    }
    for (int k = 0; k < kEtichetteMappa; ++k) {
        mappe.VisibileLblDescMappa(k, false);
        mappe.TestoLblDescMappa(k, QString());
    }
}

void NuovoCliente(VistaClienteMappe& mappe) {
    StatoCliente& st = ClienteStato();
    Imposta_Default_Cliente(Cliente(), ImpostazioniZub::CodiceUtenteIniziale(),
                            ImpostazioniZub::CodiceInstallatoreIniziale());
    st.NumSettoriAbilitati = 1;
    st.ElencoSettoriAbilitati.fill(0);
    st.ElencoSettoriAbilitati[1] = 1;
    NascondiControlliMappe(mappe, true);
    mappe.VisibileCmdMappa(0, true);
    mappe.ColoreTestoCmdMappa(0, kColoreMappaAttiva);
    mappe.VisibileLblDescMappa(0, true);
    st.NumMappaAttiva = 1;
    st.StrIP_KOVRA = QStringLiteral("0.0.0.0");
    st.UsoTCP = false;
    st.AccessoInstallatore = false;
    Traccia(QStringLiteral("nuovo cliente ") + Zub().NumCliente);
}

bool ControlliMappe(VistaClienteMappe& mappe, const Dati_Cliente& m) {
    NascondiControlliMappe(mappe, false);
    if (m.NumMappe > kMaxMappe) {
        Traccia(QStringLiteral("numero di mappe ") + QString::number(m.NumMappe));
        return false;
    }
    const QString disegni = CartellaDisegni(Zub().NumCliente);
    for (int i = 1; i <= m.NumMappe; ++i) {
        const QString nome = TrimBlanks(m.Mappe[i].NomeFile);
        if (!NomeFileSemplice(nome)) continue;
        const QString file = TrovaFile(disegni, nome);
        if (file.isEmpty()) continue;
        // A picture that cannot be loaded costs only that map its picture.
        if (!mappe.CaricaImmagineMappa(i, file)) Traccia(QStringLiteral("immagine non caricata ") + file);
    }
    for (int i = 1; i <= m.NumMappe; ++i) {
        mappe.VisibileCmdMappa(i - 1, true);
        mappe.ColoreTestoCmdMappa(i - 1, kColoreMappa);
        if (i <= kEtichetteMappa && !m.Mappe[i].NomeFile.isEmpty())
            mappe.TestoLblDescMappa(i - 1, m.Mappe[i].Descrizione);
    }
    return true;
}

bool Carica(const VistaCliente& vista) {
    StatoZub& z = Zub();
    StatoCliente& st = ClienteStato();
    SitoCliente& sito = Cliente();
    for (;;) {
        st.PercorsoFileCliente.clear();
        if (z.CodiceAccesso.isEmpty() && z.NumCliente.isEmpty()) {
            if (!vista.finestra.MostraForm3()) {
                vista.finestra.TerminaProgramma();
                return false;
            }
        }
        // The number becomes part of a path: nothing but six letters or digits.
        if (!NumeroClienteValido(z.NumCliente)) {
            Traccia(QStringLiteral("numero cliente non valido"));
            if (Rifiuta(vista.finestra, Msg(109))) return false;
            continue;
        }
        st.PercorsoFileCliente = FileCliente(z.NumCliente);
        if (st.ClienteNuovo) {
            vista.finestra.BordoRidimensionabile();
            NuovoCliente(vista.mappe);
            return false;
        }
        const EsitoFileCliente file = LeggiFileCliente(st.PercorsoFileCliente, sito);
        if (!file.ok) {
            Traccia(file.errore);
            if (Rifiuta(vista.finestra, Msg(kMsgFileClienteIlleggibile) + u'\n' + file.errore)) return false;
            continue;
        }
        if (!file.completo) Traccia(QStringLiteral("file piu' corto del formato, letto fin dove arriva"));
        if (Controllo_Accesso(vista, sito.MappaCliente) == EsitoAccesso::CodiceErrato) {
            if (z.ModoManager) return false;
            continue;
        }
        if (file.lunghezza == 0) {
            NuovoCliente(vista.mappe);
            return false;
        }
        const Dati_Cliente& m = sito.MappaCliente;
        st.RisoluzioneVideo = TrimBlanks(m.Risoluzione);
        if (ContieneRisResize(st.RisoluzioneVideo)) {
            const auto dimensioni = LeggiRisResize(st.RisoluzioneVideo);
            if (!dimensioni) {
                Traccia(QStringLiteral("dimensioni non valide: ") + st.RisoluzioneVideo);
                return false;
            }
            vista.finestra.ImpostaDimensioniTwips(dimensioni->altezza, dimensioni->larghezza);
            st.RisoluzioneVideo = QString::fromLatin1(kRisResize);
        }
        if (!ControlliMappe(vista.mappe, m)) return false;
        Calcola_Settori_Abilitati(m, st);
        st.LogonAutomaticoAttivo = m.LogonAutomatico != 0;
        st.BloccoTastieraAttivo = m.BloccoTastiera;
        vista.mappe.ColoreTestoCmdMappa(0, kColoreMappaAttiva);
        st.NumMappaAttiva = 1;
        Imposta_Collegamento_IP(m, st);
        Traccia(QStringLiteral("letto ") + st.PercorsoFileCliente);
        return true;
    }
}

}  // namespace

bool Carica_Cliente(const VistaCliente& vista) {
    const bool letto = Carica(vista);
    ClienteStato().ClienteCaricato = letto;
    return letto;
}

EsitoSalvataggio Salva_Cliente(const VistaClienteFinestra& finestra) {
    StatoCliente& st = ClienteStato();
    SitoCliente& sito = Cliente();
    // The hand-set size is stored as it is at the time of the save.
    sito.MappaCliente.Risoluzione = st.RisoluzioneVideo == QLatin1String(kRisResize)
                                        ? TestoRisResize(finestra.AltezzaTwips(), finestra.LarghezzaTwips())
                                        : st.RisoluzioneVideo;
    if (st.PercorsoFileCliente.isEmpty()) return {false, QStringLiteral("No customer is open")};
    const EsitoFileCliente esito = ScriviFileCliente(st.PercorsoFileCliente, sito);
    ZUB_TRACE(QStringLiteral(" >> Salva_Cliente : ") + st.PercorsoFileCliente +
              (esito.ok ? QStringLiteral(" scritto") : QStringLiteral(" non scritto: ") + esito.errore));
    return {esito.ok, esito.errore};
}
