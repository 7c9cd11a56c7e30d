#include "message_box.h"

#include <QFile>
#include <deque>

namespace {

struct Risposte {
    bool attivo = false;
    bool letteDaAmbiente = false;
    std::deque<QMessageBox::StandardButton> coda;
    QStringList mostrati;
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
                    r.coda.push_back(QMessageBox::Yes);
                else if (n == u"no")
                    r.coda.push_back(QMessageBox::No);
                else if (n == u"cancel")
                    r.coda.push_back(QMessageBox::Cancel);
                else
                    r.coda.push_back(QMessageBox::Ok);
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

}  // namespace

QMessageBox::StandardButton MostraMessaggio(QWidget* parent, QMessageBox::Icon icona, const QString& titolo,
                                            const QString& testo, QMessageBox::StandardButtons pulsanti,
                                            QMessageBox::StandardButton predefinito) {
    Risposte& r = Stato();
    if (r.attivo) {
        Registra(testo);
        QMessageBox::StandardButton risposta = predefinito;
        if (!r.coda.empty()) {
            risposta = r.coda.front();
            r.coda.pop_front();
        }
        if (risposta == QMessageBox::NoButton || !(pulsanti & risposta)) {
            // No usable answer: the first button the box offers.
            for (auto b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
                if (pulsanti & b) return b;
        }
        return risposta;
    }
    QMessageBox box(icona, titolo, testo, pulsanti, parent);
    if (predefinito != QMessageBox::NoButton) box.setDefaultButton(predefinito);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

namespace RisposteTest {
void Accoda(QMessageBox::StandardButton risposta) {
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
