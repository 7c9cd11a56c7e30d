#include "zub/editors/pagina_punto_accesso.h"

#include "zub/editors/numeri_pagina.h"
#include "zub/frame/sito_cliente.h"
#include "zub/maps/valori_posizionamento.h"

void Salva_Punto_Accesso(int n, const PaginaPuntoAccesso& p, const ValoriPosizionamento& v,
                         SitoCliente& sito) {
    if (!ElementoValido(sito.ElencoPuntiAccesso, n)) return;
    Dati_Punto_Accesso& a = sito.ElencoPuntiAccesso[n];
    a.Nome = p.TxtStringaPA;
    a.Attivo = p.chkPAAttivo;
    a.NumMappa = static_cast<std::uint8_t>(NumeroBox(p.txtNumMappaPA, 1, kMappaMassima));
    a.PosY = v.PosPAY;
    a.PosX = v.PosPAX;
    a.Settore = static_cast<std::uint8_t>(NumeroBox(p.txtNumPartAssociata, 0, kSettoreMassimo));
    if (OpzioneIcone(sito)) {
        a.Rotazione = v.RotazionePA;
        a.Zoom = v.ZoomPA;
        a.TipoIcona = v.TipoIconaPA;
    } else {
        a.Rotazione = 0;
        a.Zoom = 0;
        a.TipoIcona = 0;
    }
    a.VisualizzaNome = p.chkVisNomePA ? 1 : 0;
    a.BypassBloccoTastiera = p.chkbypassBloccoTastPA ? 1 : 0;
    a.AbilitaOFF = p.chkAbilPA[0];
    a.AbilitaPE = p.chkAbilPA[1];
    a.AbilitaAR = p.chkAbilPA[2];
    a.AbilitaHO = p.chkAbilPA[3];
    a.AbilitaON = p.chkAbilPA[4];
}

void Carica_Punto_Accesso(int n, const SitoCliente& sito, PaginaPuntoAccesso& p, ValoriPosizionamento& v) {
    if (!ElementoValido(sito.ElencoPuntiAccesso, n)) return;
    const Dati_Punto_Accesso& a = sito.ElencoPuntiAccesso[n];
    p.TxtStringaPA = a.Nome;
    p.chkPAAttivo = a.Attivo;
    p.txtNumMappaPA = a.NumMappa != 0 ? TestoNumero(a.NumMappa) : QStringLiteral("1");
    v.PosPAY = a.PosY;
    v.PosPAX = a.PosX;
    p.txtNumPartAssociata = TestoNumero(a.Settore);
    if (OpzioneIcone(sito)) {
        // An access point's mark is drawn only at a known angle and step.
        const auto rotazione = OpzioneRotazione(a.Rotazione);
        v.RotazionePA = rotazione ? a.Rotazione : 0;
        p.SSOptionRPA = rotazione.value_or(0);
        const auto zoom = OpzioneZoom(a.Zoom);
        v.ZoomPA = zoom ? a.Zoom : 2;
        p.SSOptionZoomPA = zoom.value_or(2);
        v.TipoIconaPA = a.TipoIcona;
    } else {
        v.RotazionePA = 0;
        v.ZoomPA = 0;
        v.TipoIconaPA = 0;
    }
    // A byte of any other value than 1 cannot tick a check box.
    p.chkVisNomePA = a.VisualizzaNome == 1;
    p.chkbypassBloccoTastPA = a.BypassBloccoTastiera == 1;
    p.chkAbilPA = {a.AbilitaOFF, a.AbilitaPE, a.AbilitaAR, a.AbilitaHO, a.AbilitaON};
}
