#pragma once
#include <QString>
#include <map>

// Installation settings kept outside the customer files: <program folder>/zub.ini.
// A missing file or key gives the default value.
//
//   [cliente]  CodiceUtenteIniziale, CodiceInstallatoreIniziale   codes seeded into a new customer
//   [centrale] ModelloCentrale                                    panel model 0..7
//   [serial]   COM<n>                                             device of serial port n
//   [tcp]      ConnectTimeoutMs                                   connect time-out
namespace ImpostazioniZub {

QString PercorsoIni();

inline constexpr const char* kCodiceUtenteDefault = "111111";
inline constexpr const char* kCodiceInstallatoreDefault = "999999";

QString CodiceUtenteIniziale();
QString CodiceInstallatoreIniziale();
// 0..7; anything else in the file reads as 0.
int ModelloCentrale();
// The device of serial port n: [serial] COM<n>, else /dev/ttyS<n-1>.
QString DispositivoSeriale(int porta);
// The devices that [serial] names, by the port number n of their key COM<n>.
std::map<int, QString> DispositiviNominati();
int ConnectTimeoutMs();

}  // namespace ImpostazioniZub
