#include "lingua.h"

#include <QFile>

#include "cp1252.h"
#include "testo.h"

TestiLingua::TestiLingua(int dimensione)
    : testi_(static_cast<std::size_t>(dimensione < 0 ? 1 : dimensione + 1)) {}

const QString& TestiLingua::operator[](int n) const {
    static const QString vuoto;
    if (n < 1 || n > Dimensione()) return vuoto;
    return testi_[static_cast<std::size_t>(n)];
}

void TestiLingua::Imposta(int n, const QString& testo) {
    if (n >= 1 && n <= Dimensione()) testi_[static_cast<std::size_t>(n)] = testo;
}

void TestiLingua::Svuota() {
    for (auto& t : testi_) t.clear();
}

QString PercorsoLingua(const QString& cartellaProgramma, const QString& codiceLingua,
                       const QString& suffisso) {
    return cartellaProgramma + QStringLiteral("/Lingua/") + TrimBlanks(codiceLingua) + suffisso;
}

bool LeggiRigaLingua(const QString& riga, int dimensione, VoceLingua& voce) {
    qsizetype sep = riga.indexOf(QStringLiteral("  "));
    if (sep < 0) sep = riga.indexOf(u'\t');
    if (sep < 0) return false;
    // The key part runs up to and including the separator's first character.
    const double chiave = ArrotondaPari(LeggiNumero(QStringView(riga).left(sep + 1)));
    if (!(chiave >= 1.0 && chiave <= static_cast<double>(dimensione))) return false;
    voce.numero = static_cast<int>(chiave);
    voce.testo = TrimBlanks(QStringView(riga).mid(sep + 1));
    return true;
}

bool Carica_Lingua(const QString& percorso, TestiLingua& tabella, const VoceLinguaLetta& suVoce) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray dati = file.readAll();
    file.close();
    Carica_Lingua_Testo(dati, tabella, suVoce);
    return true;
}

void Carica_Lingua_Testo(const QByteArray& dati, TestiLingua& tabella, const VoceLinguaLetta& suVoce) {
    // Lines end in CR LF; a lone CR or LF ends a line too.
    qsizetype inizio = 0;
    const qsizetype n = dati.size();
    while (inizio < n) {
        qsizetype fine = inizio;
        while (fine < n && dati[fine] != '\r' && dati[fine] != '\n') ++fine;
        VoceLingua voce;
        const QString riga = DaCp1252(QByteArrayView(dati).sliced(inizio, fine - inizio));
        if (LeggiRigaLingua(riga, tabella.Dimensione(), voce)) {
            tabella.Imposta(voce.numero, voce.testo);
            if (suVoce) suVoce(voce.numero, voce.testo);
        }
        if (fine < n && dati[fine] == '\r' && fine + 1 < n && dati[fine + 1] == '\n') ++fine;
        inizio = fine + 1;
    }
}
