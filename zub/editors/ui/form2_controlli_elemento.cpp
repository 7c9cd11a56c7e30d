// The controls that act at once on the element shown: the active and
// show-number checks, the delete buttons, the zone-message panel and the
// boxes with a fixed range.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "common/ui/controlla_range_campo.h"
#include "zub/editors/numeri_pagina.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/filtro_casella.h"
#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/gruppo_opzioni.h"
#include "zub/frame/sito_cliente.h"

namespace {
struct ControlliPagina {
    QCheckBox* attivo;
    QPushButton* elimina;
    QPushButton* posiziona;
    QWidget* icone;
    QPushButton* aggiorna;
};
}  // namespace

void Form2::CollegaControlliElemento() {
    for (PaginaPunti pagina :
         {PaginaPunti::Zone, PaginaPunti::Uscite, PaginaPunti::Telecamere, PaginaPunti::PuntiAccesso}) {
        QCheckBox* attivo = nullptr;
        QCheckBox* numero = nullptr;
        QPushButton* elimina = nullptr;
        switch (pagina) {
            case PaginaPunti::Zone:
                attivo = zona_->chkZonaAttiva, numero = zona_->ChkVisNumZona, elimina = zona_->cmdElimina;
                break;
            case PaginaPunti::Uscite:
                attivo = uscita_->chkOCAttivo, numero = uscita_->chkVisNome, elimina = uscita_->cmdElimina1;
                break;
            case PaginaPunti::Telecamere:
                attivo = telecamera_->chkCAMAttivo, numero = telecamera_->ChkVisNumCAM,
                elimina = telecamera_->cmdEliminaCAM;
                break;
            case PaginaPunti::PuntiAccesso:
                attivo = puntoAccesso_->chkPAAttivo, numero = puntoAccesso_->chkVisNomePA,
                elimina = puntoAccesso_->cmdEliminaPA;
                break;
        }
        connect(attivo, &QCheckBox::toggled, this, [this, pagina] { RegolaAttivo(pagina); });
        connect(numero, &QCheckBox::toggled, this, [this, pagina] { RegolaVisualizzaNumero(pagina); });
        connect(elimina, &QPushButton::clicked, this, [this, pagina] { RegolaElimina(pagina); });
    }
    connect(zona_->chkBoxMessaggi, &QCheckBox::toggled, this, &Form2::RegolaBoxMessaggi);
    connect(zona_->SSConfigMessaggiZona, &QPushButton::clicked, this, &Form2::SSConfigMessaggiZona_Click);
    connect(zona_->cmdChiudiPNcfgMesszone, &QPushButton::clicked, this, &Form2::cmdChiudiPNcfgMesszone_Click);
    RegolaBoxMessaggi();

    // Clamped at every key press: the character typed is tested at the next one.
    const auto telecamere = [this] { return Conteggi(contesto_.Sito()).NumTelecamere; };
    const auto alTasto = [](QLineEdit* box, auto massimo) {
        new FiltroCasella(box, {true, [box, massimo] { Controlla_Range(box, 0, massimo()); }, {}});
    };
    const auto tempo = [] { return kTempoRecMassimo; };
    alTasto(zona_->TempoRecCam, tempo);
    alTasto(uscita_->TempoRecCamOC, tempo);
    alTasto(zona_->txtCAMAssociata, telecamere);
    alTasto(uscita_->txtCAMAssociataOC, telecamere);
    // Clamped on leaving. A linked output of 0 stands for the output's own
    // number, as a linked zone of 0 does.
    const auto allUscita = [](QLineEdit* box, auto massimo) {
        new FiltroCasella(box, {true, {}, [box, massimo] { Controlla_Range(box, 0, massimo()); }});
    };
    allUscita(zona_->txtZonaAssociata, [this] { return Conteggi(contesto_.Sito()).NumZone; });
    allUscita(uscita_->txtOCAssociato, [this] { return Conteggi(contesto_.Sito()).NumUscite; });
    allUscita(puntoAccesso_->txtNumPartAssociata, [] { return kSettoreMassimo; });
}

void Form2::RegolaAttivo(PaginaPunti pagina) {
    ControlliPagina c{};
    switch (pagina) {
        case PaginaPunti::Zone:
            c = {zona_->chkZonaAttiva, zona_->cmdElimina, cmdPosiziona, pnIconeZona, SSRefresh};
            break;
        case PaginaPunti::Uscite:
            c = {uscita_->chkOCAttivo, uscita_->cmdElimina1, cmdPosiziona1, pnIconeOC, SSRefreshOC};
            break;
        case PaginaPunti::Telecamere:
            c = {telecamera_->chkCAMAttivo, telecamera_->cmdEliminaCAM, cmdPosizionaCAM, pnIconeCAM,
                 SSRefreshCAM};
            break;
        case PaginaPunti::PuntiAccesso:
            c = {puntoAccesso_->chkPAAttivo, puntoAccesso_->cmdEliminaPA, cmdPosizionaPA, pnIconePA,
                 SSRefreshPA};
            break;
    }
    const bool acceso = c.attivo->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(c.elimina), static_cast<QWidget*>(c.posiziona), c.icone,
                       static_cast<QWidget*>(c.aggiorna)})
        w->setEnabled(acceso);
    QLineEdit* mappa = BoxMappa(pagina);
    if (!acceso) {
        // Only a zone without its active check has no map to choose.
        if (pagina == PaginaPunti::Zone) mappa->setEnabled(false);
        return;
    }
    mappa->setEnabled(true);
    const int numero = NumeroBox(mappa->text(), -32768, 32767);
    if (numero > 0) PremiMappa(numero - 1);
}

void Form2::RegolaVisualizzaNumero(PaginaPunti pagina) {
    SitoCliente& sito = contesto_.Sito();
    const int n = navigazione_->Corrente(pagina);
    switch (pagina) {
        case PaginaPunti::Zone:
            if (ElementoValido(sito.ElencoZone, n))
                sito.ElencoZone[n].VisualizzaNumero = zona_->ChkVisNumZona->isChecked() ? 1 : 0;
            return;
        case PaginaPunti::Uscite:
            if (ElementoValido(sito.ElencoUscite, n))
                sito.ElencoUscite[n].VisualizzaNumero = uscita_->chkVisNome->isChecked() ? 1 : 0;
            return;
        case PaginaPunti::Telecamere:
            if (ElementoValido(sito.ElencoTelecamere, n))
                sito.ElencoTelecamere[n].VisualizzaNumero = telecamera_->ChkVisNumCAM->isChecked() ? 1 : 0;
            return;
        case PaginaPunti::PuntiAccesso:
            if (ElementoValido(sito.ElencoPuntiAccesso, n))
                sito.ElencoPuntiAccesso[n].VisualizzaNome = puntoAccesso_->chkVisNomePA->isChecked() ? 1 : 0;
            return;
    }
}

void Form2::RegolaElimina(PaginaPunti pagina) {
    SitoCliente& sito = contesto_.Sito();
    ValoriPosizionamento& v = Valori();
    const int n = navigazione_->Corrente(pagina);
    const auto togli = [](auto& tabella, int numero) {
        if (!ElementoValido(tabella, numero)) return;
        auto& e = tabella[numero];
        e.TipoIcona = 0;
        e.PosX = 0;
        e.PosY = 0;
        e.Attivo = false;
    };
    switch (pagina) {
        case PaginaPunti::Zone:
            togli(sito.ElencoZone, n);
            if (ElementoValido(sito.ElencoZone, n)) {
                Dati_Zona_Oc& z = sito.ElencoZone[n];
                z.PosX2 = z.PosY2 = 0;
                z.Rotazione = z.Rotazione2 = z.Zoom = z.Zoom2 = 0;
            }
            v.PosZonaX = v.PosZonaY = 0;
            zona_->chkZonaAttiva->setChecked(false);
            chkIconaDoppia->setChecked(false);
            v.SecondoPuntoZona = false;
            zona_->chkBoxMessaggi->setChecked(false);
            v.AttesaPosizioneZona = true;
            SSOption1->Seleziona(0);
            v.RotazioneZona = 0;
            break;
        case PaginaPunti::Uscite:
            togli(sito.ElencoUscite, n);
            v.PosOCX = v.PosOCY = 0;
            uscita_->chkOCAttivo->setChecked(false);
            v.AttesaPosizioneOC = true;
            SSOption->Seleziona(0);
            v.RotazioneOC = 0;
            break;
        case PaginaPunti::Telecamere:
            togli(sito.ElencoTelecamere, n);
            v.PosCAMX = v.PosCAMY = 0;
            txtIPCam->clear();
            telecamera_->txtIDCam->clear();
            telecamera_->txtPWCam->clear();
            telecamera_->chkCAMAttivo->setChecked(false);
            v.AttesaPosizioneCAM = true;
            SSOptionRcam->Seleziona(0);
            v.RotazioneCAM = 0;
            break;
        case PaginaPunti::PuntiAccesso:
            togli(sito.ElencoPuntiAccesso, n);
            v.PosPAX = v.PosPAY = 0;
            puntoAccesso_->chkPAAttivo->setChecked(false);
            v.AttesaPosizionePA = true;
            SSOptionRPA->Seleziona(0);
            SSOptionZoomPA->Seleziona(0);
            v.RotazionePA = 0;
            v.ZoomPA = 0;
            break;
    }
    contesto_.ImpostaNumMappaAttiva(NumeroBox(BoxMappa(pagina)->text(), 0, kMappaMassima));
    contesto_.Aggiorna_Immagine();
}

void Form2::RegolaBoxMessaggi() {
    const bool acceso = zona_->chkBoxMessaggi->isChecked();
    zona_->SSConfigMessaggiZona->setEnabled(acceso);
    zona_->pnconfiguramessaggizone->setEnabled(acceso);
}

void Form2::SSConfigMessaggiZona_Click() {
    const bool mostrato = !zona_->pnconfiguramessaggizone->isHidden();
    zona_->pnconfiguramessaggizone->setVisible(!mostrato);
    zona_->chkInviaEmailEventiZona->setVisible(mostrato);
}

void Form2::cmdChiudiPNcfgMesszone_Click() {
    zona_->pnconfiguramessaggizone->hide();
    zona_->chkInviaEmailEventiZona->show();
}
