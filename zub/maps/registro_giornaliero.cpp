#include "zub/maps/registro_giornaliero.h"

#include "common/cp1252.h"
#include "common/nomi_validi.h"
#include "common/program_folder.h"
#include "common/scrittura_file.h"
#include "common/testo.h"

namespace {

// A plain name inside the Report folder: no folder part, not "." or "..".
bool NomeFileValido(const QString& nome) {
    return !nome.isEmpty() && nome != u"." && nome != u".." && !nome.contains(u'/') &&
           !nome.contains(u'\\') && !nome.contains(QChar(0));
}

}  // namespace

QString RegistroGiornaliero::Percorso(const QString& numCliente, const QString& nomeFile) {
    const QString cliente = TrimBlanks(numCliente);
    if (!NumeroClienteValido(cliente) || !NomeFileValido(nomeFile)) return {};
    return CartellaProgramma() + QStringLiteral("/CLIENTE/C") + cliente + QStringLiteral("/Report/") +
           nomeFile;
}

bool RegistroGiornaliero::Apri(const QString& numCliente, const QString& nomeFile) {
    Chiudi();
    const QString percorso = Percorso(numCliente, nomeFile);
    if (percorso.isEmpty()) return false;
    file_.setFileName(percorso);
    return file_.open(QIODevice::WriteOnly | QIODevice::Append);
}

bool RegistroGiornaliero::ScriviRiga(const QString& riga) {
    if (!file_.isOpen()) return false;
    // Whole lines only: a line cut short by a full disk would run into the next one.
    return AccodaTuttoFile(file_, ACp1252(riga) + QByteArrayLiteral("\r\n")).isEmpty();
}

void RegistroGiornaliero::Chiudi() {
    if (file_.isOpen()) file_.close();
}
