#include "mng_zub/rotazione.h"

#include <QFile>
#include <cstdio>

#include "common/cp1252.h"
#include "common/scrittura_file.h"
#include "common/testo.h"

namespace {

QString Percorso(const QString& cartella, const char* nome) { return cartella + u'/' + QLatin1String(nome); }

bool ScriviIntero(const QString& percorso, const QByteArray& dati) {
    QFile f(percorso);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (ScriviTuttoFile(f, dati).isEmpty()) return true;
    f.close();
    QFile::remove(percorso);
    return false;
}

}  // namespace

std::vector<VoceRotazione> ElencoDaRotanti(const QStringList& codici) {
    std::vector<VoceRotazione> elenco;
    for (const QString& codice : codici) {
        elenco.push_back({QStringLiteral("C") + codice.trimmed(),
                          elenco.empty() ? kRotazioneMostrata : kRotazioneMinimizzata});
    }
    return elenco;
}

QByteArray TestoRotazione(const std::vector<VoceRotazione>& elenco) {
    QByteArray testo;
    for (const VoceRotazione& v : elenco)
        testo += ACp1252(v.Cliente.trimmed()) + ' ' + QByteArray::number(v.Stato) + "\r\n";
    return testo;
}

void AvanzaElenco(std::vector<VoceRotazione>& elenco) {
    const std::size_t n = elenco.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i + 1 == n) {
            elenco.front().Stato = kRotazioneMostrata;
            elenco.back().Stato = kRotazioneMinimizzata;
            return;
        }
        if (elenco[i + 1].Stato > elenco[i].Stato) {
            elenco[i].Stato = kRotazioneMinimizzata;
            elenco[i + 1].Stato = kRotazioneMostrata;
            return;
        }
    }
}

int LeggiTempoRotazione16(const QString& testo) { return Intero16(LeggiNumero(testo)).value_or(32767); }

bool TickRotazione(int& contatore, int tempo) {
    if (contatore > 0) {
        --contatore;
        return false;
    }
    contatore = tempo;
    return true;
}

bool ScriviMgZubIni(const QString& cartellaProgramma, const QString& testo) {
    return ScriviIntero(Percorso(cartellaProgramma, "MG_ZUB.ini"), ACp1252(testo) + "\r\n");
}

EsitoFileRotazione PubblicaRotazione(const QString& cartellaProgramma,
                                     const std::vector<VoceRotazione>& elenco) {
    const QString provvisorio = Percorso(cartellaProgramma, "tmp_MG_ZUB_R.txt");
    const QString rotazione = Percorso(cartellaProgramma, "MG_ZUB_R.txt");
    if (!ScriviIntero(provvisorio, TestoRotazione(elenco))) {
        // As a delete and a copy would leave it: no rotation file rather than an old one.
        QFile::remove(rotazione);
        return EsitoFileRotazione::FileMancante;
    }
    // rename(2) replaces the published file in one step, where QFile::rename refuses a target.
    if (std::rename(QFile::encodeName(provvisorio).constData(), QFile::encodeName(rotazione).constData()) ==
        0)
        return EsitoFileRotazione::Ok;
    QFile::remove(provvisorio);
    return EsitoFileRotazione::Fallito;
}

EsitoFileRotazione EliminaRotazione(const QString& cartellaProgramma) {
    QFile rotazione(Percorso(cartellaProgramma, "MG_ZUB_R.txt"));
    if (!rotazione.exists()) return EsitoFileRotazione::Ok;
    if (rotazione.remove()) return EsitoFileRotazione::Ok;
    // Gone between the look and the delete.
    return rotazione.exists() ? EsitoFileRotazione::Fallito : EsitoFileRotazione::FileMancante;
}
