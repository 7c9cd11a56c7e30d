#include "zub/maps/mouse_mappa.h"

#include "zub/frame/cliente_dati.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/codici_protocollo.h"
#include "zub/link/collegamento.h"
#include "zub/link/servizi_console_link.h"
#include "zub/maps/aggiorna_immagine.h"
#include "zub/maps/avvio_oculo.h"
#include "zub/maps/avvio_visione.h"
#include "zub/maps/catena_mappe.h"
#include "zub/maps/colpi_mappa.h"
#include "zub/maps/palette_mappa.h"
#include "zub/maps/posizionamento_mappa.h"
#include "zub/maps/servizi_mappa.h"
#include "zub/maps/vista_form2.h"

namespace {

constexpr int kMsgAttesa = 123;
constexpr int kMsgTelecamera = 137;
constexpr int kMsgNumeroTelecamera = 142;
constexpr int kMsgVisioneNonAvviata = 304;
constexpr int kSecondiSblocco = 15;

}  // namespace

MouseMappa::MouseMappa(Collegamento& link, ServiziMappa& servizi, VistaClicMappa& vista, QObject* parent)
    : QObject(parent), link_(link), servizi_(servizi), vista_(vista) {
    setObjectName(QStringLiteral("MouseMappa"));
}

void MouseMappa::MouseDown(int Index, int /*Button*/, float X, float Y) {
    pressionePosizionante_ = PosizionaConPressione(servizi_.Passaggio().Posizionamento(), X, Y);
    if (pressionePosizionante_) {
        vista_.PuntatoreMappaNormale(Index);
        MostraForm2();
    }
    servizi_.Aggiorna_Immagine();
}

void MouseMappa::MouseUp(int /*Index*/, int Button, float X, float Y, QPoint cursore) {
    // Placing a mark must never command the panel under it.
    if (pressionePosizionante_) {
        pressionePosizionante_ = false;
        return;
    }
    vista_.ImpostaPosizioneCursore(cursore);
    const bool destro = Button == kTastoDestro;
    if (link_.Stato().Dlogin != OKTAR_SET) {
        ClicNonCollegato(destro, X, Y);
        return;
    }
    FineClic(link_.Console().TempoBloccoTastiera() > 0 ? ClicSbloccato(destro, X, Y)
                                                       : ClicBloccato(destro, X, Y));
}

void MouseMappa::DragOver(int /*Index*/) {
    if (form2_) form2_->NascondiForm2();
}

void MouseMappa::DragDrop(int Index, const QMimeData* dati, float X, float Y) {
    if (const std::optional<SorgentePalette> sorgente = LeggiPalette(dati)) {
        PosizionaConRilascio(servizi_.Passaggio().Posizionamento(), *sorgente, X, Y);
        vista_.PuntatoreMappaNormale(Index);
        MostraForm2();
    }
    servizi_.Aggiorna_Immagine();
}

void MouseMappa::ClicNonCollegato(bool destro, float X, float Y) {
    ServiziConsoleLink& console = link_.Console();
    if (console.TmrRipSBlasterAbilitato()) console.AbilitaTmrRipSBlaster(false);
    if (!destro) return;
    const ColpiMappa c = CercaColpi(X, Y, false);
    if (c.zona) Informa(RigaInfoZona(c.zona));
    if (c.uscita) Informa(RigaInfoUscita(c.uscita));
    if (c.puntoAccesso) Informa(RigaInfoPuntoAccesso(c.puntoAccesso));
    if (c.telecamera) Informa(RigaInfoTelecamera(c.telecamera));
    link_.Vista().messaggi.AbilitaTmrVisMes(true);
}

MouseMappa::EsitoClic MouseMappa::ClicSbloccato(bool destro, float X, float Y) {
    VistaRigaMessaggi& riga = link_.Vista().messaggi;
    riga.VisibileImgVisMess(false);
    link_.Vista().finestra.ImpostaControlloManagerSospeso(true);
    link_.Timer().TmrScheduleX->setEnabled(false);
    TelecameraAvviata = false;
    vista_.DisabilitaTmrFlash();
    servizi_.Catena().SospendiSequenza();

    EsitoClic esito;
    const ColpiMappa c = CercaColpi(X, Y, false);
    int& tempo = link_.Console().TempoBloccoTastiera();
    // A later request of the same click takes the place of an earlier one.
    const auto commuta = [&](const QString& info, uint8_t codice, int numero) {
        tempo = kSecondiSblocco;
        if (destro) {
            Informa(info);
            return;
        }
        riga.VisibileImgInfo(false);
        esito.codice = codice;
        esito.numero = numero;
    };
    if (c.zona) commuta(RigaInfoZona(c.zona), TP_CMD_ESCLS, NumeroZonaMostrato(c.zona));
    if (c.uscita) commuta(RigaInfoUscita(c.uscita), TP_CMD_USCOC, NumeroUscitaMostrato(c.uscita));
    if (c.telecamera) {
        tempo = kSecondiSblocco;
        if (destro)
            Informa(RigaInfoTelecamera(c.telecamera));
        else
            VisioneDiretta(c.telecamera);
    }
    if (c.puntoAccesso) {
        tempo = kSecondiSblocco;
        if (destro) {
            Informa(RigaInfoPuntoAccesso(c.puntoAccesso));
        } else {
            riga.VisibileImgInfo(false);
            ApriPopup(c.puntoAccesso, esito);
        }
    }
    return esito;
}

// Only what the installer left usable under the lock answers; the console stays locked.
MouseMappa::EsitoClic MouseMappa::ClicBloccato(bool destro, float X, float Y) {
    servizi_.Catena().SospendiSequenza();
    EsitoClic esito;
    const ColpiMappa c = CercaColpi(X, Y, true);
    if (c.uscita) {
        if (destro) {
            Informa(RigaInfoUscita(c.uscita));
        } else {
            esito.codice = TP_CMD_USCOC;
            esito.numero = NumeroUscitaMostrato(c.uscita);
        }
    }
    if (c.puntoAccesso) {
        if (destro) {
            Informa(RigaInfoPuntoAccesso(c.puntoAccesso));
        } else {
            ApriPopup(c.puntoAccesso, esito);
        }
    }
    return esito;
}

// A request always gets its waiting display and its time-out, whatever else the
// click opened: a command the panel never confirms must end. A click with no
// request and no popup (the popup restarts it when it closes) hands the poll back.
void MouseMappa::FineClic(const EsitoClic& esito) {
    if (esito.codice != 0) {
        VistaRigaMessaggi& riga = link_.Vista().messaggi;
        vista_.PuntatoreClessidra();
        riga.VisibileImgVisMess(false);
        riga.VisibileImgInfo(false);
        riga.VisibileImgAttesa(true);
        riga.ImpostaTestoMessaggio(u' ' + Msg(kMsgAttesa));
        link_.RichiediComando(esito.codice, int16_t(esito.numero - 1), 0, Collegamento::kAttesaMappa);
    } else if (!esito.popup) {
        link_.RiprendiPollX();
    }
}

void MouseMappa::Informa(const QString& testo) {
    VistaRigaMessaggi& riga = link_.Vista().messaggi;
    riga.ImpostaTestoMessaggio(testo);
    riga.VisibileImgInfo(true);
    riga.AbilitaTmrVisMes(true);
}

void MouseMappa::ApriPopup(int punto, EsitoClic& esito) {
    link_.Vista().finestra.PuntatoreNormale();
    vista_.PnAccensioniPuntoAccesso(punto);
    esito.popup = true;
}

void MouseMappa::VisioneDiretta(int telecamera) {
    VistaRigaMessaggi& riga = link_.Vista().messaggi;
    riga.VisibileImgInfo(true);
    vista_.PuntatoreClessidra();
    riga.ImpostaTestoMessaggio(u' ' + Msg(kMsgTelecamera) + QStringLiteral(" - ") +
                               Msg(kMsgNumeroTelecamera) + QStringLiteral(" :  ") +
                               QString::number(telecamera));
    riga.AbilitaTmrVisMes(true);
    const StatoZub& zub = Zub();
    const QStringList argomenti = ArgomentiVisione(
        zub.NumCliente, telecamera, Cliente().ElencoTelecamere[std::size_t(telecamera)], zub.ModoManager);
    ZUB_TRACE(QStringLiteral(" >> Mappa_MouseUp : ") + TmpcmdSenzaPassword(argomenti));
    QString motivo;
    if (AvviaVisione(argomenti, motivo)) {
        TelecameraAvviata = true;
    } else {
        riga.VisibileImgInfo(false);
        riga.VisibileImgVisMess(true);
        riga.ImpostaTestoMessaggio(u' ' + Msg(kMsgVisioneNonAvviata) + u' ' + motivo);
    }
    link_.Vista().finestra.PuntatoreNormale();
}

void MouseMappa::MostraForm2() {
    if (form2_) form2_->MostraForm2();
}
