#include "zub/maps/eventi_zona.h"

#include "zub/frame/cliente_dati.h"
#include "zub/frame/run_state.h"
#include "zub/link/stato_tabelle.h"
#include "zub/maps/reazioni_evento.h"
#include "zub/maps/stato_mappe.h"

namespace {

const QString kTraccia = QStringLiteral(" >>> [Aggiorna_Immagine] : ");
const QString kZ3 = QStringLiteral("-Z3");
const QString kZ2 = QStringLiteral("-Z2");

QString N(int n) { return ReazioniEvento::NumeroTesto(n); }
QString Vero(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

}  // namespace

void EventiZona::Turno(int i, const Dati_Zona_Oc& z, const Dati_Messaggi_Zona& mz, QString& tmpStringa) {
    Catena(i, z, tmpStringa);
    Inserita(i, z, mz);
    InizioSegnalazioni(i, z, mz);
    Ripristini(i, z, mz, tmpStringa);
    MemoriaAllarme(i);
}

void EventiZona::TokenFinale() {
    if (tamperInPassaggio_)
        stato_.StatoZoneManager = kZ3;
    else if (esclusaInPassaggio_)
        stato_.StatoZoneManager = kZ2;
}

void EventiZona::RigaPropria(const QString& riga, bool aggiungi, const Dati_Zona_Oc& z, QString& tmpStringa) {
    if (aggiungi)
        tmpStringa += riga;
    else
        tmpStringa = riga;
    stato_.TmpStringaSegnalazioni = tmpStringa;
    // The sinks take the line just made, never the lines of the turn again.
    r_.Pozzi(riga, z);
}

void EventiZona::Catena(int i, const Dati_Zona_Oc& z, QString& tmpStringa) {
    if (t_.stato_tamper_zone[i] == 1)
        Tamper(i, z, tmpStringa);
    else if (t_.stato_allarme_zone[i] == 1)
        Allarme(i, z, tmpStringa);
    else if (t_.stato_zone[i] == 1)
        Aperta(i, z, tmpStringa);
    else if (t_.stato_esclus_zone[i] == 1)
        Esclusa(i, z, tmpStringa);
}

void EventiZona::Tamper(int i, const Dati_Zona_Oc& z, QString& tmpStringa) {
    stato_.StatoZoneManager = kZ3;
    tamperInPassaggio_ = true;
    if (t_.stato_tamper_zone_prec[i] == t_.stato_tamper_zone[i]) return;
    t_.stato_tamper_zone_prec[i] = t_.stato_tamper_zone[i];
    r_.Lampeggio();
    if (z.AzioniLog.SuAllarme) {
        RigaPropria(r_.Riga(Msg(158), i, z.Descrizione), false, z, tmpStringa);
        ZUB_TRACE(kTraccia +
                  QStringLiteral("Dlogin = OKTAR_SET, stato_tamper_zone(i) = 1 , Log ALLARME , Valore "
                                 "variabile : tmpStringa : ") +
                  tmpStringa);
        r_.PrefissoOra();
    }
    if (z.AzioniAudio.SuAllarme) {
        r_.Fonia(Msg(158), i, z.Descrizione);
        ZUB_TRACE(kTraccia +
                  QStringLiteral("Dlogin = OKTAR_SET, stato_tamper_zone(i) = 1 , audio ALLARME , Valore "
                                 "variabile : tmpAudioStringa : ") +
                  stato_.tmpAudioStringa);
    }
    if (z.AzioniTelecamera.RegistraSuAllarme && z.AzioniTelecamera.TelecameraAssociata > 0)
        r_.Registrazione(z);
}

void EventiZona::Allarme(int i, const Dati_Zona_Oc& z, QString& tmpStringa) {
    // Not levelled here: acknowledging the alarm ends the repetition.
    if (t_.stato_allarme_zone_prec[i] == t_.stato_allarme_zone[i]) return;
    r_.Lampeggio();
    if (z.AzioniLog.SuAllarme) {
        RigaPropria(r_.Riga(Msg(157), i, z.Descrizione), false, z, tmpStringa);
        ZUB_TRACE(kTraccia + QStringLiteral("Log ALLARME , Valore variabile : tmpStringa : ") + tmpStringa);
        r_.PrefissoOra();
    }
    if (z.AzioniAudio.SuAllarme) {
        r_.Fonia(Msg(157), i, z.Descrizione);
        ZUB_TRACE(kTraccia + QStringLiteral("Audio ALLARME , variabile : tmpAudioStringa : ") +
                  stato_.tmpAudioStringa);
    }
    const int c = z.AzioniTelecamera.TelecameraAssociata;
    if (z.AzioniTelecamera.RegistraSuAllarme && c > 0) {
        ZUB_TRACE(kTraccia + QStringLiteral("Cam ALLARME - Attivo CAM per zona in ALLARME , numero CAM : ") +
                  N(c));
        r_.Registrazione(z);
    }
}

void EventiZona::Aperta(int i, const Dati_Zona_Oc& z, QString& tmpStringa) {
    const bool acceso = stato_.SettoreAcceso;
    ZUB_TRACE(kTraccia + QStringLiteral("Dlogin = OKTAR_SET,  Valore variabile : stato_zone(%1) : ").arg(i) +
              N(t_.stato_zone[i]));
    ZUB_TRACE(kTraccia + QStringLiteral("Dlogin = OKTAR_SET,  Valore variabile : SettoreAcceso = ") +
              Vero(acceso));
    if (acceso) {
        stato_.ZonaApertaConSettoreAcceso = true;
        stato_.SettoriClassiciAZero = false;
        ZUB_TRACE(
            kTraccia +
            QStringLiteral("Dlogin = OKTAR_SET, Punto 1 -> Confronto stato_zone_prec(i) <> stato_zone(i) "));
    }
    if (t_.stato_zone_prec[i] != t_.stato_zone[i]) {
        if (acceso)
            ZUB_TRACE(kTraccia + QStringLiteral("SettoreAcceso , stato_allarme_zone : ") +
                      N(t_.stato_allarme_zone[i]));
        t_.stato_zone_prec[i] = t_.stato_zone[i];
        if (z.AzioniLog.SuStato) {
            RigaPropria(r_.Riga(Msg(153), i, z.Descrizione), true, z, tmpStringa);
            ZUB_TRACE(kTraccia + QStringLiteral("Log STATO ZONE , Valore variabile : tmpStringa : ") +
                      tmpStringa);
            r_.PrefissoOra();
        }
        if (z.AzioniAudio.SuStato) {
            ZUB_TRACE(kTraccia + QStringLiteral("Audio STATO ZONE , 1° ass .variabile : stato_zone_prec ") +
                      N(i) + QStringLiteral(" : ") + N(t_.stato_zone_prec[i]));
            ZUB_TRACE(kTraccia + QStringLiteral("Audio STATO ZONE , variabile : stato_zone ") + N(i) +
                      QStringLiteral(" : ") + N(t_.stato_zone[i]));
            ZUB_TRACE(kTraccia + QStringLiteral("Audio STATO ZONE , 2° ass .variabile : stato_zone_prec ") +
                      N(i) + QStringLiteral(" : ") + N(t_.stato_zone_prec[i]));
            r_.Fonia(Msg(153), i, z.Descrizione);
            ZUB_TRACE(kTraccia + QStringLiteral("Audio STATO ZONE , variabile : tmpAudioStringa : ") +
                      stato_.tmpAudioStringa);
        }
        if (z.AzioniTelecamera.RegistraSuStato && z.AzioniTelecamera.TelecameraAssociata > 0)
            r_.Registrazione(z);
    }
    // A bypassed zone of an armed sector is reported although it is open.
    if (acceso && t_.stato_esclus_zone[i] == 1 && t_.stato_attiva_zone[i] == 1) {
        Esclusa(i, z, tmpStringa);
        tmpStringa.clear();
    }
}

void EventiZona::Esclusa(int i, const Dati_Zona_Oc& z, QString& tmpStringa) {
    ZUB_TRACE(kTraccia +
              QStringLiteral("Dlogin = OKTAR_SET,  Valore variabile : stato_esclus_zone(%1) : ").arg(i) +
              N(t_.stato_esclus_zone[i]));
    if (stato_.StatoZoneManager != kZ3) stato_.StatoZoneManager = kZ2;
    esclusaInPassaggio_ = true;
    if (t_.stato_esclus_zone_prec[i] == t_.stato_esclus_zone[i]) return;
    t_.stato_esclus_zone_prec[i] = t_.stato_esclus_zone[i];
    if (z.AzioniLog.SuEsclusione) {
        RigaPropria(r_.Riga(Msg(155), i, z.Descrizione), true, z, tmpStringa);
        ZUB_TRACE(kTraccia + QStringLiteral("Log STATO ZONE , Valore variabile : tmpStringa : ") +
                  tmpStringa);
        r_.PrefissoOra();
    }
    if (z.AzioniAudio.SuEsclusione) r_.Fonia(Msg(155), i, z.Descrizione);
}

void EventiZona::Inserita(int i, const Dati_Zona_Oc& z, const Dati_Messaggi_Zona& mz) {
    if (t_.stato_attiva_zone[i] != 1) return;
    ZUB_TRACE(kTraccia +
              QStringLiteral("Dlogin = OKTAR_SET,  Valore variabile : stato_attiva_zone(%1) : ").arg(i) +
              N(t_.stato_attiva_zone[i]));
    if (t_.stato_attiva_zone_prec[i] == t_.stato_attiva_zone[i]) return;
    t_.stato_attiva_zone_prec[i] = t_.stato_attiva_zone[i];
    QString& riga = stato_.TmpStringaSegnalazioni;
    riga =
        QStringLiteral("> ") + riga + Msg(243) + u' ' + N(i) + QStringLiteral(" -> ") + z.Descrizione + u' ';
    r_.PozziCondizione(riga, mz.Byte[0], z);
    ZUB_TRACE(kTraccia +
              QStringLiteral("Log stato_attiva_zone , Valore variabile : TmpStringaSegnalazioni : ") + riga);
    r_.PrefissoOra();
}
