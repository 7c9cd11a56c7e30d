#include "mng_zub/sinottico.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/argomenti.h"
#include "common/cp1252.h"
#include "common/nomi_validi.h"
#include "common/scrittura_file.h"
#include "common/testo.h"
#include "mng_zub/archivio_clienti.h"

namespace {

constexpr int kMassimoSettori = kColonneSinottico - kPrimaColonnaSettori;

struct VoceStato {
    int valore;
    ColoreRgb sfondo;
    int messaggio;  // 0: empty text
};

struct TabellaStato {
    QStringView testa;
    int colonna;
    std::initializer_list<VoceStato> voci;
};

const TabellaStato kTabelle[] = {
    {u"-L", 2, {{0, kVerde, 31}, {1, kRosso, 32}}},
    {u"-Z", 3, {{0, kBianco, 0}, {1, kGrigioChiaro, 0}, {2, kGiallo, 33}, {3, kRosso, 34}}},
    {u"-A", 4, {{0, kBianco, 0}, {1, kGrigioChiaro, 0}, {2, kRosso, 29}}},
};

void Imposta(CellaSinottico& cella, ColoreRgb sfondo, const QString& testo) {
    cella.sfondo = sfondo;
    cella.testo = testo;
}

bool ContieneModo(const QString& voce) {
    for (QStringView modo : {u"ON", u"HO", u"AR", u"PE"})
        if (voce.contains(modo, Qt::CaseInsensitive)) return true;
    return false;
}

void ApplicaSettori(RigaSinottico& riga, const QString& valore) {
    QString voci = TrimBlanks(valore);
    voci.remove(u' ');
    // The text after the last ";" is no item.
    const QStringList parti = voci.split(u';');
    const int numero = static_cast<int>(parti.size()) - 1;
    for (int k = 1; k <= std::min(numero, kMassimoSettori); ++k) {
        const QString& voce = parti[k - 1];
        CellaSinottico& cella = riga[kPrimaColonnaSettori - 1 + k];
        if (voce.contains(QStringView(u"OFF"), Qt::CaseInsensitive)) Imposta(cella, kVerde, voce);
        if (ContieneModo(voce)) Imposta(cella, kRosso, voce);
    }
    for (int c = kPrimaColonnaSettori + std::max(numero, 0); c < kColonneSinottico; ++c) riga[c] = {};
}

// The account's status file: the listed one when it is that account's own name
// in another case (names are matched without regard to case), else the exact name.
QString FileStato(const QString& cartella, const QString& nome, const QString& account) {
    const QString proprio = QStringLiteral("C") + account + QStringLiteral(".mginf");
    return cartella + u'/' + (nome.compare(proprio, Qt::CaseInsensitive) == 0 ? nome : proprio);
}

// A byte copy, made whole or not at all. QFile::copy goes through a temporary
// file and costs ten times as much, which counts with 50 files every 2 s.
bool CopiaPrivata(const QString& origine, const QString& copia) {
    QFile da(origine);
    QFile a(copia);
    if (!da.open(QIODevice::ReadOnly) || !a.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    while (!da.atEnd()) {
        const QByteArray blocco = da.read(64 * 1024);
        if (blocco.isEmpty() || !ScriviTuttoFile(a, blocco).isEmpty()) {
            a.close();
            a.remove();
            return false;
        }
    }
    return true;
}

// The first line of the private copy, or nothing when it cannot be read.
std::optional<QString> PrimaRiga(const QString& percorso) {
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray riga = f.readLine();
    while (riga.endsWith('\n') || riga.endsWith('\r')) riga.chop(1);
    return DaCp1252(riga);
}

}  // namespace

void GrigliaSinottico::ImpostaRighe(int righe) {
    righe_.resize(static_cast<std::size_t>(std::max(righe, 1)));
}

std::optional<int> ValoreStato(QStringView valore) {
    const QString t = TrimBlanks(valore);
    qsizetype p = 0;
    if (p < t.size() && (t[p] == u'+' || t[p] == u'-')) ++p;
    bool cifra = false, punto = false;
    for (; p < t.size(); ++p) {
        if (t[p] >= u'0' && t[p] <= u'9')
            cifra = true;
        else if (t[p] == u'.' && !punto)
            punto = true;
        else
            return std::nullopt;
    }
    if (!cifra) return std::nullopt;
    const double v = ArrotondaPari(t.toDouble());
    if (!(v >= 0.0 && v <= 255.0)) return std::nullopt;
    return static_cast<int>(v);
}

void ApplicaToken(RigaSinottico& riga, const QString& token, const TestiLingua& testi) {
    const QString testa = SwitchArgomento(token);
    if (testa == u"-S") {
        ApplicaSettori(riga, ValoreArgomento(token));
        return;
    }
    for (const TabellaStato& tabella : kTabelle) {
        if (testa != tabella.testa) continue;
        const std::optional<int> valore = ValoreStato(ValoreArgomento(token));
        if (!valore) return;
        for (const VoceStato& voce : tabella.voci)
            if (voce.valore == *valore)
                Imposta(riga[tabella.colonna], voce.sfondo,
                        voce.messaggio ? testi[voce.messaggio] : QString());
        return;
    }
}

void ApplicaRigaStato(RigaSinottico& riga, const QString& rigaStato, const TestiLingua& testi) {
    for (const QString& token : Separa_Argomenti(rigaStato)) ApplicaToken(riga, token, testi);
}

void AggiornaSinottico(GrigliaSinottico& griglia, const QString& cartellaProgramma,
                       const ArchivioClienti& archivio, const TestiLingua& testi) {
    const QString cartella = cartellaProgramma + QStringLiteral("/Info_ZUB");
    const QStringList nomi =
        QDir(cartella).entryList({QStringLiteral("*.mginf")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    int prossima = 1;
    for (const QString& nome : nomi) {
        const QString account = TrimBlanks(QStringView(nome).mid(1, 6));
        // The account becomes part of the copy's name.
        if (!NumeroClienteValido(account)) continue;
        const QString stato = FileStato(cartella, nome, account);
        if (!QFileInfo(stato).isFile()) continue;
        // zub rewrites its file at any moment: only a copy of our own is read.
        const QString copia = cartella + QStringLiteral("/C") + account + QStringLiteral(".mginftmp");
        QFile::remove(copia);
        const bool copiata = CopiaPrivata(stato, copia);
        const std::optional<RecordCliente> record = archivio.Cerca(account);
        if (!record) {
            QFile::remove(copia);
            continue;
        }
        if (prossima >= griglia.Righe()) griglia.ImpostaRighe(prossima + 1);
        RigaSinottico& riga = griglia.Riga(prossima++);
        if (riga[1].testo != account) {
            for (int c = 2; c < kColonneSinottico; ++c) riga[c] = {};
        }
        riga[0].testo = record->Nome.value_or(QStringLiteral("-"));
        riga[1].testo = account;
        if (!copiata) continue;
        const std::optional<QString> rigaStato = PrimaRiga(copia);
        QFile::remove(copia);
        if (rigaStato) ApplicaRigaStato(riga, *rigaStato, testi);
    }
    griglia.ImpostaRighe(prossima);
}

bool RichiediPrimoPiano(const QString& cartellaProgramma, const QString& account) {
    if (!NumeroClienteValido(account)) return false;
    QFile f(cartellaProgramma + QStringLiteral("/Info_ZUB/C") + account + QStringLiteral(".mg0"));
    // Created only when absent: a request still waiting is left as it is.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return false;
    if (!ScriviTuttoFile(f, "0\r\n").isEmpty()) {
        f.close();
        f.remove();
        return false;
    }
    return true;
}
