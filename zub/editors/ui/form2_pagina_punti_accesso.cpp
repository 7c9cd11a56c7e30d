// The access-points page's controls and their places.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/form2_costruzione.h"

using namespace form2;

QWidget* Form2::CostruisciPaginaPuntiAccesso() {
    ControlliPuntoAccesso& a = *puntoAccesso_;
    const Colonne c = NuovaPagina("SSTab1_4");
    QWidget* sinistra = c.sinistra;
    QVBoxLayout* vs = c.campi;
    a.FramePA = CorniceNumero(sinistra, "FramePA", "txtNumPA", "cmdPAPrev", "cmdPANext", a.txtNumPA,
                              a.cmdPAPrev, a.cmdPANext);
    a.chkPAAttivo = Spunta(sinistra, "chkPAAttivo");
    RigaNumero(c, a.FramePA, a.chkPAAttivo);

    auto* g = new QGridLayout;
    a.LblStringaPA = Etichetta(sinistra, "LblStringaPA");
    a.TxtStringaPA = Casella(sinistra, "TxtStringaPA");
    a.lblNumMappaPA = Etichetta(sinistra, "lblNumMappaPA");
    txtNumMappaPA = Casella(sinistra, "txtNumMappaPA");
    a.lblNumPartAssociata = Etichetta(sinistra, "lblNumPartAssociata");
    a.txtNumPartAssociata = Casella(sinistra, "txtNumPartAssociata");
    Riga(g, 0, a.LblStringaPA, a.TxtStringaPA);
    Riga(g, 1, a.lblNumMappaPA, txtNumMappaPA);
    Riga(g, 2, a.lblNumPartAssociata, a.txtNumPartAssociata);
    vs->addLayout(g);

    a.Frame8[0] = Crea<QGroupBox>(sinistra, Nome("Frame8", 0));
    auto* abil = new QHBoxLayout(a.Frame8[0]);
    static const char* const modi[] = {"OFF", "PE", "AR", "HO", "ON"};
    for (int k = 0; k < 5; ++k) {
        a.chkAbilPA[std::size_t(k)] = Crea<QCheckBox>(a.Frame8[0], Nome("chkAbilPA", k));
        a.chkAbilPA[std::size_t(k)]->setText(QLatin1String(modi[k]));
        abil->addWidget(a.chkAbilPA[std::size_t(k)]);
    }
    vs->addWidget(a.Frame8[0]);
    a.Frame8[1] = Crea<QGroupBox>(sinistra, Nome("Frame8", 1));
    auto* opz = new QVBoxLayout(a.Frame8[1]);
    a.chkVisNomePA = Spunta(a.Frame8[1], "chkVisNomePA");
    a.chkbypassBloccoTastPA = Spunta(a.Frame8[1], "chkbypassBloccoTastPA");
    opz->addWidget(a.chkVisNomePA);
    opz->addWidget(a.chkbypassBloccoTastPA);
    vs->addWidget(a.Frame8[1]);
    vs->addStretch(1);

    const ComandiPosizionamento comandi =
        CreaComandiPosizionamento(c, "cmdPosizionaPA", "cmdEliminaPA", "SSRefreshPA", "pnIconePA", "Frame12",
                                  "SSOptionRPA", "Frame6", "SSOptionZoomPA");
    cmdPosizionaPA = comandi.posiziona;
    a.cmdEliminaPA = comandi.elimina;
    SSRefreshPA = comandi.aggiorna;
    pnIconePA = comandi.icone.pannello;
    palettePA = comandi.icone.palette;
    a.Frame12 = comandi.icone.rotazione;
    a.Frame6 = comandi.icone.zoom;
    SSOptionRPA = comandi.icone.opzioniRotazione;
    SSOptionZoomPA = comandi.icone.opzioniZoom;
    return c.pagina;
}
