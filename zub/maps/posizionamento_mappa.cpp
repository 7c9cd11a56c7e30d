#include "zub/maps/posizionamento_mappa.h"

#include "zub/maps/palette_mappa.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

void PostoZona(ValoriPosizionamento& v, float X, float Y) {
    if (v.SecondoPuntoZona) {
        v.PosZonaY2 = Y;
        v.PosZonaX2 = X;
    } else {
        v.PosZonaY = Y;
        v.PosZonaX = X;
    }
    v.ZonaPosizionata = true;
}

void PostoOC(ValoriPosizionamento& v, float X, float Y) {
    v.PosOCY = Y;
    v.PosOCX = X;
    v.OCPosizionata = true;
}

void PostoCAM(ValoriPosizionamento& v, float X, float Y) {
    v.PosCAMY = Y;
    v.PosCAMX = X;
    v.CAMPosizionata = true;
}

void PostoPA(ValoriPosizionamento& v, float X, float Y) {
    v.PosPAY = Y;
    v.PosPAX = X;
    v.PAPosizionato = true;
}

}  // namespace

bool PosizionaConPressione(ValoriPosizionamento& v, float X, float Y) {
    bool posizionato = false;
    const auto prendi = [&](bool& armato, void (*posto)(ValoriPosizionamento&, float, float)) {
        if (!armato) return;
        posto(v, X, Y);
        armato = false;
        posizionato = true;
    };
    prendi(v.AttesaPosizioneZona, PostoZona);
    prendi(v.AttesaPosizioneOC, PostoOC);
    prendi(v.AttesaPosizioneCAM, PostoCAM);
    prendi(v.AttesaPosizionePA, PostoPA);
    return posizionato;
}

void PosizionaConRilascio(ValoriPosizionamento& v, const SorgentePalette& sorgente, float X, float Y) {
    const auto tipo = static_cast<int16_t>(sorgente.indice);
    switch (sorgente.palette) {
        case PaletteMappa::Zona:
            v.TipoIconaZona = tipo;
            PostoZona(v, X, Y);
            break;
        case PaletteMappa::OC:
            v.TipoIconaOC = tipo;
            PostoOC(v, X, Y);
            break;
        case PaletteMappa::CAM:
            v.TipoIconaCAM = tipo;
            PostoCAM(v, X, Y);
            break;
        case PaletteMappa::PA:
            v.TipoIconaPA = tipo;
            PostoPA(v, X, Y);
            break;
    }
}
