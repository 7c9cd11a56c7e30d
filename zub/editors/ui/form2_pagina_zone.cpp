// The zones page's controls and their places.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/form2_costruzione.h"

using namespace form2;

namespace {
// The message panel stands at this place of the page, over the e-mail check it alternates with.
constexpr int kPannelloMessaggiSinistra = 5600;
constexpr int kPannelloMessaggiSopra = 20;
constexpr int kPannelloMessaggiLarghezza = 3900;
constexpr int kPannelloMessaggiAltezza = 3300;
}  // namespace

QWidget* Form2::CostruisciPaginaZone() {
    ControlliZona& z = *zona_;
    // Left: the element's number, texts, links and reactions; the right
    // column starts where the message panel stands.
    const Colonne c = NuovaPagina("SSTab1_0", kPannelloMessaggiSinistra / 15 - 6 - 8);
    QWidget* pagina = c.pagina;
    QWidget* sinistra = c.sinistra;
    QVBoxLayout* vs = c.campi;
    z.frNumero = CorniceNumero(sinistra, "frNumero", "txtNumLinea", "cmdLinePrev", "cmdLineNext",
                               z.txtNumLinea, z.cmdLinePrev, z.cmdLineNext);
    z.chkZonaAttiva = Spunta(sinistra, "chkZonaAttiva");
    RigaNumero(c, z.frNumero, z.chkZonaAttiva);

    auto* g = new QGridLayout;
    z.lblStringaZona = Etichetta(sinistra, "lblStringaZona");
    z.txtStringaZona = Casella(sinistra, "txtStringaZona");
    z.lblStringaZonaCentrale = Etichetta(sinistra, "lblStringaZonaCentrale");
    z.txtStringaZonaCentrale = Casella(sinistra, "txtStringaZonaCentrale");
    z.lblNumMappa = Etichetta(sinistra, "lblNumMappa");
    txtNumMappa = Casella(sinistra, "txtNumMappa");
    z.lblZonaAssociata = Etichetta(sinistra, "lblZonaAssociata");
    z.txtZonaAssociata = Casella(sinistra, "txtZonaAssociata");
    z.lblNoteZona = Etichetta(sinistra, "lblNoteZona");
    z.txtNoteZona = Casella(sinistra, "txtNoteZona");
    Riga(g, 0, z.lblStringaZona, z.txtStringaZona);
    Riga(g, 1, z.lblStringaZonaCentrale, z.txtStringaZonaCentrale);
    Riga(g, 2, z.lblNumMappa, txtNumMappa);
    Riga(g, 3, z.lblZonaAssociata, z.txtZonaAssociata);
    Riga(g, 4, z.lblNoteZona, z.txtNoteZona);
    vs->addLayout(g);

    auto* spunte = new QGridLayout;
    z.chkBoxMessaggi = Spunta(sinistra, "chkBoxMessaggi");
    z.SSConfigMessaggiZona = Pulsante(sinistra, "SSConfigMessaggiZona");
    z.ChkVisNumZona = Spunta(sinistra, "ChkVisNumZona");
    chkIconaDoppia = Spunta(sinistra, "chkIconaDoppia");
    spunte->addWidget(z.chkBoxMessaggi, 0, 0);
    spunte->addWidget(z.SSConfigMessaggiZona, 0, 1);
    spunte->addWidget(z.ChkVisNumZona, 1, 0);
    spunte->addWidget(chkIconaDoppia, 1, 1);
    vs->addLayout(spunte);

    auto* eventi = new QHBoxLayout;
    z.EventiLogZona = Cornice(sinistra, "EventiLogZona");
    auto* vl = new QVBoxLayout(z.EventiLogZona);
    z.chkLogAllarmeZona = Spunta(z.EventiLogZona, "chkLogAllarmeZona");
    z.chkLogStatoZona = Spunta(z.EventiLogZona, "chkLogStatoZona");
    z.chkLogEsclZona = Spunta(z.EventiLogZona, "chkLogEsclZona");
    for (QWidget* w : {z.chkLogAllarmeZona, z.chkLogStatoZona, z.chkLogEsclZona}) vl->addWidget(w);
    z.EventiAudioZona = Cornice(sinistra, "EventiAudioZona");
    auto* va = new QVBoxLayout(z.EventiAudioZona);
    z.chkAudioAllarmeZona = Spunta(z.EventiAudioZona, "chkAudioAllarmeZona");
    z.chkAudioStatoZona = Spunta(z.EventiAudioZona, "chkAudioStatoZona");
    z.chkAudioEsclZona = Spunta(z.EventiAudioZona, "chkAudioEsclZona");
    for (QWidget* w : {z.chkAudioAllarmeZona, z.chkAudioStatoZona, z.chkAudioEsclZona}) va->addWidget(w);
    eventi->addWidget(z.EventiLogZona);
    eventi->addWidget(z.EventiAudioZona);
    vs->addLayout(eventi);

    z.AttivaCamZona = Cornice(sinistra, "AttivaCamZona");
    auto* gc = new QGridLayout(z.AttivaCamZona);
    z.chkCamAllarmeZona = Spunta(z.AttivaCamZona, "chkCamAllarmeZona");
    z.chkCamStatoZona = Spunta(z.AttivaCamZona, "chkCamStatoZona");
    z.lblCAMAssociata = Etichetta(z.AttivaCamZona, "lblCAMAssociata");
    z.txtCAMAssociata = Casella(z.AttivaCamZona, "txtCAMAssociata");
    z.lblTempoRecCam = Etichetta(z.AttivaCamZona, "lblTempoRecCam");
    z.TempoRecCam = Casella(z.AttivaCamZona, "TempoRecCam");
    gc->addWidget(z.chkCamAllarmeZona, 0, 0);
    gc->addWidget(z.chkCamStatoZona, 0, 1);
    gc->addWidget(z.lblCAMAssociata, 1, 0);
    gc->addWidget(z.txtCAMAssociata, 1, 1);
    gc->addWidget(z.lblTempoRecCam, 2, 0);
    gc->addWidget(z.TempoRecCam, 2, 1);
    vs->addWidget(z.AttivaCamZona);
    vs->addStretch(1);

    // Right: the e-mail check under the message panel's place, placement and icons.
    auto* postoMessaggi = new QWidget(c.destra);
    postoMessaggi->setFixedHeight(kPannelloMessaggiAltezza / 15);
    auto* vp = new QVBoxLayout(postoMessaggi);
    vp->setContentsMargins(0, 0, 0, 0);
    z.chkInviaEmailEventiZona = Spunta(postoMessaggi, "chkInviaEmailEventiZona");
    vp->addWidget(z.chkInviaEmailEventiZona);
    vp->addStretch(1);
    c.posizionamento->addWidget(postoMessaggi);
    const ComandiPosizionamento comandi =
        CreaComandiPosizionamento(c, "cmdPosiziona", "cmdElimina", "SSRefresh", "pnIconeZona", "frmRotazione",
                                  "SSOption1", "Frame2", "SSOptionZoom");
    cmdPosiziona = comandi.posiziona;
    z.cmdElimina = comandi.elimina;
    SSRefresh = comandi.aggiorna;
    pnIconeZona = comandi.icone.pannello;
    paletteZona = comandi.icone.palette;
    z.frmRotazione = comandi.icone.rotazione;
    z.Frame2 = comandi.icone.zoom;
    SSOption1 = comandi.icone.opzioniRotazione;
    SSOptionZoom = comandi.icone.opzioniZoom;

    // The message panel, over the page's right column.
    z.pnconfiguramessaggizone = Crea<QGroupBox>(pagina, QStringLiteral("pnconfiguramessaggizone"));
    Posiziona(z.pnconfiguramessaggizone, QRect(kPannelloMessaggiSinistra, kPannelloMessaggiSopra,
                                               kPannelloMessaggiLarghezza, kPannelloMessaggiAltezza));
    z.pnconfiguramessaggizone->setAutoFillBackground(true);
    auto* vm = new QVBoxLayout(z.pnconfiguramessaggizone);
    z.chkvis_mess_zonaattiva = Spunta(z.pnconfiguramessaggizone, "chkvis_mess_zonaattiva");
    z.chkvis_mess_anomalia = Spunta(z.pnconfiguramessaggizone, "chkvis_mess_anomalia");
    z.chkvis_mess_disqualifica = Spunta(z.pnconfiguramessaggizone, "chkvis_mess_disqualifica");
    z.chkvis_mess_soppravvivenza = Spunta(z.pnconfiguramessaggizone, "chkvis_mess_soppravvivenza");
    z.chkvis_mess_lentisporche = Spunta(z.pnconfiguramessaggizone, "chkvis_mess_lentisporche");
    z.chkvis_mess_battbassa = Spunta(z.pnconfiguramessaggizone, "chkvis_mess_battbassa");
    z.chkvis_mess_antimask = Spunta(z.pnconfiguramessaggizone, "chkvis_mess_antimask");
    for (QWidget* w : {z.chkvis_mess_zonaattiva, z.chkvis_mess_anomalia, z.chkvis_mess_disqualifica,
                       z.chkvis_mess_soppravvivenza, z.chkvis_mess_lentisporche, z.chkvis_mess_battbassa,
                       z.chkvis_mess_antimask})
        vm->addWidget(w);
    z.cmdChiudiPNcfgMesszone = Pulsante(z.pnconfiguramessaggizone, "cmdChiudiPNcfgMesszone");
    vm->addWidget(z.cmdChiudiPNcfgMesszone);
    z.pnconfiguramessaggizone->raise();
    return pagina;
}
