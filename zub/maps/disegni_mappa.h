#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class QImage;
struct TelaMappa;

// The drawing procedures of the map marks, on the marks layer of the shown map
// (without a layer nothing is drawn). Positions are twips of the map
// picture; the state is the display state code of the mark.
void Disegna_Zona(TelaMappa& tela, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                  int stato);
// Writes back Rotazione2 always and X2, Y2 when they snap to the first end.
void Disegna_Zona_Doppia(TelaMappa& tela, int numero, float X, float Y, float& X2, float& Y2, int TipoIcona,
                         int Rotazione, int Zoom, std::int16_t& Rotazione2, int Zoom2, int stato);
void Disegna_Zona_Simbolo(TelaMappa& tela, int numero, float X, float Y, int stato);
void Disegna_Uscita(TelaMappa& tela, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                    int stato);
void Disegna_Uscita_Simbolo(TelaMappa& tela, int numero, float X, float Y, int stato);
void Disegna_Telecamera(TelaMappa& tela, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                        int stato);
void Disegna_Telecamera_Simbolo(TelaMappa& tela, int numero, float X, float Y, int stato);
void Disegna_Punto_Accesso(TelaMappa& tela, int numero, int settore, float X, float Y, int TipoIcona,
                           int Rotazione, int Zoom, int stato, const QString& testo);
void Disegna_Punto_Accesso_Simbolo(TelaMappa& tela, int numero, int settore, float X, float Y, int stato,
                                   const QString& testo);

// One call of a drawing procedure with its arguments as it was called; what a procedure does
// not take stays at its default.
struct ChiamataDisegno {
    QString procedura;
    QImage* strato = nullptr;
    int numero = 0;
    int settore = 0;
    float X = 0;
    float Y = 0;
    float X2 = 0;
    float Y2 = 0;
    int TipoIcona = 0;
    int Rotazione = 0;
    int Zoom = 0;
    int Rotazione2 = 0;
    int Zoom2 = 0;
    int stato = 0;
    QString testo;

    bool operator==(const ChiamataDisegno&) const = default;
};

// Who sees every call (tests); an empty function stops watching.
using OsservatoreDisegni = std::function<void(const ChiamataDisegno&)>;
void OsservaDisegni(OsservatoreDisegni osservatore);
