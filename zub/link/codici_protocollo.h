#pragma once
#include <cstdint>

// Codes of the panel link, both protocol families.

// TipoLink of the customer record.
inline constexpr int Protocollo_Classico = 0;
inline constexpr int Protocollo_X = 1;

// Request codes: the values of comandoTP.
inline constexpr uint8_t TP_CMD_NOACTION = 0;
inline constexpr uint8_t TP_CMD_IDLE = 1;  // classic
inline constexpr uint8_t TP_CMD_LOGIN = 2;
inline constexpr uint8_t TP_CMD_LOGOUT = 3;
inline constexpr uint8_t TP_CMD_ESCLS = 4;      // zone bypass toggle
inline constexpr uint8_t TP_CMD_USCOC = 5;      // output toggle
inline constexpr uint8_t TP_CMD_ACCEN = 6;      // arming
inline constexpr uint8_t TP_CMD_PROT_VERS = 8;  // classic
inline constexpr uint8_t TP_CMD_MEM = 9;        // event-memory read, protocol X
inline constexpr uint8_t TP_CMD_INFO = 10;      // protocol X
inline constexpr uint8_t TP_ASK_STATO_ZONE = 12;
inline constexpr uint8_t TP_ASK_STATO_SETT = 14;
inline constexpr uint8_t TP_ASK_USCITA_OC = 15;
inline constexpr uint8_t TP_ASK_SYSTEM = 19;
inline constexpr uint8_t TP_ASK_STATO_ZONE_ADD = 21;
inline constexpr uint8_t TP_ASK_SYSVERSION = 23;

// Protocol X reply codes (frame byte 3, inmsg(4)).
inline constexpr uint8_t AGE_OC = 0x29;
inline constexpr uint8_t AGE_SETT = 0x2D;
inline constexpr uint8_t AGE_ZONE = 0x2E;
inline constexpr uint8_t AGE_ZONE_ADD = 0x2F;
inline constexpr uint8_t AGE_FINE_PACCHETTO = 0x54;  // end of a reply burst
inline constexpr uint8_t AGE_ERR_ESCLS = 0x64;
inline constexpr uint8_t AGE_ERR_ACCEN = 0x65;
inline constexpr uint8_t AGE_ERR_USCOC = 0x66;
inline constexpr uint8_t AGE_LOGIN = 0x67;
inline constexpr uint8_t AGE_SYSTEM = 0x80;
inline constexpr uint8_t AGE_MEM = 0x89;
inline constexpr uint8_t AGE_SYSVERSION = 0x8B;

// The reply codes that open or continue a burst (AGE_FINE_PACCHETTO ends it).
constexpr bool CodiceRispostaAccettato(uint8_t codice) {
    switch (codice) {
        case AGE_OC:
        case AGE_SETT:
        case AGE_ZONE:
        case AGE_ZONE_ADD:
        case AGE_ERR_ESCLS:
        case AGE_ERR_ACCEN:
        case AGE_ERR_USCOC:
        case AGE_LOGIN:
        case AGE_SYSTEM:
        case AGE_MEM:
        case AGE_SYSVERSION:
            return true;
        default:
            return false;
    }
}

// Classic message classes (frame byte 3, inmsg(4)).
inline constexpr uint8_t GET_STATO = 1;
inline constexpr uint8_t SET_COMANDO = 2;
inline constexpr uint8_t GET_ERROR = 3;
inline constexpr uint8_t ASK_STATO = 6;
inline constexpr uint8_t GET_INFO = 7;

// Classic selectors (frame byte 5, inmsg(6)). With GET_INFO:
inline constexpr uint8_t SEL_IDLE = 0;
inline constexpr uint8_t SEL_PROT_VERS = 1;
// With GET_STATO, GET_ERROR, ASK_STATO and SET_COMANDO:
inline constexpr uint8_t SEL_STATO_ZONE_DIG = 1;
inline constexpr uint8_t SEL_TAMPER_ZONE = 2;
inline constexpr uint8_t SEL_BYPASS_ZONE = 3;
inline constexpr uint8_t SEL_BATTBASSA_ZONE = 4;
inline constexpr uint8_t SEL_STATO_SETT = 5;
inline constexpr uint8_t SEL_USCITA_OC_DIG = 6;
inline constexpr uint8_t SEL_USCITA_RELE = 7;
inline constexpr uint8_t SEL_USCITA_SIRENE = 8;
inline constexpr uint8_t SEL_USCITA_TAMPER = 9;
inline constexpr uint8_t SEL_LOGIN = 20;

// Classic codings of zone and output data (frame byte 6, inmsg(7)).
inline constexpr uint8_t COD_BITMAP = 4;
inline constexpr uint8_t COD_LISTA = 5;
inline constexpr uint8_t COD_LISTA_RESET = 6;
inline constexpr uint8_t COD_DIFFERENZIALE = 7;
inline constexpr uint8_t COD_LISTA_SET = 8;

// Modi_Accensione: protocol X arming mode byte, also the sector state of AGE_SETT.
inline constexpr uint8_t MODO_ON = 0;
inline constexpr uint8_t MODO_HO = 1;
inline constexpr uint8_t MODO_AR = 2;
inline constexpr uint8_t MODO_PE = 3;
inline constexpr uint8_t MODO_OFF = 4;
