#include "zub/maps/disegni_mappa.h"

#include <utility>

#include "zub/maps/disegno_elementi.h"
#include "zub/maps/disegno_zona.h"
#include "zub/maps/disegno_zona_doppia.h"
#include "zub/maps/tela_mappa.h"

// Each procedure tells whoever watches what was asked, then draws.

namespace {

OsservatoreDisegni& Osservatore() {
    static OsservatoreDisegni osservatore;
    return osservatore;
}

ChiamataDisegno Chiamata(QImage* strato, const char* procedura, int numero, float X, float Y, int stato) {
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

void Disegna_Zona(TelaMappa& tela, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                  int stato) {
    Segnala(ConIcona(Chiamata(tela.strato, "Disegna_Zona", numero, X, Y, stato), TipoIcona, Rotazione, Zoom));
    DisegnaZonaIcona(tela, numero, X, Y, TipoIcona, Rotazione, Zoom, stato);
}

void Disegna_Zona_Doppia(TelaMappa& tela, int numero, float X, float Y, float& X2, float& Y2, int TipoIcona,
                         int Rotazione, int Zoom, std::int16_t& Rotazione2, int Zoom2, int stato) {
    ChiamataDisegno c = ConIcona(Chiamata(tela.strato, "Disegna_Zona_Doppia", numero, X, Y, stato), TipoIcona,
                                 Rotazione, Zoom);
    c.X2 = X2;
    c.Y2 = Y2;
    c.Rotazione2 = Rotazione2;
    c.Zoom2 = Zoom2;
    Segnala(c);
    // Both ends take the first end's zoom step.
    DisegnaZonaDoppia(tela, numero, X, Y, X2, Y2, TipoIcona, Rotazione, Zoom, Rotazione2, stato);
}

void Disegna_Zona_Simbolo(TelaMappa& tela, int numero, float X, float Y, int stato) {
    Segnala(Chiamata(tela.strato, "Disegna_Zona_Simbolo", numero, X, Y, stato));
    DisegnaZonaSimbolo(tela, numero, X, Y, stato);
}

void Disegna_Uscita(TelaMappa& tela, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                    int stato) {
    Segnala(
        ConIcona(Chiamata(tela.strato, "Disegna_Uscita", numero, X, Y, stato), TipoIcona, Rotazione, Zoom));
    DisegnaUscitaIcona(tela, numero, X, Y, TipoIcona, Rotazione, Zoom, stato);
}

void Disegna_Uscita_Simbolo(TelaMappa& tela, int numero, float X, float Y, int stato) {
    Segnala(Chiamata(tela.strato, "Disegna_Uscita_Simbolo", numero, X, Y, stato));
    DisegnaUscitaSimbolo(tela, numero, X, Y, stato);
}

void Disegna_Telecamera(TelaMappa& tela, int numero, float X, float Y, int TipoIcona, int Rotazione, int Zoom,
                        int stato) {
    Segnala(ConIcona(Chiamata(tela.strato, "Disegna_Telecamera", numero, X, Y, stato), TipoIcona, Rotazione,
                     Zoom));
    DisegnaTelecameraIcona(tela, numero, X, Y, TipoIcona, Rotazione, Zoom, stato);
}

void Disegna_Telecamera_Simbolo(TelaMappa& tela, int numero, float X, float Y, int stato) {
    Segnala(Chiamata(tela.strato, "Disegna_Telecamera_Simbolo", numero, X, Y, stato));
    DisegnaTelecameraSimbolo(tela, numero, X, Y, stato);
}

void Disegna_Punto_Accesso(TelaMappa& tela, int numero, int settore, float X, float Y, int TipoIcona,
                           int Rotazione, int Zoom, int stato, const QString& testo) {
    ChiamataDisegno c = ConIcona(Chiamata(tela.strato, "Disegna_Punto_Accesso", numero, X, Y, stato),
                                 TipoIcona, Rotazione, Zoom);
    c.settore = settore;
    c.testo = testo;
    Segnala(c);
    DisegnaPuntoAccessoIcona(tela, numero, settore, X, Y, TipoIcona, Rotazione, Zoom, stato, testo);
}

void Disegna_Punto_Accesso_Simbolo(TelaMappa& tela, int numero, int settore, float X, float Y, int stato,
                                   const QString& testo) {
    ChiamataDisegno c = Chiamata(tela.strato, "Disegna_Punto_Accesso_Simbolo", numero, X, Y, stato);
    c.settore = settore;
    c.testo = testo;
    Segnala(c);
    DisegnaPuntoAccessoSimbolo(tela, numero, settore, X, Y, stato, testo);
}
