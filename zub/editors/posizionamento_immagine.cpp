#include "posizionamento_immagine.h"

#include "common/twip.h"
#include "zub/editors/regole_mappe.h"

void PosizionamentoImmagine::Inizia(int m, Dati_Mappa& voce, QSize immagine) {
    prima_ = voce;
    mappa_ = m;
    riquadro_.Left = 0;
    riquadro_.Top = 0;
    riquadro_.Width = LimitaLato(double(immagine.width()) * kTwipPerPixel);
    riquadro_.Height = LimitaLato(double(immagine.height()) * kTwipPerPixel);
    voce.Left = 0;
    voce.Top = 0;
    voce.Width = static_cast<std::int16_t>(riquadro_.Width);
    voce.Height = static_cast<std::int16_t>(riquadro_.Height);
    larghezzaOriginale_ = riquadro_.Width;
    altezzaOriginale_ = riquadro_.Height;
}

bool PosizionamentoImmagine::Sposta(int freccia) {
    if (!Attivo()) return false;
    double* coordinata = nullptr;
    double passo = 0;
    switch (freccia) {
        case 0:
            coordinata = &riquadro_.Top, passo = -kPasso;
            break;
        case 1:
            coordinata = &riquadro_.Left, passo = kPasso;
            break;
        case 2:
            coordinata = &riquadro_.Top, passo = kPasso;
            break;
        case 3:
            coordinata = &riquadro_.Left, passo = -kPasso;
            break;
        default:
            return false;
    }
    const double nuova = *coordinata + passo;
    if (nuova < 0) return false;
    *coordinata = nuova;
    return true;
}

bool PosizionamentoImmagine::Ridimensiona(int v) {
    if (!Attivo()) return false;
    if (v == 100) {
        riquadro_.Height = altezzaOriginale_;
        riquadro_.Width = larghezzaOriginale_;
        return true;
    }
    const double delta = double(v - 100) * 100;
    riquadro_.Height = LimitaLato(riquadro_.Height + delta);
    riquadro_.Width = LimitaLato(riquadro_.Width + delta);
    return true;
}

bool PosizionamentoImmagine::Conferma(Dati_Mappa& voce, const QString& nome) {
    if (!Attivo()) return false;
    voce.Left = float(riquadro_.Left);
    voce.Top = float(riquadro_.Top);
    voce.Width = static_cast<std::int16_t>(LimitaLato(riquadro_.Width));
    voce.Height = static_cast<std::int16_t>(LimitaLato(riquadro_.Height));
    voce.NomeFile = NomeImmagine(nome);
    Termina();
    return true;
}

bool PosizionamentoImmagine::Annulla(Dati_Mappa& voce, RiquadroMappa& ripristino) {
    if (!Attivo()) return false;
    const bool avevaImmagine = !voce.NomeFile.isEmpty();
    if (avevaImmagine) {
        voce.Left = prima_.Left;
        voce.Top = prima_.Top;
        voce.Width = prima_.Width;
        voce.Height = prima_.Height;
        ripristino = {voce.Left, voce.Top, voce.Width, voce.Height};
    }
    Termina();
    return avevaImmagine;
}

void PosizionamentoImmagine::Termina() {
    mappa_ = 0;
    altezzaOriginale_ = 0;
    larghezzaOriginale_ = 0;
    riquadro_ = {};
}
