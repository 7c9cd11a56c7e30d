#include "zub/maps/colpi_mappa.h"

#include <algorithm>

#include "zub/frame/cliente_dati.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"

namespace {

constexpr double kRaggio = 200;
constexpr int kMsgZona = 179;
constexpr int kMsgUscita = 180;
constexpr int kMsgTelecamera = 181;
constexpr int kMsgPuntoAccesso = 228;

template <class Elemento>
bool Colpito(const Elemento& e, double X, double Y, int mappa) {
    return e.PosX != 0 && e.PosY != 0 && X > e.PosX - kRaggio && X < e.PosX + kRaggio &&
           Y > e.PosY - kRaggio && Y < e.PosY + kRaggio && e.NumMappa == mappa && e.Attivo;
}

// The first hit of a table among its first numero elements.
template <class Elenco, class Filtro>
int PrimoColpito(const Elenco& elenco, int numero, double X, double Y, Filtro filtro) {
    const int mappa = ClienteStato().NumMappaAttiva;
    const int ultimo = std::min(numero, int(elenco.size()) - 1);
    for (int i = 1; i <= ultimo; ++i) {
        const auto& e = elenco[std::size_t(i)];
        if (filtro(e) && Colpito(e, X, Y, mappa)) return i;
    }
    return 0;
}

int Mostrato(const std::vector<Dati_Zona_Oc>& elenco, int i, int massimo) {
    const int associato = elenco[std::size_t(i)].NumeroAssociato;
    return associato >= 1 && associato <= massimo ? associato : i;
}

// A number as the system writes it: a blank stands where a minus would.
QString ConSegno(int n) { return n < 0 ? QString::number(n) : u' ' + QString::number(n); }

QString RigaInfo(int messaggio, int numero, const QString& nota) {
    QString riga = u' ' + Msg(messaggio) + QStringLiteral(" : ") + ConSegno(numero);
    if (!nota.isEmpty()) riga += QStringLiteral("   > ") + nota;
    return riga;
}

}  // namespace

ColpiMappa CercaColpi(double X, double Y, bool soloSbloccati) {
    const SitoCliente& s = Cliente();
    const Dati_Cliente& m = s.MappaCliente;
    const auto tutti = [](const auto&) { return true; };
    const auto sbloccati = [soloSbloccati](const auto& e) {
        return !soloSbloccati || e.BypassBloccoTastiera == 1;
    };
    ColpiMappa c;
    if (!soloSbloccati) {
        c.zona = PrimoColpito(s.ElencoZone, m.NumZone, X, Y, tutti);
        c.telecamera = PrimoColpito(s.ElencoTelecamere, m.NumTelecamere, X, Y, tutti);
    }
    c.uscita = PrimoColpito(s.ElencoUscite, m.NumUscite, X, Y, sbloccati);
    c.puntoAccesso = PrimoColpito(s.ElencoPuntiAccesso, m.NumPuntiAccesso, X, Y, sbloccati);
    return c;
}

int NumeroZonaMostrato(int zona) { return Mostrato(Cliente().ElencoZone, zona, kMaxZone); }
int NumeroUscitaMostrato(int uscita) { return Mostrato(Cliente().ElencoUscite, uscita, kMaxUscite); }

// A linked mark shows the note of the mark clicked, not of the one it stands for.
QString RigaInfoZona(int zona) {
    return RigaInfo(kMsgZona, NumeroZonaMostrato(zona), Cliente().ElencoZone[std::size_t(zona)].Note);
}

QString RigaInfoUscita(int uscita) {
    return RigaInfo(kMsgUscita, NumeroUscitaMostrato(uscita),
                    Cliente().ElencoUscite[std::size_t(uscita)].Note);
}

QString RigaInfoTelecamera(int telecamera) {
    return RigaInfo(kMsgTelecamera, telecamera, Cliente().ElencoTelecamere[std::size_t(telecamera)].Note);
}

QString RigaInfoPuntoAccesso(int punto) {
    return RigaInfo(kMsgPuntoAccesso, punto, Cliente().ElencoPuntiAccesso[std::size_t(punto)].Nome);
}
