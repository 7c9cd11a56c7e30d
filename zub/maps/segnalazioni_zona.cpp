// The signalling conditions of a zone, the restorals and the alarm memory.
#include "zub/frame/cliente_dati.h"
#include "zub/frame/run_state.h"
#include "zub/link/stato_tabelle.h"
#include "zub/maps/eventi_zona.h"
#include "zub/maps/reazioni_evento.h"
#include "zub/maps/stato_mappe.h"

namespace {

const QString kTraccia = QStringLiteral(" >>> [Aggiorna_Immagine] : ");

QString N(int n) { return ReazioniEvento::NumeroTesto(n); }

using Tabella = StatoTabelle::TabellaZone StatoTabelle::*;

struct Condizione {
    Tabella tabella;
    Tabella prec;
    int messaggio;
    int byte;  // of MessaggiZone: its lines reach the sinks only when it is 1
    const char* nome;
    const char* titolo;
};

// In the order their lines are written.
const Condizione kCondizioni[] = {
    {&StatoTabelle::stato_anomalia_zone, &StatoTabelle::stato_anomalia_zone_prec, 239, 1,
     "stato_anomalia_zone", "ANOMALIA"},
    {&StatoTabelle::stato_battb_zone, &StatoTabelle::stato_battb_zone_prec, 197, 5, "stato_battb_zone",
     "BATTERIA BASSA"},
    {&StatoTabelle::stato_antimask_zone, &StatoTabelle::stato_antimask_zone_prec, 127, 6,
     "stato_antimask_zone", "ANTIMASK"},
    {&StatoTabelle::stato_sopravv_zone, &StatoTabelle::stato_sopravv_zone_prec, 126, 3, "stato_sopravv_zone",
     "SOPRAVVIVENZA"},
    {&StatoTabelle::stato_disqualifica_zone, &StatoTabelle::stato_disqualifica_zone_prec, 240, 2,
     "stato_disqualifica_zone", "DISQUALIFICA"},
    {&StatoTabelle::stato_lentisporche_zone, &StatoTabelle::stato_lentisporche_zone_prec, 241, 4,
     "stato_lentisporche_zone", "LENTI SPORCHE"},
};

// Only an exact 1 -> 0 is an end; any other value reports nothing.
bool Finita(uint8_t prec, uint8_t ora) { return prec == 1 && ora == 0; }

QString TracciaRipristino(const char* titolo, const QString& prec, int i, int valore) {
    return kTraccia + QLatin1String(titolo) + QStringLiteral(" , Reset variabile : ") + prec + u' ' +
           QString::number(i) + QStringLiteral(" : ") + QString::number(valore);
}

}  // namespace

void EventiZona::InizioSegnalazioni(int i, const Dati_Zona_Oc& z, const Dati_Messaggi_Zona& mz) {
    for (const Condizione& c : kCondizioni) {
        uint8_t& prec = (t_.*c.prec)[i];
        const uint8_t ora = (t_.*c.tabella)[i];
        if (ora != 1) continue;
        ZUB_TRACE(kTraccia + QStringLiteral("Dlogin = OKTAR_SET,  Valore variabile : ") +
                  QLatin1String(c.nome) + QStringLiteral("(%1) : %2").arg(i).arg(ora));
        if (prec == ora) continue;
        prec = ora;
        QString& riga = stato_.TmpStringaSegnalazioni;
        riga = QStringLiteral("> ") + riga + Msg(c.messaggio) + u' ' + Msg(179) + N(i) +
               QStringLiteral(" -> ") + z.Descrizione + u' ';
        r_.PozziCondizione(riga, mz.Byte[static_cast<std::size_t>(c.byte)], z);
        r_.PrefissoOra();
    }
}

void EventiZona::Ripristini(int i, const Dati_Zona_Oc& z, const Dati_Messaggi_Zona& mz, QString& tmpStringa) {
    if (Finita(t_.stato_zone_prec[i], t_.stato_zone[i])) {
        if (z.AzioniLog.SuStato) RigaPropria(r_.Riga(Msg(154), i, z.Descrizione), true, z, tmpStringa);
        if (z.AzioniAudio.SuStato) r_.Fonia(Msg(154), i, z.Descrizione);
        t_.stato_zone_prec[i] = 0;
        ZUB_TRACE(TracciaRipristino("STATO ZONE", QStringLiteral("stato_zone_prec"), i, 0));
    }
    if (Finita(t_.stato_tamper_zone_prec[i], t_.stato_tamper_zone[i])) {
        stato_.StatoZoneManager = QStringLiteral("-Z1");
        t_.stato_tamper_zone_prec[i] = 0;
    }
    if (Finita(t_.stato_esclus_zone_prec[i], t_.stato_esclus_zone[i])) {
        if (stato_.StatoZoneManager != QLatin1String("-Z3")) stato_.StatoZoneManager = QStringLiteral("-Z1");
        if (z.AzioniLog.SuEsclusione) RigaPropria(r_.Riga(Msg(156), i, z.Descrizione), true, z, tmpStringa);
        if (z.AzioniAudio.SuEsclusione) r_.Fonia(Msg(156), i, z.Descrizione);
        t_.stato_esclus_zone_prec[i] = 0;
    }
    if (Finita(t_.stato_attiva_zone_prec[i], t_.stato_attiva_zone[i])) {
        QString& riga = stato_.TmpStringaSegnalazioni;
        riga = r_.Riga(Msg(246), i, z.Descrizione);
        r_.PozziCondizione(riga, mz.Byte[0], z);
        t_.stato_attiva_zone_prec[i] = 0;
        ZUB_TRACE(TracciaRipristino("ZONA INSERITA", QStringLiteral("stato_attiva_zone_prec"), i, 0));
        r_.PrefissoOra();
    }
    for (const Condizione& c : kCondizioni) {
        uint8_t& prec = (t_.*c.prec)[i];
        if (!Finita(prec, (t_.*c.tabella)[i])) continue;
        QString& riga = stato_.TmpStringaSegnalazioni;
        riga = r_.Riga(Msg(247) + u' ' + Msg(c.messaggio) + u' ' + Msg(179), i, z.Descrizione);
        r_.PozziCondizione(riga, mz.Byte[static_cast<std::size_t>(c.byte)], z);
        prec = 0;
        ZUB_TRACE(TracciaRipristino(c.titolo, QLatin1String(c.nome) + QStringLiteral("_prec"), i, 0));
        r_.PrefissoOra();
    }
}

void EventiZona::MemoriaAllarme(int i) {
    if (t_.stato_allarme_zone_prec[i] != 1 || t_.reset_allarme_zone[i] != 0) return;
    stato_.AllarmeMemoriaPendente = true;
    if (t_.stato_allarme_zone[i] == 0) {
        t_.stato_allarme_zone_prec[i] = 0;
        ZUB_TRACE(TracciaRipristino("STATO ALLARME ZONE", QStringLiteral("stato_allarme_zone_prec"), i, 0));
    }
}
