#include "zub/editors/pagina_telecamera.h"

#include "zub/editors/numeri_pagina.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

void Salva_Telecamera(int n, const PaginaTelecamera& p, const ValoriPosizionamento& v, SitoCliente& sito) {
    if (!ElementoValido(sito.ElencoTelecamere, n) || !ElementoValido(sito.ElencoTelecamereExtra, n)) return;
    Dati_Telecamera& c = sito.ElencoTelecamere[n];
    c.Collegamento.Indirizzo = p.txtIPCam;
    c.Collegamento.Utente = p.txtIDCam;
    c.Collegamento.Password = p.txtPWCam;
    sito.ElencoTelecamereExtra[n].InviaClipEmail = p.chkInviaMailVideoRec ? 1 : 0;
    c.Attivo = p.chkCAMAttivo;
    c.NumMappa = static_cast<std::uint8_t>(NumeroBox(p.txtNumMappaCAM, 1, kMappaMassima));
    c.PosY = v.PosCAMY;
    c.PosX = v.PosCAMX;
    if (OpzioneIcone(sito)) {
        c.Rotazione = v.RotazioneCAM;
        c.Zoom = v.ZoomCAM;
        c.TipoIcona = v.TipoIconaCAM;
    } else {
        c.Rotazione = 0;
        c.Zoom = 0;
        c.TipoIcona = 0;
    }
    c.VisualizzaNumero = p.ChkVisNumCAM ? 1 : 0;
    c.Note = p.txtNoteCam;
}

void Carica_Telecamera(int n, const SitoCliente& sito, PaginaTelecamera& p, ValoriPosizionamento& v) {
    if (!ElementoValido(sito.ElencoTelecamere, n) || !ElementoValido(sito.ElencoTelecamereExtra, n)) return;
    const Dati_Telecamera& c = sito.ElencoTelecamere[n];
    p.txtIPCam = c.Collegamento.Indirizzo;
    p.txtIDCam = c.Collegamento.Utente;
    p.txtPWCam = c.Collegamento.Password;
    p.chkInviaMailVideoRec = sito.ElencoTelecamereExtra[n].InviaClipEmail == 1;
    p.chkCAMAttivo = c.Attivo;
    p.txtNumMappaCAM = c.NumMappa != 0 ? TestoNumero(c.NumMappa) : QStringLiteral("1");
    v.PosCAMY = c.PosY;
    v.PosCAMX = c.PosX;
    if (OpzioneIcone(sito)) {
        v.TipoIconaCAM = c.TipoIcona;
        v.RotazioneCAM = c.Rotazione;
        p.SSOptionRcam = OpzioneRotazione(c.Rotazione).value_or(0);
        v.ZoomCAM = c.Zoom;
        p.SSOptionZoomCam = OpzioneZoom(c.Zoom).value_or(-1);
    } else {
        v.RotazioneCAM = 0;
        v.ZoomCAM = 0;
        v.TipoIconaCAM = 0;
    }
    // A byte of any other value than 1 cannot tick a check box.
    p.ChkVisNumCAM = c.VisualizzaNumero == 1;
    p.txtNoteCam = c.Note;
}
