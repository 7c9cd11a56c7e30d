#include "zub/editors/posiziona_punti.h"

#include <array>

#include "common/prompt.h"
#include "zub/frame/cliente_dati.h"
#include "zub/frame/run_state.h"
#include "zub/maps/icone_mappa.h"
#include "zub/maps/valori_posizionamento.h"

namespace {

constexpr int kMsgIconaMancante = 49;
constexpr int kGradiOpzione = 45;
// Zoom options 0 to 4.
constexpr std::array<int16_t, 5> kPassiZoom{0, 1, 2, -1, -2};

// The placement values of each kind, in page order.
struct CampiTipo {
    bool ValoriPosizionamento::*attesa;
    int16_t ValoriPosizionamento::*rotazione;
    int16_t ValoriPosizionamento::*zoom;
};
using V = ValoriPosizionamento;
constexpr std::array<CampiTipo, 4> kCampi{{
    {&V::AttesaPosizioneZona, &V::RotazioneZona, &V::ZoomZona},
    {&V::AttesaPosizioneOC, &V::RotazioneOC, &V::ZoomOC},
    {&V::AttesaPosizioneCAM, &V::RotazioneCAM, &V::ZoomCAM},
    {&V::AttesaPosizionePA, &V::RotazionePA, &V::ZoomPA},
}};
const CampiTipo& Campi(PaginaPunti pagina) { return kCampi[static_cast<std::size_t>(pagina)]; }

int16_t& Rotazione(ValoriPosizionamento& v, PaginaPunti pagina) { return v.*Campi(pagina).rotazione; }

// The angle of a drag's picture. The second end of a zone faces the other
// way, taken afresh from the first end's rotation at every drag.
int AngoloTrascinamento(PaginaPunti pagina, ValoriPosizionamento& v) {
    if (pagina == PaginaPunti::Zone && v.SecondoPuntoZona) {
        v.RotazioneZona2 =
            static_cast<int16_t>(v.RotazioneZona < 180 ? v.RotazioneZona + 180 : v.RotazioneZona - 180);
        return v.RotazioneZona2;
    }
    return Rotazione(v, pagina);
}

}  // namespace

const VocePalette& Palette(PaginaPunti pagina) { return Voce(static_cast<PaletteMappa>(pagina)); }

QString NomeIconaPalette(PaginaPunti pagina, int i, int angolo) {
    return QStringLiteral("%1%2-0-%3.ico")
        .arg(QLatin1String(Palette(pagina).prefisso))
        .arg(i + 1)
        .arg(angolo);
}

std::optional<QImage> LeggiIconaPalette(PaginaPunti pagina, int i, int angolo) {
    IconeMappa icone(IconeMappa::CartellaIcone());
    if (const QImage* icona = icone.Carica(NomeIconaPalette(pagina, i, angolo))) return *icona;
    return std::nullopt;
}

bool& Attesa(ValoriPosizionamento& v, PaginaPunti pagina) { return v.*Campi(pagina).attesa; }

void PosizionaConClic(PaginaPunti pagina, const QString& testoMappa, int NumMappe, ValoriPosizionamento& v,
                      VistaPosizionamento& vista) {
    // A box of 0 or of no number names no map button either.
    const int n = NumeroCampo(testoMappa);
    if (n < 1 || n > NumMappe || n > kMaxMappe) return;
    vista.PremiMappa(n - 1);
    vista.PuntatoreCroce(n);
    for (const CampiTipo& c : kCampi) v.*c.attesa = false;
    Attesa(v, pagina) = true;
    vista.NascondiEditore();
}

std::optional<QImage> AvvioTrascinamento(PaginaPunti pagina, int i, ValoriPosizionamento& v,
                                         VistaPosizionamento& vista) {
    vista.NascondiEditore();
    const int angolo = AngoloTrascinamento(pagina, v);
    std::optional<QImage> icona = LeggiIconaPalette(pagina, i, angolo);
    if (!icona) {
        MostraAvviso(IconaMessaggio::Informazione, QStringLiteral("Zub"), Msg(kMsgIconaMancante));
        vista.MostraEditore();
        Attesa(v, pagina) = false;
    }
    return icona;
}

void ScegliRotazione(PaginaPunti pagina, int i, ValoriPosizionamento& v) {
    Rotazione(v, pagina) = static_cast<int16_t>(kGradiOpzione * i);
}

void ScegliZoom(PaginaPunti pagina, int i, ValoriPosizionamento& v) {
    if (i >= 0 && i < static_cast<int>(kPassiZoom.size()))
        v.*Campi(pagina).zoom = kPassiZoom[static_cast<std::size_t>(i)];
}

void AggiornaMappaMostrata(int NumMappaAttiva, VistaPosizionamento& vista) {
    // With no map shown there is no picture to repaint; the pass then draws nothing.
    if (NumMappaAttiva >= 1 && NumMappaAttiva <= kMaxMappe) vista.RidisegnaMappa(NumMappaAttiva);
    vista.Aggiorna_Immagine();
}
