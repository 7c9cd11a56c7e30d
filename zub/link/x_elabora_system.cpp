#include "zub/link/x_elabora_system.h"

#include <algorithm>

#include "zub/frame/bit_helpers.h"
#include "zub/frame/run_state.h"

namespace {

constexpr int kPrimoDato = 8;

// Starting phrase of condition bits 0..6.
constexpr int kFraseCondizione[DatiPeriferica::kCondizioni] = {177, 189, 196, 197, 198, 191, 190};

// Record length by head, 0 for a byte that is no head.
int LunghezzaRecord(uint8_t testa) {
    const int tipo = testa & 0x0F;
    const int coda = testa >> 4;
    if (tipo == 0 && coda == 10) return 12;
    if ((tipo == 1 || tipo == 5) && coda == 1) return 3;
    if (tipo == 2 && coda == 5) return 7;
    if (tipo == 2 && coda == 2) return 4;
    return 0;
}

int ParolaTipo(int tipo) {
    switch (tipo) {
        case 0:
            return 184;
        case 1:
            return 195;
        case 2:
            return 185;
        default:
            return 194;  // type 5
    }
}

// A number as the trace writes it: a leading blank when not negative.
QString NumeroTraccia(int v) { return (v >= 0 ? QStringLiteral(" ") : QString()) + QString::number(v); }

QString Valore(uint8_t intero, uint8_t decimale, const QString& assente, const QString& unita) {
    if (intero == 255) return assente;
    return QString::number(intero) + QLatin1Char(',') + QString::number(decimale) + unita;
}

class LettoreSystem {
public:
    LettoreSystem(const MessaggioRx& msg, StatoSistemaX& s, StatoTabelle& t, const AmbienteSystem& a,
                  SinkInfoSistema& sink)
        : msg_(msg), sis_(s), tab_(t), amb_(a), sink_(sink) {}

    // The record of length len at p, all of whose bytes lie within the reply.
    // Returns false when the record ends the parse.
    bool Leggi(int p, int len) {
        tipo_ = msg_(p) & 0x0F;
        const bool centrale = tipo_ == 0;
        int n = 0;
        if (!centrale) {
            n = msg_(p + 1);
            if (n < 1 || n > DatiPeriferica::kUnita) return false;
        }
        const int c = centrale ? 1 : n;      // condition slot
        const int o = centrale ? 1 : n + 1;  // output slot
        a_ = centrale ? 0 : n;               // attention slot
        per_ = &sis_.Periferica(tipo_);
        per_->stato_ATTENZIONE[a_] = 0;
        testo_.clear();

        const uint8_t condizioni = msg_(p + 2);
        if (condizioni & 0x03) sis_.stato_TAMPER_G = 1;
        for (int b = 0; b < DatiPeriferica::kCondizioni; ++b) {
            const QString& frase = T(kFraseCondizione[b]);
            Stato(Bit_Test(condizioni, static_cast<uint8_t>(b)),
                  per_->stato_COND[static_cast<std::size_t>(b)][c],
                  per_->stato_COND_mem[static_cast<std::size_t>(b)][c], frase,
                  T(247) + QLatin1Char(' ') + frase);
        }

        if (centrale || tipo_ == 2) {
            const uint8_t uscite = msg_(p + 3);
            if (centrale) Guasti(uscite);
            Stato(Bit_Test(uscite, 2), tab_.stato_rele[o], sis_.stato_rele_mem[o], T(199),
                  T(263) + QLatin1Char(' ') + T(6));
            Stato(Bit_Test(uscite, 3), tab_.stato_sirene[o], sis_.stato_sirene_mem[o], T(200),
                  T(263) + QLatin1Char(' ') + T(7));
            Stato(Bit_Test(uscite, 4), per_->stato_EXTRA[o], per_->stato_EXTRA_mem[o], T(201), T(264));
        }

        if (len >= 7) {  // central and long type-2 records
            const uint8_t maschera = msg_(p + 4);
            (centrale ? sis_.stato_F_C : per_->stato_F[n]) = maschera;
            uint8_t& memoria = centrale ? sis_.stato_F_C_mem : per_->stato_F_mem[n];
            if (maschera != 0) {
                per_->stato_ATTENZIONE[a_] = 1;
                if (memoria == 0) {
                    memoria = 1;
                    Aggiungi(T(262));
                }
            } else if (memoria == 1) {
                memoria = 0;
                Aggiungi(T(247) + QLatin1Char(' ') + T(262));
            }
            const auto corrente = static_cast<uint16_t>(msg_(p + 5) << 8 | msg_(p + 6));
            (centrale ? sis_.stato_ASSORBIMENTO_C : per_->stato_ASSORBIMENTO[n]) = corrente;
        }

        if (centrale) {
            sis_.stato_TENS_PSTN =
                Valore(msg_(p + 7), msg_(p + 8), QStringLiteral("--,-- V"), QStringLiteral(" V"));
            sis_.stato_CREDITO_GSM =
                Valore(msg_(p + 9), msg_(p + 10), QStringLiteral("nn,nn \u20AC"), QStringLiteral(" \u20AC"));
            sis_.stato_SEGNALE_GSM = msg_(p + 11);
            ZUB_TRACE(QStringLiteral(" >> X_elabora_SYSTEM : < stato_ASSORBIMENTO_C ") +
                      NumeroTraccia(sis_.stato_ASSORBIMENTO_C) + QStringLiteral(" >"));
            ZUB_TRACE(QStringLiteral(" >> X_elabora_SYSTEM : < stato_TENS_PSTN ") + sis_.stato_TENS_PSTN +
                      QStringLiteral(" >"));
            ZUB_TRACE(QStringLiteral(" >> X_elabora_SYSTEM : < stato_SEGNALE_GSM ") +
                      NumeroTraccia(sis_.stato_SEGNALE_GSM) + QStringLiteral(" >"));
        }

        if (!testo_.isEmpty()) RigaAttenzione(n);
        return true;
    }

private:
    const QString& T(int n) const { return amb_.testi[n]; }
    void Aggiungi(const QString& frase) { testo_ += QStringLiteral(" - ") + frase; }

    // A condition or output that is set raises the unit's attention; a phrase
    // comes only when it differs from the value last announced.
    void Stato(bool acceso, uint8_t& valore, uint8_t& memoria, const QString& inizio, const QString& fine) {
        valore = acceso ? 1 : 0;
        if (acceso) {
            per_->stato_ATTENZIONE[a_] = 1;
            if (memoria == 0) {
                memoria = 1;
                Aggiungi(inizio);
            }
        } else if (memoria == 1) {
            memoria = 0;
            Aggiungi(fine);
        }
    }

    void Guasti(uint8_t uscite) {
        sis_.stato_GUASTO_PSTN = Bit_Test(uscite, 0) ? 1 : 0;
        sis_.stato_GUASTO_GSM = Bit_Test(uscite, 1) ? 1 : 0;
        Guasto(sis_.stato_GUASTO_PSTN, sis_.stato_GUASTO_PSTN_mem, 258, 259);
        Guasto(sis_.stato_GUASTO_GSM, sis_.stato_GUASTO_GSM_mem, 260, 261);
    }

    // Faults are announced only with the technical e-mail option, and never
    // raise the attention flag.
    void Guasto(uint8_t valore, uint8_t& memoria, int inizio, int fine) {
        const bool email = amb_.EmailEventiTecnici == 1;
        if (valore == 1) {
            if (memoria == 0 && email) Aggiungi(T(inizio) + QLatin1Char(' '));
            memoria = 1;
        } else {
            if (memoria == 1 && email) Aggiungi(T(fine) + QLatin1Char(' '));
            memoria = 0;
        }
    }

    void RigaAttenzione(int n) {
        QString riga =
            amb_.ora.toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" - ") + T(ParolaTipo(tipo_));
        if (tipo_ != 0) riga += QLatin1Char(' ') + QString::number(n);
        riga += QStringLiteral(" : ") + testo_;
        per_->stato_ATTENZIONE_STRINGA[a_] = riga;
        if (tipo_ == 0)
            ZUB_TRACE(QStringLiteral(" >> X_elabora_SYSTEM : < StatoPeriferica(TipoPeriferica)."
                                     "stato_ATTENZIONE_STRINGA(0) :") +
                      riga);
        else
            ZUB_TRACE(QStringLiteral(" >> X_elabora_SYSTEM : < StatoPeriferica(TipoPeriferica)."
                                     "stato_ATTENZIONE_STRINGA(NumPeriferica): ") +
                      riga);
        if (sink_.Info_Aperto()) sink_.AggiungiInfoList(riga);
        if (amb_.EmailEventiTecnici == 1) sink_.AggiungiTestoEmail(QLatin1Char('\n') + riga);
    }

    const MessaggioRx& msg_;
    StatoSistemaX& sis_;
    StatoTabelle& tab_;
    const AmbienteSystem& amb_;
    SinkInfoSistema& sink_;
    // The record at hand.
    int tipo_ = 0;
    int a_ = 0;
    DatiPeriferica* per_ = nullptr;
    QString testo_;
};

}  // namespace

void X_elabora_SYSTEM(const MessaggioRx& msg, StatoSistemaX& sistema, StatoTabelle& tabelle,
                      const AmbienteSystem& ambiente, SinkInfoSistema& sink) {
    const int fine = std::min(msg.lun_rx, MessaggioRx::kCapacita);
    if (fine < kPrimoDato) return;
    // The tamper flag sums up the records of this reply.
    sistema.stato_TAMPER_G = 0;
    LettoreSystem lettore(msg, sistema, tabelle, ambiente, sink);
    int p = kPrimoDato;
    while (p <= fine) {
        const int len = LunghezzaRecord(msg(p));
        if (len == 0) {
            ++p;  // a stray byte, skipped alone
            continue;
        }
        if (p + len - 1 > fine || !lettore.Leggi(p, len)) {
            ZUB_TRACE(QStringLiteral("Errore X_elabora_SYSTEM"));
            return;
        }
        p += len;
    }
}
