// The pictures of the picture buttons, sized to their buttons.
#include <algorithm>

#include "mng_zub/ui/frm_archivio.h"
#include "mng_zub/ui/immagini_archivio.h"

namespace {

void Immagine(QPushButton* pulsante, FiguraPulsante figura) {
    // A margin of 6 pixels all round, so the picture never touches the button's edge.
    const int lato = std::min(pulsante->width(), pulsante->height()) - 12;
    pulsante->setIcon(ImmaginePulsante(figura, lato));
    pulsante->setIconSize(QSize(lato, lato));
}

}  // namespace

void frmArchivio::ImpostaImmagini() {
    Immagine(btnNuovo, FiguraPulsante::Nuovo);
    Immagine(btnModifica, FiguraPulsante::Modifica);
    Immagine(btnElimina, FiguraPulsante::Elimina);
    Immagine(btnAnnulla, FiguraPulsante::Annulla);
    Immagine(btnsalva, FiguraPulsante::Salva);
    Immagine(btnZub, FiguraPulsante::Zub);
    Immagine(btnRotazione, FiguraPulsante::Rotazione);
    Immagine(CmdSinotico, FiguraPulsante::Sinotico);
}
