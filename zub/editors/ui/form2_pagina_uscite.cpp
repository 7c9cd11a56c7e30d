// The outputs page's controls and their places.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/form2_costruzione.h"

using namespace form2;

QWidget* Form2::CostruisciPaginaUscite() {
    ControlliUscita& u = *uscita_;
    const Colonne c = NuovaPagina("SSTab1_2");
    QWidget* sinistra = c.sinistra;
    QVBoxLayout* vs = c.campi;
    u.Frame1 = CorniceNumero(sinistra, "Frame1", "txtNumOC", "cmdOCPrev", "cmdOCNext", u.txtNumOC,
                             u.cmdOCPrev, u.cmdOCNext);
    u.chkOCAttivo = Spunta(sinistra, "chkOCAttivo");
    RigaNumero(c, u.Frame1, u.chkOCAttivo);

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

    const ComandiPosizionamento comandi =
        CreaComandiPosizionamento(c, "cmdPosiziona1", "cmdElimina1", "SSRefreshOC", "pnIconeOC", "Frame4",
                                  "SSOption", "Frame3", "SSOptionZoomOC");
    cmdPosiziona1 = comandi.posiziona;
    u.cmdElimina1 = comandi.elimina;
    SSRefreshOC = comandi.aggiorna;
    pnIconeOC = comandi.icone.pannello;
    paletteOC = comandi.icone.palette;
    u.Frame4 = comandi.icone.rotazione;
    u.Frame3 = comandi.icone.zoom;
    SSOption = comandi.icone.opzioniRotazione;
    SSOptionZoomOC = comandi.icone.opzioniZoom;
    return c.pagina;
}
