// Placement from the points editor: the icon palettes and the placement controls.
#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "zub/editors/posiziona_punti.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/gruppo_opzioni.h"
#include "zub/editors/ui/immagine_palette.h"
#include "zub/editors/ui/posizionamento_form2.h"
#include "zub/frame/sito_cliente.h"

namespace {
// Palette images stand in rows of this many.
constexpr int kImmaginiRiga = 6;
}  // namespace

void Form2::CostruisciPosizionamento() {
    auto* vista = new PosizionamentoForm2(*this, Contesto());
    struct ControlliPagina {
        PaginaPunti pagina;
        QWidget* palette;
        QPushButton* posiziona;
        QPushButton* aggiorna;
        GruppoOpzioni* rotazione;
        GruppoOpzioni* zoom;
    };
    const ControlliPagina pagine[] = {
        {PaginaPunti::Zone, paletteZona, cmdPosiziona, SSRefresh, SSOption1, SSOptionZoom},
        {PaginaPunti::Uscite, paletteOC, cmdPosiziona1, SSRefreshOC, SSOption, SSOptionZoomOC},
        {PaginaPunti::Telecamere, paletteCAM, cmdPosizionaCAM, SSRefreshCAM, SSOptionRcam, SSOptionZoomCam},
        {PaginaPunti::PuntiAccesso, palettePA, cmdPosizionaPA, SSRefreshPA, SSOptionRPA, SSOptionZoomPA},
    };
    for (const ControlliPagina& c : pagine) {
        const PaginaPunti pagina = c.pagina;
        if (c.palette) {
            auto* griglia = new QGridLayout(c.palette);
            griglia->setContentsMargins(0, 0, 0, 0);
            for (int i = 0; i < Palette(pagina).immagini; ++i)
                griglia->addWidget(new ImmaginePalette(pagina, i, Valori(), *vista, c.palette),
                                   i / kImmaginiRiga, i % kImmaginiRiga);
        }
        if (c.posiziona)
            connect(c.posiziona, &QPushButton::clicked, this, [this, vista, pagina] {
                PosizionaConClic(pagina, BoxMappa(pagina)->text(), Contesto().Sito().MappaCliente.NumMappe,
                                 Valori(), *vista);
            });
        if (c.aggiorna)
            connect(c.aggiorna, &QPushButton::clicked, this,
                    [vista] { AggiornaMappaMostrata(ClienteStato().NumMappaAttiva, *vista); });
        // A selection of no option (a stored value no option stands for) leaves the value alone.
        if (c.rotazione)
            connect(c.rotazione, &GruppoOpzioni::Cambiata, this, [this, pagina](int i) {
                if (i >= 0) ScegliRotazione(pagina, i, Valori());
            });
        if (c.zoom)
            connect(c.zoom, &GruppoOpzioni::Cambiata, this, [this, pagina](int i) {
                if (i >= 0) ScegliZoom(pagina, i, Valori());
            });
    }
    if (chkIconaDoppia)
        connect(chkIconaDoppia, &QCheckBox::toggled, this,
                [this](bool acceso) { Valori().SecondoPuntoZona = acceso; });
}
