#pragma once
#include <QPoint>
#include <QString>
#include <array>

struct ContestoConsole;
struct Dati_Punto_Accesso;

// What the arming popup shows for one sector.
struct ContenutoPopup {
    QString didascalia;          // the caption of SSPnAccensioni
    bool statoVisibile = true;   // lblStatoSett shown, with the sector label's caption
    QString NumSett;             // the sector put into the command row
    std::array<bool, 5> modi{};  // Acc_ON, Acc_HO, Acc_AR, Acc_PE, Acc_OFF enabled
    int settore = 0;             // whose state label lblStatoSett copies; 0 none
};

inline constexpr int kLarghezzaPopup = 1575;
inline constexpr int kAltezzaPopup = 2055;

// Sector panel indice (sector indice + 1), whose state label reads stato.
ContenutoPopup ContenutoSettore(int indice, const QString& stato);
// An access point; stato is the state label of its sector (unused without one).
ContenutoPopup ContenutoPuntoAccesso(const Dati_Punto_Accesso& punto, const QString& stato);
// The popup's place at the pointer (pixels) of an access-point click, in twips.
QPoint PostoPuntoAccesso(QPoint cursore);

// A mode button of the popup. A sector panel's popup arms only on an unlocked
// console; an access point's arms also on a locked one.
void ModoPopup(ContestoConsole& c, int modo);
