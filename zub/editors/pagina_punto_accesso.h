#pragma once
#include <QString>
#include <array>

struct SitoCliente;
struct ValoriPosizionamento;

// The values of the access-points page's controls. The arming checks
// chkAbilPA(0) to (4) are OFF, PE, AR, HO, ON.
struct PaginaPuntoAccesso {
    QString TxtStringaPA;
    bool chkPAAttivo = false;
    QString txtNumMappaPA;
    QString txtNumPartAssociata;
    int SSOptionRPA = -1;
    int SSOptionZoomPA = -1;
    bool chkVisNomePA = false;
    bool chkbypassBloccoTastPA = false;
    std::array<bool, 5> chkAbilPA{};
    bool operator==(const PaginaPuntoAccesso&) const = default;
};

// The access-points page and the access-point placement values into access point n.
void Salva_Punto_Accesso(int n, const PaginaPuntoAccesso& pagina, const ValoriPosizionamento& valori,
                         SitoCliente& sito);
// Access point n into the access-points page and the access-point placement values.
void Carica_Punto_Accesso(int n, const SitoCliente& sito, PaginaPuntoAccesso& pagina,
                          ValoriPosizionamento& valori);
