#pragma once
#include <QLocale>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class VistaDisplay;
class VistaRigaMessaggi;
struct StatoMappe;
struct StatoSistemaX;
struct StatoTabelle;

// What the system status block shows for one item: 0 the panel, 1..32 a relay
// unit. A lamp is red when its source holds exactly 1, teal otherwise; a lamp
// left empty keeps the colour it had.
struct BloccoStatoSistema {
    QString Titolo;
    std::optional<bool> AC, BB, BT, Tamper;
    std::array<std::optional<bool>, 9> F{};  // F(1)..F(8); entry 0 unused
    QString Corrente;
};

BloccoStatoSistema CalcolaBloccoStatoSistema(const StatoSistemaX& sistema, int uscita);

// A current held as 16 bits is a signed number of milliamperes: "1,5 A" where
// the decimal separator is a comma, "-0,001 A" for 0xFFFF.
QString TestoCorrente(std::uint16_t milliampere, const QLocale& locale = QLocale::system());

// The relays tab's item k: its relay on, its unit with an active condition.
struct VoceUscita {
    bool Rele = false;
    bool Attenzione = false;
};
std::array<VoceUscita, 33> VociUscite(const StatoTabelle& tabelle, const StatoSistemaX& sistema);

// Some peripheral of some type has an attention text.
bool AttenzionePresente(const StatoSistemaX& sistema);

// The attention text of item k, the panel's for 0.
QString TestoAttenzioneUscita(const StatoSistemaX& sistema, int uscita);

// Which of the three boxes below the PSTN and GSM buttons is shown.
struct SchedeTelefono {
    bool PSTN = false, GSM = false, Corrente = true;
    bool operator==(const SchedeTelefono&) const = default;
};
// A press of the PSTN (0) or GSM (1) button: its box, or back to the current.
SchedeTelefono PremiSSPnTEL(SchedeTelefono schede, int indice);

// The operator chose item k (0..32): the block shows it, and its attention
// text, when it has one, goes to the message line for ten seconds.
void SSPnUscita_Click(int uscita, StatoMappe& mappe, const StatoSistemaX& sistema, VistaDisplay& vista,
                      VistaRigaMessaggi& messaggi);
