#pragma once
#include <QString>
#include <array>
#include <optional>

struct SitoCliente;
struct ValoriPosizionamento;

// The four element pages of the points editor.
enum class PaginaPunti { Zone, Uscite, Telecamere, PuntiAccesso };

// The tabs of the editor's page control, in order.
constexpr int kTabZone = 0;
constexpr int kTabSettori = 1;
constexpr int kTabUscite = 2;
constexpr int kTabTelecamere = 3;
constexpr int kTabPuntiAccesso = 4;

// The value of a number box's text when it is a number: blanks around it
// aside, digits with an optional sign and at most one decimal point.
std::optional<double> ValoreNumero(const QString& testo);

// What browsing asks of the editor's window. Setting a box to a text it does
// not hold is a change: the window runs the box's rule at once, nested inside
// the call; setting the text it holds runs nothing.
class VistaNavigazione {
public:
    virtual ~VistaNavigazione() = default;
    // The page's number box (txtNumLinea, txtNumOC, txtNumCAM, txtNumPA).
    virtual QString TestoNumero(PaginaPunti pagina) const = 0;
    virtual void ImpostaTestoNumero(PaginaPunti pagina, const QString& testo) = 0;
    // The page's map box (txtNumMappa, txtNumMappa1, txtNumMappaCAM, txtNumMappaPA).
    virtual QString TestoMappa(PaginaPunti pagina) const = 0;
    virtual void ImpostaTestoMappa(PaginaPunti pagina, const QString& testo) = 0;
    // The page's store and load procedures over element n.
    virtual void Salva(PaginaPunti pagina, int n) = 0;
    virtual void Carica(PaginaPunti pagina, int n) = 0;
    // The main window's map button cmdMappa(indice), for map indice + 1.
    virtual void PremiMappa(int indice) = 0;
    virtual void Beep() = 0;
};

// Which element each page shows, and the rules that choose it.
class NavigazionePunti {
public:
    NavigazionePunti(SitoCliente& sito, ValoriPosizionamento& valori, VistaNavigazione& vista);

    // The element whose data the page's controls hold.
    int Corrente(PaginaPunti pagina) const;
    void ImpostaCorrente(PaginaPunti pagina, int n);

    // The page's count as a table size.
    int Conteggio(PaginaPunti pagina) const;

    // A change of the page's number box.
    void RegolaNumero(PaginaPunti pagina);
    // The page's previous and next buttons.
    void Precedente(PaginaPunti pagina);
    void Successivo(PaginaPunti pagina);
    // A mouse release over the tab bar, with the tab selected then.
    void RegolaPagina(int tab);
    // A change of the page's map box.
    void RegolaMappa(PaginaPunti pagina);
    // The outputs' number box losing the focus.
    void UscitaNumeroOC();

private:
    void PulisciPosizionata(PaginaPunti pagina);

    SitoCliente& sito_;
    ValoriPosizionamento& valori_;
    VistaNavigazione& vista_;
    // ZonaCorrente, OCCorrente, CAMCorrente, PACorrente.
    std::array<int, 4> correnti_{1, 1, 1, 1};
};
