#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "zub/frame/cliente_dati.h"

// The whole site of the open customer: the nine blocks of its file.
// Every table always holds all its elements, whatever the counts in use say.
struct SitoCliente {
    SitoCliente();

    Dati_Cliente MappaCliente;
    std::vector<Dati_Zona_Oc> ElencoZone;                // 1..700
    std::vector<Dati_Zona_Oc> ElencoUscite;              // 1..250
    std::vector<Dati_Telecamera> ElencoTelecamere;       // 1..250
    std::vector<Dati_Punto_Accesso> ElencoPuntiAccesso;  // 1..250
    Dati_Codici_Operatore CodiciOperatore;
    std::vector<Dati_Messaggi_Zona> MessaggiZone;  // 1..700
    Dati_Email ImpostazioniEmail;
    std::vector<Dati_Telecamera_Extra> ElencoTelecamereExtra;  // 1..250

    bool operator==(const SitoCliente&) const = default;
};

// The records of the open customer, read and changed in memory by every part
// of zub; only Carica_Cliente reads and only Salva_Cliente writes the file.
SitoCliente& Cliente();

// Run state that goes with the open customer (not in the file).
struct StatoCliente {
    bool ClienteNuovo = false;         // New was chosen in Form3
    bool AccessoInstallatore = false;  // the installer code was accepted
    bool ClienteCaricato = false;      // an existing customer file was read
    QString PercorsoFileCliente;
    QString RisoluzioneVideo;  // working copy of Risoluzione
    std::uint8_t NumSettoriAbilitati = 0;
    std::array<std::uint8_t, kMaxSettori + 1> ElencoSettoriAbilitati{};  // 1..64, ascending
    bool LogonAutomaticoAttivo = false;
    std::uint8_t BloccoTastieraAttivo = 0;
    bool UsoTCP = false;
    bool UsoDNS = false;
    QString StrIP_KOVRA;
    int NumMappaAttiva = 0;  // map shown, 1..64, 0 = none
};

StatoCliente& ClienteStato();
