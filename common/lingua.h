#pragma once
#include <QByteArray>
#include <QString>
#include <functional>
#include <vector>

// A program's message table, numbered from 1 to its size; a message the
// language file does not give is the empty text.
class TestiLingua {
public:
    explicit TestiLingua(int dimensione);
    int Dimensione() const { return static_cast<int>(testi_.size()) - 1; }
    const QString& operator[](int n) const;
    void Imposta(int n, const QString& testo);
    void Svuota();

private:
    std::vector<QString> testi_;  // index 0 unused
};

// Path of a language file: <program folder>/Lingua/<trimmed code><suffix>,
// for example suffix "_zub.txt".
QString PercorsoLingua(const QString& cartellaProgramma, const QString& codiceLingua,
                       const QString& suffisso);

// Called for every message stored, in file order.
using VoceLinguaLetta = std::function<void(int numero, const QString& testo)>;

// Fills the table from a language file (code page 1252). Returns false when
// the file cannot be opened; the table is then left as it was.
bool Carica_Lingua(const QString& percorso, TestiLingua& tabella, const VoceLinguaLetta& suVoce = {});
// The same from the bytes of a language file.
void Carica_Lingua_Testo(const QByteArray& dati, TestiLingua& tabella, const VoceLinguaLetta& suVoce = {});

// One line of a language file: the message number and text it carries, or
// nothing when the line carries no message for a table of that size.
struct VoceLingua {
    int numero = 0;
    QString testo;
};
bool LeggiRigaLingua(const QString& riga, int dimensione, VoceLingua& voce);
