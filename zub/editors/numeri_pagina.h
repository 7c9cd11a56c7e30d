#pragma once
#include <QString>
#include <optional>

struct SitoCliente;

// The number a page's number box holds as a store writes it: the number its
// text begins with (0 when none), rounded half to even, kept within the
// field's range so that a box filled a key late or by a paste never writes a
// value the rest of the system cannot take.
int NumeroBox(const QString& testo, int minimo, int massimo);

// A number as a load writes it into a box: plain decimal, no blanks.
QString TestoNumero(int valore);

// The element counts of the site as table sizes: a hand-made file may hold a
// count above its table or below 0.
struct ConteggiPunti {
    int NumZone = 0;
    int NumUscite = 0;
    int NumTelecamere = 0;
    int NumPuntiAccesso = 0;
};
ConteggiPunti Conteggi(const SitoCliente& sito);

// Whether element n exists in a table of elements numbered from 1.
template <typename Tabella>
bool ElementoValido(const Tabella& tabella, int n) {
    return n >= 1 && n < static_cast<int>(tabella.size());
}

// The option buttons of rotation and zoom: rotation option k is 45·k degrees,
// zoom options 0 to 4 are the steps 0, 1, 2, -1, -2.
std::optional<int> OpzioneRotazione(int gradi);
std::optional<int> OpzioneZoom(int passo);

// The customer's options as the editor reads them: on when 1.
bool OpzioneIcone(const SitoCliente& sito);
bool OpzioneLog(const SitoCliente& sito);
bool OpzioneAudio(const SitoCliente& sito);

// The highest map number a map box takes, and the longest recording.
constexpr int kMappaMassima = 64;
constexpr int kTempoRecMassimo = 180;
constexpr int kSettoreMassimo = 64;
