#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The shown mark in the rotation file: 0 the window shown, 1 minimised.
inline constexpr int kRotazioneMostrata = 0;
inline constexpr int kRotazioneMinimizzata = 1;

struct VoceRotazione {
    QString Cliente;  // "C" + the customer number
    int Stato = kRotazioneMinimizzata;
};

// What the window keeps of the rotation from one start to the next; a stop
// leaves the list and the counter as they are.
struct StatoRotazione {
    bool RotazioneAttiva = false;
    int TempoRotazione = 0;
    int ContatoreRotazione = 0;
    std::vector<VoceRotazione> ElencoRotazione;
};

// The list from the rotating customers' codes in key order: the first shown.
std::vector<VoceRotazione> ElencoDaRotanti(const QStringList& codici);

// One line "C<code> <state>" and CR LF per entry, in list order.
QByteArray TestoRotazione(const std::vector<VoceRotazione>& elenco);

// Passes the shown mark to the next entry; from the last back to the first.
void AvanzaElenco(std::vector<VoceRotazione>& elenco);

// The period as a start reads it: the number the text begins with, 0 for an
// empty text; one beyond 16 bits (a hand-edited MG_ZUB.ini) reads 32767.
int LeggiTempoRotazione16(const QString& testo);

// One tick of the timer: true when the mark moves now, the counter then
// reloaded with the period. A counter below 0 (a negative period) counts as run down.
bool TickRotazione(int& contatore, int tempo);

// How a step on a rotation file ended; FileMancante is the one the operator is told of.
enum class EsitoFileRotazione { Ok, FileMancante, Fallito };

// MG_ZUB.ini with the box text and CR LF, created or replaced.
bool ScriviMgZubIni(const QString& cartellaProgramma, const QString& testo);

// Writes the list whole into tmp_MG_ZUB_R.txt and renames it over MG_ZUB_R.txt,
// so a zub never reads a half-written rotation file. A staging file that could
// not be written is removed: it is missing, and so is the rotation file.
EsitoFileRotazione PubblicaRotazione(const QString& cartellaProgramma,
                                     const std::vector<VoceRotazione>& elenco);

// The stop's delete of MG_ZUB_R.txt, when it is there.
EsitoFileRotazione EliminaRotazione(const QString& cartellaProgramma);
