#include "zub/maps/disegni_mappa.h"

#include <utility>

// The procedures draw nothing yet: the marks' look is still to come. They
// only tell whoever watches what was asked.

namespace {

OsservatoreDisegni& Osservatore() {
    static OsservatoreDisegni osservatore;
    return osservatore;
}

ChiamataDisegno Chiamata(const char* procedura, QImage* strato, int numero, float X, float Y, int stato) {
    ChiamataDisegno c;
    c.procedura = QString::fromLatin1(procedura);
    c.strato = strato;
    c.numero = numero;
    c.X = X;
    c.Y = Y;
    c.stato = stato;
    return c;
}

ChiamataDisegno ConIcona(ChiamataDisegno c, int TipoIcona, int Rotazione, int Zoom) {
    c.TipoIcona = TipoIcona;
    c.Rotazione = Rotazione;
    c.Zoom = Zoom;
    return c;
}

void Segnala(const ChiamataDisegno& chiamata) {
    if (Osservatore()) Osservatore()(chiamata);
}

}  // namespace

void OsservaDisegni(OsservatoreDisegni osservatore) { Osservatore() = std::move(osservatore); }

void Disegna_Zona(QImage* strato, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                  int stato) {
    Segnala(ConIcona(Chiamata("Disegna_Zona", strato, numero, X, Y, stato), TipoIcona, Rotazione, Zoom));
}

void Disegna_Zona_Doppia(QImage* strato, int numero, float X, float Y, float X2, float Y2, int TipoIcona,
                         int Rotazione, int Zoom, int Rotazione2, int Zoom2, int stato) {
    ChiamataDisegno c =
        ConIcona(Chiamata("Disegna_Zona_Doppia", strato, numero, X, Y, stato), TipoIcona, Rotazione, Zoom);
    c.X2 = X2;
    c.Y2 = Y2;
    c.Rotazione2 = Rotazione2;
    c.Zoom2 = Zoom2;
    Segnala(c);
}

void Disegna_Zona_Simbolo(QImage* strato, int numero, float X, float Y, int stato) {
    Segnala(Chiamata("Disegna_Zona_Simbolo", strato, numero, X, Y, stato));
}

void Disegna_Uscita(QImage* strato, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                    int stato) {
    Segnala(ConIcona(Chiamata("Disegna_Uscita", strato, numero, X, Y, stato), TipoIcona, Rotazione, Zoom));
}

void Disegna_Uscita_Simbolo(QImage* strato, int numero, float X, float Y, int stato) {
    Segnala(Chiamata("Disegna_Uscita_Simbolo", strato, numero, X, Y, stato));
}

void Disegna_Telecamera(QImage* strato, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                        int stato) {
    Segnala(
        ConIcona(Chiamata("Disegna_Telecamera", strato, numero, X, Y, stato), TipoIcona, Rotazione, Zoom));
}

void Disegna_Telecamera_Simbolo(QImage* strato, int numero, float X, float Y, int stato) {
    Segnala(Chiamata("Disegna_Telecamera_Simbolo", strato, numero, X, Y, stato));
}

void Disegna_Punto_Accesso(QImage* strato, int numero, int settore, float X, float Y, int TipoIcona,
                           int Rotazione, int Zoom, int stato, const QString& testo) {
    ChiamataDisegno c =
        ConIcona(Chiamata("Disegna_Punto_Accesso", strato, numero, X, Y, stato), TipoIcona, Rotazione, Zoom);
    c.settore = settore;
    c.testo = testo;
    Segnala(c);
}

void Disegna_Punto_Accesso_Simbolo(QImage* strato, int numero, int settore, float X, float Y, int stato,
                                   const QString& testo) {
    ChiamataDisegno c = Chiamata("Disegna_Punto_Accesso_Simbolo", strato, numero, X, Y, stato);
    c.settore = settore;
    c.testo = testo;
    Segnala(c);
}
