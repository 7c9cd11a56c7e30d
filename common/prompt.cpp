#include "prompt.h"

#include <QFile>
#include <cstdio>
#include <deque>

namespace {

struct Risposte {
    bool attivo = false;
    bool letteDaAmbiente = false;
    std::deque<unsigned> coda;
    QStringList mostrati;
    PresentatoreMessaggi presentatore;
};

Risposte& Stato() {
    static Risposte r;
    if (!r.letteDaAmbiente) {
        r.letteDaAmbiente = true;
        const QString lista = qEnvironmentVariable("ZUB_TEST_ANSWERS");
        if (qEnvironmentVariableIsSet("ZUB_TEST_ANSWERS")) {
            r.attivo = true;
            for (const QString& nome : lista.split(u',', Qt::SkipEmptyParts)) {
                const QString n = nome.trimmed().toLower();
                if (n == u"yes")
                    r.coda.push_back(PulsanteSi);
                else if (n == u"no")
                    r.coda.push_back(PulsanteNo);
                else if (n == u"cancel")
                    r.coda.push_back(PulsanteAnnulla);
                else
                    r.coda.push_back(PulsanteOk);
            }
        }
    }
    return r;
}

void Registra(const QString& testo) {
    Stato().mostrati.append(testo);
    const QString log = qEnvironmentVariable("ZUB_TEST_MSGLOG");
    if (log.isEmpty()) return;
    QFile f(log);
    if (f.open(QIODevice::Append | QIODevice::Text)) f.write(testo.toUtf8() + '\n');
}

// The first button the box offers.
unsigned PrimoPulsante(unsigned pulsanti) {
    for (unsigned b : {PulsanteOk, PulsanteSi, PulsanteNo, PulsanteAnnulla})
        if (pulsanti & b) return b;
    return NessunPulsante;
}

}  // namespace

void ImpostaPresentatoreMessaggi(PresentatoreMessaggi presentatore) {
    Stato().presentatore = std::move(presentatore);
}

unsigned MostraAvviso(IconaMessaggio icona, const QString& titolo, const QString& testo, unsigned pulsanti,
                      unsigned predefinito) {
    if (const auto risposta = RisposteTest::Rispondi(testo, pulsanti, predefinito)) return *risposta;
    if (const PresentatoreMessaggi& p = Stato().presentatore)
        return p(icona, titolo, testo, pulsanti, predefinito);
    const QByteArray riga =
        (titolo.isEmpty() ? testo : titolo + QStringLiteral(": ") + testo).toLocal8Bit() + '\n';
    std::fwrite(riga.constData(), 1, static_cast<std::size_t>(riga.size()), stderr);
    return predefinito != NessunPulsante ? predefinito : PrimoPulsante(pulsanti);
}

namespace RisposteTest {
std::optional<unsigned> Rispondi(const QString& testo, unsigned pulsanti, unsigned predefinito) {
    Risposte& r = Stato();
    if (!r.attivo) return std::nullopt;
    Registra(testo);
    unsigned risposta = predefinito;
    if (!r.coda.empty()) {
        risposta = r.coda.front();
        r.coda.pop_front();
    }
    // No usable answer: the first button the box offers.
    if (risposta == NessunPulsante || !(pulsanti & risposta)) return PrimoPulsante(pulsanti);
    return risposta;
}
void Accoda(unsigned risposta) {
    Stato().attivo = true;
    Stato().coda.push_back(risposta);
}
void Attiva() { Stato().attivo = true; }
QStringList Mostrati() { return Stato().mostrati; }
void Azzera() {
    Stato().attivo = false;
    Stato().coda.clear();
    Stato().mostrati.clear();
}
}  // namespace RisposteTest
