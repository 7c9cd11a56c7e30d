#pragma once
#include <QString>

struct TelaMappa;

// The marks of outputs, cameras and access points, as icons with their labels
// and as symbols. They only draw; a number outside its table draws nothing.
void DisegnaUscitaIcona(TelaMappa& c, int n, double X, double Y, int tipoIcona, int rotazione, int zoom,
                        int stato);
void DisegnaTelecameraIcona(TelaMappa& c, int n, double X, double Y, int tipoIcona, int rotazione, int zoom,
                            int stato);
void DisegnaPuntoAccessoIcona(TelaMappa& c, int n, int settore, double X, double Y, int tipoIcona,
                              int rotazione, int zoom, int stato, const QString& testo);

// The output and camera symbols leave the fill solid in their state colour.
void DisegnaUscitaSimbolo(TelaMappa& c, int n, double X, double Y, int stato);
void DisegnaTelecameraSimbolo(TelaMappa& c, int n, double X, double Y, int stato);
void DisegnaPuntoAccessoSimbolo(TelaMappa& c, int n, int settore, double X, double Y, int stato,
                                const QString& testo);
