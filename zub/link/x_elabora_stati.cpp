#include "zub/link/x_elabora_stati.h"

#include <QString>
#include <algorithm>
#include <limits>

#include "zub/frame/run_state.h"
#include "zub/link/codici_protocollo.h"

namespace {

constexpr int kPrimoDato = 8;

// Calls f(p) for the first index p of every whole record of len bytes.
template <typename F>
void PerOgniRecord(const MessaggioRx& msg, int len, F f) {
    const int fine = std::min(msg.lun_rx, MessaggioRx::kCapacita);
    for (int p = kPrimoDato; p + len - 1 <= fine; p += len) f(p);
}

int Numero16(const MessaggioRx& msg, int p) { return msg(p) << 8 | msg(p + 1); }

struct BitZona {
    StatoTabelle::TabellaZone StatoTabelle::*tabella;
    StatoTabelle::TabellaZone StatoTabelle::*prec;
    const char* nome;
};

// AGE_ZONE status bits 0..6.
const BitZona kBitZona[] = {
    {&StatoTabelle::stato_zone, &StatoTabelle::stato_zone_prec, "stato_zone"},
    {&StatoTabelle::stato_tamper_zone, &StatoTabelle::stato_tamper_zone_prec, "stato_tamper_zone"},
    {&StatoTabelle::stato_esclus_zone, &StatoTabelle::stato_esclus_zone_prec, "stato_esclus_zone"},
    {&StatoTabelle::stato_attiva_zone, &StatoTabelle::stato_attiva_zone_prec, "stato_attiva_zone"},
    {&StatoTabelle::stato_battb_zone, &StatoTabelle::stato_battb_zone_prec, "stato_battb_zone"},
    {&StatoTabelle::stato_anomalia_zone, &StatoTabelle::stato_anomalia_zone_prec, "stato_anomalia_zone"},
    {&StatoTabelle::stato_antimask_zone, &StatoTabelle::stato_antimask_zone_prec, "stato_antimask_zone"},
};
// The order in which a zone's tables are compared with their twins.
constexpr int kOrdineConfronto[] = {0, 1, 3, 2, 4, 5, 6};

// AGE_ZONE_ADD bits 0..2.
const BitZona kBitZonaAdd[] = {
    {&StatoTabelle::stato_sopravv_zone, &StatoTabelle::stato_sopravv_zone_prec, "stato_sopravv_zone"},
    {&StatoTabelle::stato_disqualifica_zone, &StatoTabelle::stato_disqualifica_zone_prec,
     "stato_disqualifica_zone"},
    {&StatoTabelle::stato_lentisporche_zone, &StatoTabelle::stato_lentisporche_zone_prec,
     "stato_lentisporche_zone"},
};

void TracciaBit(const char* parser, int bit, const char* tabella, int z) {
    ZUB_TRACE(QStringLiteral(" >> %1 : < BIT(%2)=1 SET %3(%4) = 1 ")
                  .arg(QLatin1String(parser))
                  .arg(bit)
                  .arg(QLatin1String(tabella))
                  .arg(z));
}

void TracciaDifferenza(const char* parser, const char* tabella, int n) {
    ZUB_TRACE(QStringLiteral(" >> %1 : < %2(%3) <> %2_prec(%3)>")
                  .arg(QLatin1String(parser), QLatin1String(tabella))
                  .arg(n));
}

bool ZonaValida(int z) { return z >= 1 && z <= StatoTabelle::kZone; }

void AllarmeZona(StatoTabelle& t, ContestoParserX& ctx, int z, bool allarme) {
    if (allarme) {
        if (t.reset_allarme_zone[z] != 0) {
            // The operator reset it while the panel still reports it.
            t.stato_allarme_zone[z] = 0;
            t.stato_allarme_zone_prec[z] = 0;
            return;
        }
        if (t.stato_allarme_zone[z] == 0) {
            ctx.AttivaClearScreen = true;
            ctx.Aggiorna_Mappa = true;
        }
        t.stato_allarme_zone[z] = 1;
    } else {
        if (t.stato_allarme_zone_prec[z] == 1) {
            ctx.AttivaClearScreen = true;
            ctx.Aggiorna_Mappa = true;
        }
        t.stato_allarme_zone[z] = 0;
        t.stato_allarme_zone_prec[z] = 0;
        t.reset_allarme_zone[z] = 0;
    }
}

}  // namespace

void X_elabora_SysVersion(const MessaggioRx& msg, VersioneProtocolloX& versione) {
    ZUB_TRACE(QStringLiteral(" >> X_elabora_SysVersion : attivo "));
    int valore = 0;
    PerOgniRecord(msg, 2, [&](int p) { valore = msg(p) * 1000 + msg(p + 1); });
    // A high byte of 33 or more no longer fits: it still is a version above 1000.
    versione.Num_XProt_Vers =
        static_cast<int16_t>(std::min(valore, int{std::numeric_limits<int16_t>::max()}));
    versione.Ask_Byte_Zone_ADD = versione.Num_XProt_Vers >= 1000;
    ZUB_TRACE(QStringLiteral(" >> X_elabora_SysVersion : variabile Num_XProt_Vers : ") +
              QString::number(versione.Num_XProt_Vers));
    ZUB_TRACE(versione.Ask_Byte_Zone_ADD
                  ? QStringLiteral(" >> X_elabora_SysVersion : Ask_Byte_Zone_ADD = True ")
                  : QStringLiteral(" >> X_elabora_SysVersion : Ask_Byte_Zone_ADD = False "));
}

void X_elabora_zone(const MessaggioRx& msg, ContestoParserX& ctx) {
    constexpr const char* kNome = "X_elabora_zone";
    ZUB_TRACE(QStringLiteral(" >> X_elabora_zone : attivo "));
    StatoTabelle& t = ctx.tabelle;
    const bool traccia = Zub().DebugAttivo;  // once per reply, not once per bit
    PerOgniRecord(msg, 3, [&](int p) {
        const int z = Numero16(msg, p);
        if (!ZonaValida(z)) return;
        const uint8_t s = msg(p + 2);
        for (int b = 0; b < 7; ++b) {
            const bool acceso = ((s >> b) & 1) != 0;
            (t.*kBitZona[b].tabella)[z] = acceso ? 1 : 0;
            if (acceso && traccia) TracciaBit(kNome, b, kBitZona[b].nome, z);
        }
        const bool allarme = (s & 0x80) != 0;
        if (allarme && traccia) TracciaBit(kNome, 7, "stato_allarme_zone", z);
        AllarmeZona(t, ctx, z, allarme);
        for (int b : kOrdineConfronto) {
            if ((t.*kBitZona[b].tabella)[z] == (t.*kBitZona[b].prec)[z]) continue;
            if (traccia) TracciaDifferenza(kNome, kBitZona[b].nome, z);
            ctx.Aggiorna_Mappa = true;
            if (b == 3) ctx.AttivaClearScreen = true;
            if (b == 2) ctx.Conferma(TP_CMD_ESCLS);
        }
    });
}

void X_elabora_zone_add(const MessaggioRx& msg, ContestoParserX& ctx) {
    constexpr const char* kNome = "X_elabora_zone_add";
    ZUB_TRACE(QStringLiteral(" >> X_elabora_zone_add : attivo "));
    StatoTabelle& t = ctx.tabelle;
    const bool traccia = Zub().DebugAttivo;  // once per reply, not once per bit
    PerOgniRecord(msg, 3, [&](int p) {
        const int z = Numero16(msg, p);
        if (!ZonaValida(z)) return;
        const uint8_t s = msg(p + 2);
        for (int b = 0; b < 3; ++b) {
            const bool acceso = ((s >> b) & 1) != 0;
            (t.*kBitZonaAdd[b].tabella)[z] = acceso ? 1 : 0;
            if (acceso && traccia) TracciaBit(kNome, b, kBitZonaAdd[b].nome, z);
        }
        for (const auto& bit : kBitZonaAdd) {
            if ((t.*bit.tabella)[z] == (t.*bit.prec)[z]) continue;
            if (traccia) TracciaDifferenza(kNome, bit.nome, z);
            ctx.Aggiorna_Mappa = true;
        }
    });
}

void X_elabora_OC(const MessaggioRx& msg, ContestoParserX& ctx) {
    ZUB_TRACE(QStringLiteral(" >> X_elabora_OC : attivo "));
    StatoTabelle& t = ctx.tabelle;
    PerOgniRecord(msg, 3, [&](int p) {
        const int o = Numero16(msg, p);
        if (o < 1 || o > StatoTabelle::kUscite) return;
        t.stato_oc[o] = msg(p + 2);
        // Every record is compared, so a switched output always confirms the
        // pending output command, whatever an earlier reply left in Aggiorna_Mappa.
        if (t.stato_oc[o] == t.stato_oc_prec[o]) return;
        TracciaDifferenza("X_elabora_OC", "stato_oc", o);
        ctx.Aggiorna_Mappa = true;
        ctx.Conferma(TP_CMD_USCOC);
    });
}

void X_elabora_SETT(const MessaggioRx& msg, ContestoParserX& ctx, std::span<const uint8_t> settoriAbilitati) {
    ZUB_TRACE(QStringLiteral(" >> X_elabora_SETT : attivo "));
    StatoTabelle& t = ctx.tabelle;
    ctx.Aggiorna_Mappa = false;
    PerOgniRecord(msg, 3, [&](int p) {
        const int n = Numero16(msg, p);
        if (n < 1 || n > StatoTabelle::kSettori) return;
        t.stato_settori[n] = msg(p + 2) & 0x0F;
        // Only a configured sector counts as a change.
        for (uint8_t s : settoriAbilitati) {
            if (s != n || t.stato_settori[n] == t.stato_settori_prec[n]) continue;
            TracciaDifferenza("X_elabora_SETT", "stato_settori", n);
            ctx.Aggiorna_Mappa = true;
            ctx.Conferma(TP_CMD_ACCEN);
        }
    });
}
