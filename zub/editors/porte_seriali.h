#pragma once
#include <QString>
#include <functional>
#include <map>
#include <vector>

// The serial port list of the settings window: the system's serial devices and
// the existing devices that zub.ini [serial] names, each with the port number
// that opens it (the key COM<n> that names it, else k + 1 for /dev/ttyS<k>).

struct DispositivoSeriale {
    QString dispositivo;  // "/dev/ttyUSB0"
    QString descrizione;
};

struct VocePortaSeriale {
    QString testo;   // "<device> - <description> (COM<n>)"
    int numero = 0;  // 0: no port number opens it
};

// The system's list (QSerialPortInfo), unless a test replaced it.
std::vector<DispositivoSeriale> DispositiviDiSistema();
// nullptr puts the system's list back.
void SostituisciDispositiviDiSistema(std::function<std::vector<DispositivoSeriale>()> elenco);

// The entries sorted by port number, those without one last. esiste tells
// whether a device named in zub.ini is there.
std::vector<VocePortaSeriale> VociPorteSeriali(const std::vector<DispositivoSeriale>& sistema,
                                               const std::map<int, QString>& nominati,
                                               const std::function<bool(const QString&)>& esiste);
// The entries from the system and zub.ini as they stand.
std::vector<VocePortaSeriale> VociPorteSeriali();

// The entry that port number porta opens, -1 none. The number is the entry's
// whole "(COM<n>)": port 1 never selects a COM10 entry.
int VoceDellaPorta(const std::vector<VocePortaSeriale>& voci, int porta);
