#pragma once
#include <QString>
#include <cstdint>

// The placement values that the map fills and the points editor stores: the
// click placement armed per kind, the positions taken from the map (twips of
// the map picture) and the icon values of the element being edited.
struct ValoriPosizionamento {
    bool AttesaPosizioneZona = false;
    bool AttesaPosizioneOC = false;
    bool AttesaPosizioneCAM = false;
    bool AttesaPosizionePA = false;

    // The map has taken the position; the editor clears the flag when its element number changes.
    bool ZonaPosizionata = false;
    bool OCPosizionata = false;
    bool CAMPosizionata = false;
    bool PAPosizionato = false;

    float PosZonaY = 0;
    float PosZonaX = 0;
    float PosZonaY2 = 0;
    float PosZonaX2 = 0;
    float PosOCY = 0;
    float PosOCX = 0;
    float PosCAMY = 0;
    float PosCAMX = 0;
    float PosPAY = 0;
    float PosPAX = 0;

    int16_t TipoIconaZona = 0;
    int16_t TipoIconaOC = 0;
    int16_t TipoIconaCAM = 0;
    int16_t TipoIconaPA = 0;
    int16_t RotazioneZona = 0;
    int16_t RotazioneZona2 = 0;
    int16_t ZoomZona = 0;
    int16_t ZoomZona2 = 0;
    int16_t RotazioneOC = 0;
    int16_t ZoomOC = 0;
    int16_t RotazioneCAM = 0;
    int16_t ZoomCAM = 0;
    int16_t RotazionePA = 0;
    int16_t ZoomPA = 0;

    // The zone being edited is two-ended: the map takes its second end.
    bool SecondoPuntoZona = false;

    bool operator==(const ValoriPosizionamento&) const = default;
};

// The editor fields that the refresh pass reads in placement mode, as the
// installer typed them; the editors implement it.
class CampiPosizionamento {
public:
    virtual ~CampiPosizionamento() = default;

    // The counts of the settings window (txtConfigNum 0 to 3): zones, outputs, cameras, access points.
    virtual QString txtConfigNum(int indice) const = 0;
    // The number of the zone, output, camera and access point the points editor shows.
    virtual QString txtNumLinea() const = 0;
    virtual QString txtNumOC() const = 0;
    virtual QString txtNumCAM() const = 0;
    virtual QString txtNumPA() const = 0;
    // The linked number of the zone and of the output shown.
    virtual QString txtZonaAssociata() const = 0;
    virtual QString txtOCAssociato() const = 0;
    // The sector of the access point shown.
    virtual QString txtNumPartAssociata() const = 0;
};

// A field read as a whole number, the way the system reads numbers: text that
// is not a number reads 0, a value too large for 16 bits reads 0.
int NumeroCampo(const QString& testo);
// A count field: the whole part of its number, 0 to massimo.
int ConteggioCampo(const QString& testo, int massimo);
