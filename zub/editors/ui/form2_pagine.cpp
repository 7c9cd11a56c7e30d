// The element pages between their controls and the records: the window maps
// its controls to the page structs; the stores and loads are the library's.
// Writing a control in a load runs its change rule, as an installer's change would.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>

#include "zub/editors/pagina_punto_accesso.h"
#include "zub/editors/pagina_telecamera.h"
#include "zub/editors/pagina_uscita.h"
#include "zub/editors/pagina_zona.h"
#include "zub/editors/ui/contesto_form2.h"
#include "zub/editors/ui/form2.h"
#include "zub/editors/ui/form2_controlli.h"
#include "zub/editors/ui/gruppo_opzioni.h"

PaginaZona Form2::LeggiZona() const {
    const ControlliZona& z = *zona_;
    PaginaZona p;
    p.txtStringaZona = z.txtStringaZona->text();
    p.txtStringaZonaCentrale = z.txtStringaZonaCentrale->text();
    p.chkZonaAttiva = z.chkZonaAttiva->isChecked();
    p.chkBoxMessaggi = z.chkBoxMessaggi->isChecked();
    p.chkIconaDoppia = chkIconaDoppia->isChecked();
    p.txtNumMappa = txtNumMappa->text();
    p.txtZonaAssociata = z.txtZonaAssociata->text();
    p.SSOption1 = SSOption1->Selezionata();
    p.SSOptionZoom = SSOptionZoom->Selezionata();
    p.chkLogAllarmeZona = z.chkLogAllarmeZona->isChecked();
    p.chkLogStatoZona = z.chkLogStatoZona->isChecked();
    p.chkLogEsclZona = z.chkLogEsclZona->isChecked();
    p.chkAudioAllarmeZona = z.chkAudioAllarmeZona->isChecked();
    p.chkAudioStatoZona = z.chkAudioStatoZona->isChecked();
    p.chkAudioEsclZona = z.chkAudioEsclZona->isChecked();
    p.ChkVisNumZona = z.ChkVisNumZona->isChecked();
    p.chkCamAllarmeZona = z.chkCamAllarmeZona->isChecked();
    p.chkCamStatoZona = z.chkCamStatoZona->isChecked();
    p.txtCAMAssociata = z.txtCAMAssociata->text();
    p.TempoRecCam = z.TempoRecCam->text();
    p.txtNoteZona = z.txtNoteZona->text();
    p.chkvis_mess_zonaattiva = z.chkvis_mess_zonaattiva->isChecked();
    p.chkvis_mess_anomalia = z.chkvis_mess_anomalia->isChecked();
    p.chkvis_mess_disqualifica = z.chkvis_mess_disqualifica->isChecked();
    p.chkvis_mess_soppravvivenza = z.chkvis_mess_soppravvivenza->isChecked();
    p.chkvis_mess_lentisporche = z.chkvis_mess_lentisporche->isChecked();
    p.chkvis_mess_battbassa = z.chkvis_mess_battbassa->isChecked();
    p.chkvis_mess_antimask = z.chkvis_mess_antimask->isChecked();
    p.chkInviaEmailEventiZona = z.chkInviaEmailEventiZona->isChecked();
    return p;
}

void Form2::ScriviZona(const PaginaZona& p) {
    ControlliZona& z = *zona_;
    z.txtStringaZona->setText(p.txtStringaZona);
    z.txtStringaZonaCentrale->setText(p.txtStringaZonaCentrale);
    z.chkZonaAttiva->setChecked(p.chkZonaAttiva);
    z.chkBoxMessaggi->setChecked(p.chkBoxMessaggi);
    chkIconaDoppia->setChecked(p.chkIconaDoppia);
    txtNumMappa->setText(p.txtNumMappa);
    z.txtZonaAssociata->setText(p.txtZonaAssociata);
    SSOption1->Seleziona(p.SSOption1);
    SSOptionZoom->Seleziona(p.SSOptionZoom);
    z.chkLogAllarmeZona->setChecked(p.chkLogAllarmeZona);
    z.chkLogStatoZona->setChecked(p.chkLogStatoZona);
    z.chkLogEsclZona->setChecked(p.chkLogEsclZona);
    z.chkAudioAllarmeZona->setChecked(p.chkAudioAllarmeZona);
    z.chkAudioStatoZona->setChecked(p.chkAudioStatoZona);
    z.chkAudioEsclZona->setChecked(p.chkAudioEsclZona);
    z.ChkVisNumZona->setChecked(p.ChkVisNumZona);
    z.chkCamAllarmeZona->setChecked(p.chkCamAllarmeZona);
    z.chkCamStatoZona->setChecked(p.chkCamStatoZona);
    z.txtCAMAssociata->setText(p.txtCAMAssociata);
    z.TempoRecCam->setText(p.TempoRecCam);
    z.txtNoteZona->setText(p.txtNoteZona);
    z.chkInviaEmailEventiZona->setChecked(p.chkInviaEmailEventiZona);
    z.chkvis_mess_anomalia->setChecked(p.chkvis_mess_anomalia);
    z.chkvis_mess_antimask->setChecked(p.chkvis_mess_antimask);
    z.chkvis_mess_battbassa->setChecked(p.chkvis_mess_battbassa);
    z.chkvis_mess_disqualifica->setChecked(p.chkvis_mess_disqualifica);
    z.chkvis_mess_lentisporche->setChecked(p.chkvis_mess_lentisporche);
    z.chkvis_mess_soppravvivenza->setChecked(p.chkvis_mess_soppravvivenza);
    z.chkvis_mess_zonaattiva->setChecked(p.chkvis_mess_zonaattiva);
}

PaginaUscita Form2::LeggiUscita() const {
    const ControlliUscita& u = *uscita_;
    PaginaUscita p;
    p.txtStringaOC = u.txtStringaOC->text();
    p.chkOCAttivo = u.chkOCAttivo->isChecked();
    p.txtNumMappa1 = txtNumMappa1->text();
    p.txtOCAssociato = u.txtOCAssociato->text();
    p.SSOption = SSOption->Selezionata();
    p.SSOptionZoomOC = SSOptionZoomOC->Selezionata();
    p.chkLogStatoOC = u.chkLogStatoOC->isChecked();
    p.chkAudioStatoOC = u.chkAudioStatoOC->isChecked();
    p.chkStatoOC_0 = u.chkStatoOC[0]->isChecked();
    p.chkStatoOC_1 = u.chkStatoOC[1]->isChecked();
    p.chkVisNome = u.chkVisNome->isChecked();
    p.chkbypassBloccoTast = u.chkbypassBloccoTast->isChecked();
    p.txtCAMAssociataOC = u.txtCAMAssociataOC->text();
    p.TempoRecCamOC = u.TempoRecCamOC->text();
    p.txtNoteOC = u.txtNoteOC->text();
    p.chkEmailEventOC = u.chkEmailEventOC->isChecked();
    return p;
}

void Form2::ScriviUscita(const PaginaUscita& p) {
    ControlliUscita& u = *uscita_;
    u.txtStringaOC->setText(p.txtStringaOC);
    u.chkOCAttivo->setChecked(p.chkOCAttivo);
    txtNumMappa1->setText(p.txtNumMappa1);
    u.txtOCAssociato->setText(p.txtOCAssociato);
    SSOption->Seleziona(p.SSOption);
    SSOptionZoomOC->Seleziona(p.SSOptionZoomOC);
    u.chkLogStatoOC->setChecked(p.chkLogStatoOC);
    u.chkAudioStatoOC->setChecked(p.chkAudioStatoOC);
    u.chkStatoOC[0]->setChecked(p.chkStatoOC_0);
    u.chkStatoOC[1]->setChecked(p.chkStatoOC_1);
    u.chkVisNome->setChecked(p.chkVisNome);
    u.chkbypassBloccoTast->setChecked(p.chkbypassBloccoTast);
    u.txtCAMAssociataOC->setText(p.txtCAMAssociataOC);
    u.TempoRecCamOC->setText(p.TempoRecCamOC);
    u.txtNoteOC->setText(p.txtNoteOC);
    u.chkEmailEventOC->setChecked(p.chkEmailEventOC);
}

PaginaTelecamera Form2::LeggiTelecamera() const {
    const ControlliTelecamera& t = *telecamera_;
    PaginaTelecamera p;
    p.txtIPCam = txtIPCam->text();
    p.txtIDCam = t.txtIDCam->text();
    p.txtPWCam = t.txtPWCam->text();
    p.chkInviaMailVideoRec = t.chkInviaMailVideoRec->isChecked();
    p.chkCAMAttivo = t.chkCAMAttivo->isChecked();
    p.txtNumMappaCAM = txtNumMappaCAM->text();
    p.SSOptionRcam = SSOptionRcam->Selezionata();
    p.SSOptionZoomCam = SSOptionZoomCam->Selezionata();
    p.ChkVisNumCAM = t.ChkVisNumCAM->isChecked();
    p.txtNoteCam = t.txtNoteCam->text();
    return p;
}

void Form2::ScriviTelecamera(const PaginaTelecamera& p) {
    ControlliTelecamera& t = *telecamera_;
    txtIPCam->setText(p.txtIPCam);
    t.txtIDCam->setText(p.txtIDCam);
    t.txtPWCam->setText(p.txtPWCam);
    t.chkInviaMailVideoRec->setChecked(p.chkInviaMailVideoRec);
    t.chkCAMAttivo->setChecked(p.chkCAMAttivo);
    txtNumMappaCAM->setText(p.txtNumMappaCAM);
    SSOptionRcam->Seleziona(p.SSOptionRcam);
    SSOptionZoomCam->Seleziona(p.SSOptionZoomCam);
    t.ChkVisNumCAM->setChecked(p.ChkVisNumCAM);
    t.txtNoteCam->setText(p.txtNoteCam);
}

PaginaPuntoAccesso Form2::LeggiPuntoAccesso() const {
    const ControlliPuntoAccesso& a = *puntoAccesso_;
    PaginaPuntoAccesso p;
    p.TxtStringaPA = a.TxtStringaPA->text();
    p.chkPAAttivo = a.chkPAAttivo->isChecked();
    p.txtNumMappaPA = txtNumMappaPA->text();
    p.txtNumPartAssociata = a.txtNumPartAssociata->text();
    p.SSOptionRPA = SSOptionRPA->Selezionata();
    p.SSOptionZoomPA = SSOptionZoomPA->Selezionata();
    p.chkVisNomePA = a.chkVisNomePA->isChecked();
    p.chkbypassBloccoTastPA = a.chkbypassBloccoTastPA->isChecked();
    for (std::size_t k = 0; k < p.chkAbilPA.size(); ++k) p.chkAbilPA[k] = a.chkAbilPA[k]->isChecked();
    return p;
}

void Form2::ScriviPuntoAccesso(const PaginaPuntoAccesso& p) {
    ControlliPuntoAccesso& a = *puntoAccesso_;
    a.TxtStringaPA->setText(p.TxtStringaPA);
    a.chkPAAttivo->setChecked(p.chkPAAttivo);
    txtNumMappaPA->setText(p.txtNumMappaPA);
    a.txtNumPartAssociata->setText(p.txtNumPartAssociata);
    SSOptionRPA->Seleziona(p.SSOptionRPA);
    SSOptionZoomPA->Seleziona(p.SSOptionZoomPA);
    a.chkVisNomePA->setChecked(p.chkVisNomePA);
    a.chkbypassBloccoTastPA->setChecked(p.chkbypassBloccoTastPA);
    for (std::size_t k = 0; k < p.chkAbilPA.size(); ++k) a.chkAbilPA[k]->setChecked(p.chkAbilPA[k]);
}

void Form2::Salva_Zona(int n) { ::Salva_Zona(n, LeggiZona(), Valori(), contesto_.Sito()); }
void Form2::Salva_Uscita(int n) { ::Salva_Uscita(n, LeggiUscita(), Valori(), contesto_.Sito()); }
void Form2::Salva_Telecamera(int n) { ::Salva_Telecamera(n, LeggiTelecamera(), Valori(), contesto_.Sito()); }
void Form2::Salva_Punto_Accesso(int n) {
    ::Salva_Punto_Accesso(n, LeggiPuntoAccesso(), Valori(), contesto_.Sito());
}

namespace {
// The option rules of placement may set the edited rotation and zoom from the
// option shown; a load keeps the values the record gave, also those that no
// option stands for.
template <class Scrivi>
void ConIconaCaricata(std::int16_t& rotazione, std::int16_t& zoom, Scrivi scrivi) {
    const std::int16_t r = rotazione;
    const std::int16_t z = zoom;
    scrivi();
    rotazione = r;
    zoom = z;
}
}  // namespace

void Form2::Carica_Zona(int n) {
    PaginaZona p = LeggiZona();
    ::Carica_Zona(n, contesto_.Sito(), p, Valori());
    ConIconaCaricata(Valori().RotazioneZona, Valori().ZoomZona, [&] { ScriviZona(p); });
    RegolaAttivo(PaginaPunti::Zone);
}

void Form2::Carica_Uscita(int n) {
    PaginaUscita p = LeggiUscita();
    ::Carica_Uscita(n, contesto_.Sito(), p, Valori());
    ConIconaCaricata(Valori().RotazioneOC, Valori().ZoomOC, [&] { ScriviUscita(p); });
    RegolaAttivo(PaginaPunti::Uscite);
}

void Form2::Carica_Telecamera(int n) {
    PaginaTelecamera p = LeggiTelecamera();
    ::Carica_Telecamera(n, contesto_.Sito(), p, Valori());
    ConIconaCaricata(Valori().RotazioneCAM, Valori().ZoomCAM, [&] { ScriviTelecamera(p); });
    RegolaAttivo(PaginaPunti::Telecamere);
}

void Form2::Carica_Punto_Accesso(int n) {
    PaginaPuntoAccesso p = LeggiPuntoAccesso();
    ::Carica_Punto_Accesso(n, contesto_.Sito(), p, Valori());
    ConIconaCaricata(Valori().RotazionePA, Valori().ZoomPA, [&] { ScriviPuntoAccesso(p); });
    RegolaAttivo(PaginaPunti::PuntiAccesso);
}

void Form2::Salva(PaginaPunti pagina, int n) {
    switch (pagina) {
        case PaginaPunti::Zone:
            return Salva_Zona(n);
        case PaginaPunti::Uscite:
            return Salva_Uscita(n);
        case PaginaPunti::Telecamere:
            return Salva_Telecamera(n);
        case PaginaPunti::PuntiAccesso:
            return Salva_Punto_Accesso(n);
    }
}

void Form2::Carica(PaginaPunti pagina, int n) {
    switch (pagina) {
        case PaginaPunti::Zone:
            return Carica_Zona(n);
        case PaginaPunti::Uscite:
            return Carica_Uscita(n);
        case PaginaPunti::Telecamere:
            return Carica_Telecamera(n);
        case PaginaPunti::PuntiAccesso:
            return Carica_Punto_Accesso(n);
    }
}
