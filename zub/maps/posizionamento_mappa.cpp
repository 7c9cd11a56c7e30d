#include "zub/maps/posizionamento_mappa.h"

#include "zub/maps/palette_mappa.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

void Posto(float& posY, float& posX, bool& posizionato, float X, float Y) {
    posY = Y;
    posX = X;
    posizionato = true;
}

void PostoZona(ValoriPosizionamento& v, float X, float Y) {
    if (v.SecondoPuntoZona)
        Posto(v.PosZonaY2, v.PosZonaX2, v.ZonaPosizionata, X, Y);
    else
        Posto(v.PosZonaY, v.PosZonaX, v.ZonaPosizionata, X, Y);
}

void PostoOC(ValoriPosizionamento& v, float X, float Y) { Posto(v.PosOCY, v.PosOCX, v.OCPosizionata, X, Y); }

void PostoCAM(ValoriPosizionamento& v, float X, float Y) {
    Posto(v.PosCAMY, v.PosCAMX, v.CAMPosizionata, X, Y);
}

void PostoPA(ValoriPosizionamento& v, float X, float Y) { Posto(v.PosPAY, v.PosPAX, v.PAPosizionato, X, Y); }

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
