#include "zub/editors/codici_operatore.h"

#include <algorithm>

#include "common/testo.h"
#include "zub/editors/numero_testo.h"
#include "zub/frame/cliente_nuovo.h"

std::optional<int> RigheDelConteggio(const QString& testo) {
    const double v = ArrotondaPari(LeggiNumero(testo));
    if (v > kMaxCodiciOperatore) return std::nullopt;
    return v > 0 ? static_cast<int>(v) : 0;
}

int Carica_Codici_Operatore(const Dati_Codici_Operatore& codici, ControlliImpostazioni& c) {
    const int n = std::clamp<int>(codici.NumCodici, 0, kMaxCodiciOperatore);
    c.NumCodOpAbil = QString::number(n);
    for (int r = 1; r <= n; ++r) {
        c.CodiceOP[std::size_t(r - 1)] = codici.Codici[std::size_t(r)];
        c.StrCodiceOP[std::size_t(r - 1)] = codici.Nomi[std::size_t(r)];
    }
    return n;
}

void Salva_Codici_Operatore(const ControlliImpostazioni& c, int righeMostrate,
                            Dati_Codici_Operatore& codici) {
    const int n = static_cast<int>(NumeroNelRange(c.NumCodOpAbil, 0, kMaxCodiciOperatore)
                                       .value_or(std::clamp(righeMostrate, 0, kMaxCodiciOperatore)));
    codici.NumCodici = static_cast<std::int16_t>(n);
    for (int r = 1; r <= n; ++r) {
        codici.Codici[std::size_t(r)] = c.CodiceOP[std::size_t(r - 1)];
        codici.Nomi[std::size_t(r)] = c.StrCodiceOP[std::size_t(r - 1)];
    }
}

EsitoCodice ControllaCodiceOperatore(const ControlliImpostazioni& c, int righeMostrate, int i) {
    const QString& codice = c.CodiceOP[std::size_t(i)];
    if (!CodiceSeiCifre(codice)) return EsitoCodice::NonSeiCifre;
    const QString mio = TrimBlanks(codice);
    const int n = std::clamp(righeMostrate, 0, kMaxCodiciOperatore);
    for (int r = 0; r < n; ++r)
        if (r != i && TrimBlanks(c.CodiceOP[std::size_t(r)]) == mio) return EsitoCodice::Duplicato;
    return EsitoCodice::Valido;
}

std::optional<int> PrimaRigaNonValida(const ControlliImpostazioni& c, int righeMostrate) {
    const int n = std::clamp(righeMostrate, 0, kMaxCodiciOperatore);
    for (int r = 0; r < n; ++r)
        if (!CodiceSeiCifre(c.CodiceOP[std::size_t(r)])) return r;
    return std::nullopt;
}
