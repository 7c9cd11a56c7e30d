#include "zub/editors/pagina_uscita.h"

#include "zub/editors/numeri_pagina.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

void Salva_Uscita(int n, const PaginaUscita& p, const ValoriPosizionamento& v, SitoCliente& sito) {
    if (!ElementoValido(sito.ElencoUscite, n)) return;
    const ConteggiPunti conteggi = Conteggi(sito);
    Dati_Zona_Oc& u = sito.ElencoUscite[n];
    u.Descrizione = p.txtStringaOC;
    u.Attivo = p.chkOCAttivo;
    u.NumMappa = static_cast<std::uint8_t>(NumeroBox(p.txtNumMappa1, 1, kMappaMassima));
    u.PosY = v.PosOCY;
    u.PosX = v.PosOCX;
    u.NumeroAssociato = static_cast<std::int16_t>(NumeroBox(p.txtOCAssociato, 0, conteggi.NumUscite));
    if (OpzioneIcone(sito)) {
        u.Rotazione = v.RotazioneOC;
        u.Zoom = v.ZoomOC;
        u.TipoIcona = v.TipoIconaOC;
    } else {
        u.Rotazione = 0;
        u.Zoom = 0;
        u.TipoIcona = 0;
    }
    if (OpzioneLog(sito)) u.AzioniLog.SuStato = p.chkLogStatoOC;
    if (OpzioneAudio(sito)) u.AzioniAudio.SuStato = p.chkAudioStatoOC;
    u.AzioniTelecamera.RegistraSuAttivazione = p.chkStatoOC_0;
    u.AzioniTelecamera.RegistraSuDisattivazione = p.chkStatoOC_1;
    u.VisualizzaNumero = p.chkVisNome ? 1 : 0;
    u.BypassBloccoTastiera = p.chkbypassBloccoTast ? 1 : 0;
    u.AzioniTelecamera.TelecameraAssociata =
        static_cast<std::int16_t>(NumeroBox(p.txtCAMAssociataOC, 0, conteggi.NumTelecamere));
    u.AzioniTelecamera.TempoRegistrazione =
        static_cast<std::int16_t>(NumeroBox(p.TempoRecCamOC, 0, kTempoRecMassimo));
    u.Note = p.txtNoteOC;
    u.AzioniLog.IncludiInEmail = p.chkEmailEventOC ? 1 : 0;
}

void Carica_Uscita(int n, const SitoCliente& sito, PaginaUscita& p, ValoriPosizionamento& v) {
    if (!ElementoValido(sito.ElencoUscite, n)) return;
    const Dati_Zona_Oc& u = sito.ElencoUscite[n];
    p.txtStringaOC = u.Descrizione;
    p.chkOCAttivo = u.Attivo;
    p.txtNumMappa1 = TestoNumero(u.NumMappa);
    v.PosOCY = u.PosY;
    v.PosOCX = u.PosX;
    p.txtOCAssociato = TestoNumero(u.NumeroAssociato);
    if (OpzioneIcone(sito)) {
        v.TipoIconaOC = u.TipoIcona;
        v.RotazioneOC = u.Rotazione;
        p.SSOption = OpzioneRotazione(u.Rotazione).value_or(0);
        v.ZoomOC = u.Zoom;
        p.SSOptionZoomOC = OpzioneZoom(u.Zoom).value_or(-1);
    } else {
        v.RotazioneOC = 0;
        v.ZoomOC = 0;
        v.TipoIconaOC = 0;
    }
    if (OpzioneLog(sito)) p.chkLogStatoOC = u.AzioniLog.SuStato;
    if (OpzioneAudio(sito)) p.chkAudioStatoOC = u.AzioniAudio.SuStato;
    p.chkStatoOC_0 = u.AzioniTelecamera.RegistraSuAttivazione;
    p.chkStatoOC_1 = u.AzioniTelecamera.RegistraSuDisattivazione;
    // A byte of any other value than 1 cannot tick a check box.
    p.chkVisNome = u.VisualizzaNumero == 1;
    p.chkbypassBloccoTast = u.BypassBloccoTastiera == 1;
    p.txtCAMAssociataOC = TestoNumero(u.AzioniTelecamera.TelecameraAssociata);
    p.TempoRecCamOC = TestoNumero(u.AzioniTelecamera.TempoRegistrazione);
    p.txtNoteOC = u.Note;
    p.chkEmailEventOC = u.AzioniLog.IncludiInEmail == 1;
}
