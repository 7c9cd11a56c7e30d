// The outputs page's controls and their places.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/form2_costruzione.h"

using namespace form2;

QWidget* Form2::CostruisciPaginaUscite() {
    ControlliUscita& u = *uscita_;
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("SSTab1_2"));
    auto* radice = new QHBoxLayout(pagina);
    radice->setContentsMargins(6, 6, 6, 6);
    radice->setSpacing(8);

    auto* sinistra = new QWidget(pagina);
    auto* vs = new QVBoxLayout(sinistra);
    vs->setContentsMargins(0, 0, 0, 0);
    auto* numero = new QHBoxLayout;
    u.Frame1 = CorniceNumero(sinistra, "Frame1", "txtNumOC", "cmdOCPrev", "cmdOCNext", u.txtNumOC,
                             u.cmdOCPrev, u.cmdOCNext);
    numero->addWidget(u.Frame1);
    u.chkOCAttivo = Spunta(sinistra, "chkOCAttivo");
    numero->addWidget(u.chkOCAttivo);
    vs->addLayout(numero);

    auto* g = new QGridLayout;
    u.lblStringaOC = Etichetta(sinistra, "lblStringaOC");
    u.txtStringaOC = Casella(sinistra, "txtStringaOC");
    u.lblStringaOCcentrale = Etichetta(sinistra, "lblStringaOCcentrale");
    u.Text4 = Casella(sinistra, "Text4");
    u.lblNumMappa1 = Etichetta(sinistra, "lblNumMappa1");
    txtNumMappa1 = Casella(sinistra, "txtNumMappa1");
    u.lblOCAssociato = Etichetta(sinistra, "lblOCAssociato");
    u.txtOCAssociato = Casella(sinistra, "txtOCAssociato");
    u.lblNoteOC = Etichetta(sinistra, "lblNoteOC");
    u.txtNoteOC = Casella(sinistra, "txtNoteOC");
    Riga(g, 0, u.lblStringaOC, u.txtStringaOC);
    Riga(g, 1, u.lblStringaOCcentrale, u.Text4);
    Riga(g, 2, u.lblNumMappa1, txtNumMappa1);
    Riga(g, 3, u.lblOCAssociato, u.txtOCAssociato);
    Riga(g, 4, u.lblNoteOC, u.txtNoteOC);
    vs->addLayout(g);

    u.chkVisNome = Spunta(sinistra, "chkVisNome");
    u.chkbypassBloccoTast = Spunta(sinistra, "chkbypassBloccoTast");
    u.chkEmailEventOC = Spunta(sinistra, "chkEmailEventOC");
    for (QWidget* w : {u.chkVisNome, u.chkbypassBloccoTast, u.chkEmailEventOC}) vs->addWidget(w);

    auto* eventi = new QHBoxLayout;
    u.EventiLogOC = Cornice(sinistra, "EventiLogOC");
    u.chkLogStatoOC = Spunta(u.EventiLogOC, "chkLogStatoOC");
    (new QVBoxLayout(u.EventiLogOC))->addWidget(u.chkLogStatoOC);
    u.EventiAudioOC = Cornice(sinistra, "EventiAudioOC");
    u.chkAudioStatoOC = Spunta(u.EventiAudioOC, "chkAudioStatoOC");
    (new QVBoxLayout(u.EventiAudioOC))->addWidget(u.chkAudioStatoOC);
    eventi->addWidget(u.EventiLogOC);
    eventi->addWidget(u.EventiAudioOC);
    vs->addLayout(eventi);

    u.AttivaCamOC = Cornice(sinistra, "AttivaCamOC");
    auto* gc = new QGridLayout(u.AttivaCamOC);
    u.chkStatoOC[0] = Crea<QCheckBox>(u.AttivaCamOC, Nome("chkStatoOC", 0));
    u.chkStatoOC[1] = Crea<QCheckBox>(u.AttivaCamOC, Nome("chkStatoOC", 1));
    u.lblAttivaCAM[0] = Crea<QLabel>(u.AttivaCamOC, Nome("lblAttivaCAM", 0));
    u.txtCAMAssociataOC = Casella(u.AttivaCamOC, "txtCAMAssociataOC");
    u.lblAttivaCAM[1] = Crea<QLabel>(u.AttivaCamOC, Nome("lblAttivaCAM", 1));
    u.TempoRecCamOC = Casella(u.AttivaCamOC, "TempoRecCamOC");
    gc->addWidget(u.chkStatoOC[0], 0, 0);
    gc->addWidget(u.chkStatoOC[1], 0, 1);
    gc->addWidget(u.lblAttivaCAM[0], 1, 0);
    gc->addWidget(u.txtCAMAssociataOC, 1, 1);
    gc->addWidget(u.lblAttivaCAM[1], 2, 0);
    gc->addWidget(u.TempoRecCamOC, 2, 1);
    vs->addWidget(u.AttivaCamOC);
    vs->addStretch(1);
    radice->addWidget(sinistra, 1);

    auto* destra = new QWidget(pagina);
    auto* vd = new QVBoxLayout(destra);
    vd->setContentsMargins(0, 0, 0, 0);
    auto* comandi = new QHBoxLayout;
    cmdPosiziona1 = Pulsante(destra, "cmdPosiziona1");
    u.cmdElimina1 = Pulsante(destra, "cmdElimina1");
    SSRefreshOC = Pulsante(destra, "SSRefreshOC");
    for (QWidget* w : {static_cast<QWidget*>(cmdPosiziona1), static_cast<QWidget*>(u.cmdElimina1),
                       static_cast<QWidget*>(SSRefreshOC)})
        comandi->addWidget(w);
    vd->addLayout(comandi);
    const PannelloIcone icone =
        CreaPannelloIcone(destra, "pnIconeOC", "Frame4", "SSOption", "Frame3", "SSOptionZoomOC");
    pnIconeOC = icone.pannello;
    paletteOC = icone.palette;
    u.Frame4 = icone.rotazione;
    u.Frame3 = icone.zoom;
    SSOption = icone.opzioniRotazione;
    SSOptionZoomOC = icone.opzioniZoom;
    vd->addWidget(pnIconeOC);
    vd->addStretch(1);
    radice->addWidget(destra, 1);
    return pagina;
}
