#pragma once
#include <QString>

struct SitoCliente;
struct ValoriPosizionamento;

// The values of the outputs page's controls. Text4 has no field: it is kept by
// no record.
struct PaginaUscita {
    QString txtStringaOC;
    bool chkOCAttivo = false;
    QString txtNumMappa1;
    QString txtOCAssociato;
    int SSOption = -1;
    int SSOptionZoomOC = -1;
    bool chkLogStatoOC = false;
    bool chkAudioStatoOC = false;
    bool chkStatoOC_0 = false;  // record on switching on
    bool chkStatoOC_1 = false;  // record on switching off
    bool chkVisNome = false;
    bool chkbypassBloccoTast = false;
    QString txtCAMAssociataOC;
    QString TempoRecCamOC;
    QString txtNoteOC;
    bool chkEmailEventOC = false;
    bool operator==(const PaginaUscita&) const = default;
};

// The outputs page and the output placement values into output n.
void Salva_Uscita(int n, const PaginaUscita& pagina, const ValoriPosizionamento& valori, SitoCliente& sito);
// Output n into the outputs page and the output placement values.
void Carica_Uscita(int n, const SitoCliente& sito, PaginaUscita& pagina, ValoriPosizionamento& valori);
