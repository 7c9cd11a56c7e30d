#include "zub/editors/pagina_zona.h"

#include "zub/editors/numeri_pagina.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

namespace {
// Message bytes of a zone: armed, fault, disqualified, supervision, dirty
// lens, low battery, anti-mask.
enum Messaggio {
    MsgInserita,
    MsgAnomalia,
    MsgDisqualifica,
    MsgSopravvivenza,
    MsgLentiSporche,
    MsgBatteriaBassa,
    MsgAntimask
};

std::uint8_t Byte(bool spunta) { return spunta ? 1 : 0; }
}  // namespace

void Salva_Zona(int n, const PaginaZona& p, const ValoriPosizionamento& v, SitoCliente& sito) {
    if (!ElementoValido(sito.ElencoZone, n) || !ElementoValido(sito.MessaggiZone, n)) return;
    const ConteggiPunti conteggi = Conteggi(sito);
    Dati_Zona_Oc& z = sito.ElencoZone[n];
    z.Descrizione = p.txtStringaZona;
    z.TestoCentrale = p.txtStringaZonaCentrale;
    z.Attivo = p.chkZonaAttiva;
    z.BoxMessaggi = p.chkBoxMessaggi;
    z.NumMappa = static_cast<std::uint8_t>(NumeroBox(p.txtNumMappa, 1, kMappaMassima));
    z.PosY = v.PosZonaY;
    z.PosX = v.PosZonaX;
    z.NumeroAssociato = static_cast<std::int16_t>(NumeroBox(p.txtZonaAssociata, 0, conteggi.NumZone));
    z.IconaDoppia = false;
    if (v.SecondoPuntoZona) {
        z.IconaDoppia = true;
        z.PosY2 = v.PosZonaY2;
        z.PosX2 = v.PosZonaX2;
        z.Rotazione2 = v.RotazioneZona2;
        z.Zoom2 = v.ZoomZona2;
    }
    if (OpzioneIcone(sito)) {
        z.Rotazione = v.RotazioneZona;
        z.Zoom = v.ZoomZona;
        z.TipoIcona = v.TipoIconaZona;
    } else {
        z.Rotazione = 0;
        z.Zoom = 0;
        z.TipoIcona = 0;
    }
    if (OpzioneLog(sito)) {
        z.AzioniLog.SuAllarme = p.chkLogAllarmeZona;
        z.AzioniLog.SuStato = p.chkLogStatoZona;
        z.AzioniLog.SuEsclusione = p.chkLogEsclZona;
    }
    if (OpzioneAudio(sito)) {
        z.AzioniAudio.SuAllarme = p.chkAudioAllarmeZona;
        z.AzioniAudio.SuStato = p.chkAudioStatoZona;
        z.AzioniAudio.SuEsclusione = p.chkAudioEsclZona;
    }
    z.AzioniTelecamera.RegistraSuAllarme = p.chkCamAllarmeZona;
    z.AzioniTelecamera.RegistraSuStato = p.chkCamStatoZona;
    z.AzioniTelecamera.TelecameraAssociata =
        static_cast<std::int16_t>(NumeroBox(p.txtCAMAssociata, 0, conteggi.NumTelecamere));
    z.AzioniTelecamera.TempoRegistrazione =
        static_cast<std::int16_t>(NumeroBox(p.TempoRecCam, 0, kTempoRecMassimo));
    z.VisualizzaNumero = Byte(p.ChkVisNumZona);
    z.Note = p.txtNoteZona;
    auto& m = sito.MessaggiZone[n].Byte;
    m[MsgAnomalia] = Byte(p.chkvis_mess_anomalia);
    m[MsgAntimask] = Byte(p.chkvis_mess_antimask);
    m[MsgBatteriaBassa] = Byte(p.chkvis_mess_battbassa);
    m[MsgDisqualifica] = Byte(p.chkvis_mess_disqualifica);
    m[MsgLentiSporche] = Byte(p.chkvis_mess_lentisporche);
    m[MsgSopravvivenza] = Byte(p.chkvis_mess_soppravvivenza);
    m[MsgInserita] = Byte(p.chkvis_mess_zonaattiva);
    z.AzioniLog.IncludiInEmail = Byte(p.chkInviaEmailEventiZona);
}

void Carica_Zona(int n, SitoCliente& sito, PaginaZona& p, ValoriPosizionamento& v) {
    if (!ElementoValido(sito.ElencoZone, n) || !ElementoValido(sito.MessaggiZone, n)) return;
    const Dati_Zona_Oc& z = sito.ElencoZone[n];
    p.txtStringaZona = z.Descrizione;
    p.txtStringaZonaCentrale = z.TestoCentrale;
    p.chkZonaAttiva = z.Attivo;
    p.chkBoxMessaggi = z.BoxMessaggi;
    p.chkIconaDoppia = z.IconaDoppia;
    v.SecondoPuntoZona = z.IconaDoppia;
    if (z.IconaDoppia) {
        v.PosZonaY2 = z.PosY2;
        v.PosZonaX2 = z.PosX2;
        v.RotazioneZona2 = z.Rotazione2;
        v.ZoomZona2 = z.Zoom2;
    }
    p.txtNumMappa = TestoNumero(z.NumMappa);
    v.PosZonaY = z.PosY;
    v.PosZonaX = z.PosX;
    p.txtZonaAssociata = TestoNumero(z.NumeroAssociato);
    if (OpzioneIcone(sito)) {
        v.TipoIconaZona = z.TipoIcona;
        v.RotazioneZona = z.Rotazione;
        p.SSOption1 = OpzioneRotazione(z.Rotazione).value_or(0);
        v.ZoomZona = z.Zoom;
        p.SSOptionZoom = OpzioneZoom(z.Zoom).value_or(-1);
    } else {
        v.RotazioneZona = 0;
        v.ZoomZona = 0;
        v.TipoIconaZona = 0;
    }
    if (OpzioneLog(sito)) {
        p.chkLogAllarmeZona = z.AzioniLog.SuAllarme;
        p.chkLogStatoZona = z.AzioniLog.SuStato;
        p.chkLogEsclZona = z.AzioniLog.SuEsclusione;
    }
    if (OpzioneAudio(sito)) {
        p.chkAudioAllarmeZona = z.AzioniAudio.SuAllarme;
        p.chkAudioStatoZona = z.AzioniAudio.SuStato;
        p.chkAudioEsclZona = z.AzioniAudio.SuEsclusione;
    }
    // A byte of any other value than 1 cannot tick a check box.
    p.ChkVisNumZona = z.VisualizzaNumero == 1;
    p.chkCamAllarmeZona = z.AzioniTelecamera.RegistraSuAllarme;
    p.chkCamStatoZona = z.AzioniTelecamera.RegistraSuStato;
    p.txtCAMAssociata = TestoNumero(z.AzioniTelecamera.TelecameraAssociata);
    p.TempoRecCam = TestoNumero(z.AzioniTelecamera.TempoRegistrazione);
    p.txtNoteZona = z.Note;
    auto& m = sito.MessaggiZone[n].Byte;
    for (int b : {MsgAnomalia, MsgAntimask, MsgBatteriaBassa, MsgDisqualifica, MsgLentiSporche,
                  MsgSopravvivenza, MsgInserita}) {
        if (m[b] > 1) m[b] = 1;
    }
    p.chkInviaEmailEventiZona = z.AzioniLog.IncludiInEmail == 1;
    p.chkvis_mess_anomalia = m[MsgAnomalia] == 1;
    p.chkvis_mess_antimask = m[MsgAntimask] == 1;
    p.chkvis_mess_battbassa = m[MsgBatteriaBassa] == 1;
    p.chkvis_mess_disqualifica = m[MsgDisqualifica] == 1;
    p.chkvis_mess_lentisporche = m[MsgLentiSporche] == 1;
    p.chkvis_mess_soppravvivenza = m[MsgSopravvivenza] == 1;
    p.chkvis_mess_zonaattiva = m[MsgInserita] == 1;
}
