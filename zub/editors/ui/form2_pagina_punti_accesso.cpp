// The access-points page's controls and their places.
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/form2_costruzione.h"

using namespace form2;

QWidget* Form2::CostruisciPaginaPuntiAccesso() {
    ControlliPuntoAccesso& a = *puntoAccesso_;
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("SSTab1_4"));
    auto* radice = new QHBoxLayout(pagina);
    radice->setContentsMargins(6, 6, 6, 6);
    radice->setSpacing(8);

    auto* sinistra = new QWidget(pagina);
    auto* vs = new QVBoxLayout(sinistra);
    vs->setContentsMargins(0, 0, 0, 0);
    auto* numero = new QHBoxLayout;
    a.FramePA = CorniceNumero(sinistra, "FramePA", "txtNumPA", "cmdPAPrev", "cmdPANext", a.txtNumPA,
                              a.cmdPAPrev, a.cmdPANext);
    numero->addWidget(a.FramePA);
    a.chkPAAttivo = Spunta(sinistra, "chkPAAttivo");
    numero->addWidget(a.chkPAAttivo);
    vs->addLayout(numero);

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
    radice->addWidget(sinistra, 1);

    auto* destra = new QWidget(pagina);
    auto* vd = new QVBoxLayout(destra);
    vd->setContentsMargins(0, 0, 0, 0);
    auto* comandi = new QHBoxLayout;
    cmdPosizionaPA = Pulsante(destra, "cmdPosizionaPA");
    a.cmdEliminaPA = Pulsante(destra, "cmdEliminaPA");
    SSRefreshPA = Pulsante(destra, "SSRefreshPA");
    for (QWidget* w : {static_cast<QWidget*>(cmdPosizionaPA), static_cast<QWidget*>(a.cmdEliminaPA),
                       static_cast<QWidget*>(SSRefreshPA)})
        comandi->addWidget(w);
    vd->addLayout(comandi);
    const PannelloIcone icone =
        CreaPannelloIcone(destra, "pnIconePA", "Frame12", "SSOptionRPA", "Frame6", "SSOptionZoomPA");
    pnIconePA = icone.pannello;
    palettePA = icone.palette;
    a.Frame12 = icone.rotazione;
    a.Frame6 = icone.zoom;
    SSOptionRPA = icone.opzioniRotazione;
    SSOptionZoomPA = icone.opzioniZoom;
    vd->addWidget(pnIconePA);
    vd->addStretch(1);
    radice->addWidget(destra, 1);
    return pagina;
}
