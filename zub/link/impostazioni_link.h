#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "zub/link/codici_protocollo.h"

// What the link needs of the customer site and of the program's run state,
// taken as one value at every ON LINE.
struct ImpostazioniLink {
    // Family and transport.
    uint8_t TipoLink = Protocollo_Classico;
    bool UsoTCP = false;
    bool UsoDNS = false;
    QString StrIP_KOVRA;  // the IP module's address when no name is looked up
    QString NomeDNS;
    int32_t Port_IP_KOVRA = 0;
    int16_t PortaCOM = 0;

    // The panel.
    QString CodiceConnessione;
    uint8_t SettoriAssociati = 0;
    std::vector<uint8_t> SettoriAbilitati;  // ascending
    int16_t NumZone = 0;
    int16_t NumUscite = 0;

    // The customer's options.
    uint8_t RiconnessioneAutomatica = 0;
    int16_t SalvaLogEventi = 0;
    uint8_t LogonAutomatico = 0;
    uint8_t RST_STOP_ALLARMI = 0;
    int16_t VisualizzaLog = 0;
    uint8_t AllarmeAudioDisconnessione = 0;
    uint8_t EmailSistemaDisconnesso = 0;
    uint8_t EmailEventiTecnici = 0;
    QString IndirizzoEmail1;
    uint8_t TempoSeqAuto = 0;  // seconds of the automatic map sequence
    uint8_t BloccoTastieraAttivo = 0;
    int16_t NumCodiciOperatore = 0;
    bool ImmagineMappa1 = false;  // map 1 has a picture

    // The program.
    bool AccessoInstallatore = false;
    bool ModoManager = false;
    QString NumCliente;
    QString CodiceLingua = QStringLiteral("it");
};

using FornitoreImpostazioni = std::function<ImpostazioniLink()>;
