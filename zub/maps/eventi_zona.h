#pragma once
#include <QString>

class ReazioniEvento;
struct Dati_Messaggi_Zona;
struct Dati_Zona_Oc;
struct StatoMappe;
struct StatoTabelle;

// The events of one zone's turn in a logged-in pass: tamper, alarm, open and
// bypass (the first that holds), armed, the signalling conditions, the
// restorals and the alarm memory. Each reported change levels its twin; the
// alarm is not levelled, so it is reported again until it is acknowledged.
class EventiZona {
public:
    EventiZona(StatoTabelle& t, StatoMappe& stato, ReazioniEvento& r) : t_(t), stato_(stato), r_(r) {}

    // Zone i in use, its record and condition bytes; tmpStringa collects the turn's lines.
    void Turno(int i, const Dati_Zona_Oc& z, const Dati_Messaggi_Zona& mz, QString& tmpStringa);
    // After the loop: a tamper or a bypass still present in this pass outranks a restoral.
    void TokenFinale();

private:
    void Catena(int i, const Dati_Zona_Oc& z, QString& tmpStringa);
    void Tamper(int i, const Dati_Zona_Oc& z, QString& tmpStringa);
    void Allarme(int i, const Dati_Zona_Oc& z, QString& tmpStringa);
    void Aperta(int i, const Dati_Zona_Oc& z, QString& tmpStringa);
    void Esclusa(int i, const Dati_Zona_Oc& z, QString& tmpStringa);
    void Inserita(int i, const Dati_Zona_Oc& z, const Dati_Messaggi_Zona& mz);
    void InizioSegnalazioni(int i, const Dati_Zona_Oc& z, const Dati_Messaggi_Zona& mz);
    void Ripristini(int i, const Dati_Zona_Oc& z, const Dati_Messaggi_Zona& mz, QString& tmpStringa);
    void MemoriaAllarme(int i);
    // An own line appended to tmpStringa (or replacing it), copied to the builder, then to the sinks.
    void RigaPropria(const QString& riga, bool aggiungi, const Dati_Zona_Oc& z, QString& tmpStringa);

    StatoTabelle& t_;
    StatoMappe& stato_;
    ReazioniEvento& r_;
    bool tamperInPassaggio_ = false;
    bool esclusaInPassaggio_ = false;
};
