#pragma once

// Language messages of the customer check, the customer dialog and the save
// that have no fixed number elsewhere.
constexpr int kMsgFileClienteIlleggibile = 280;   // + path and the system's text
constexpr int kMsgCodiciInizialiNonValidi = 281;  // zub.ini codes are not six digits
constexpr int kMsgEliminazioneNonRiuscita = 282;  // old customer folder not deleted
constexpr int kMsgCreazioneNonRiuscita = 283;     // new customer folder not created
constexpr int kMsgSalvataggioNonRiuscito = 284;   // customer file not saved
constexpr int kMsgClienteInUso = 287;             // another running copy holds the customer

// Shown when the access code matches neither code of the customer.
inline constexpr const char* kTestoCodiceNonValido = "ACCOUNT CODE NON VALIDO !";
