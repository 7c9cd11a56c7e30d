#include "common/zub_timer.h"

#include <QElapsedTimer>
#include <algorithm>
#include <set>

namespace {

struct StatoTempo {
    bool manuale = false;
    qint64 adesso = 0;
    quint64 prossimoOrdine = 0;
    std::set<ZubTimer*> timers;
    QDateTime origine;  // manual date and time when adesso is 0
    QElapsedTimer reale;
    StatoTempo() { reale.start(); }
};

StatoTempo& Tempo() {
    static StatoTempo stato;
    return stato;
}

}  // namespace

ZubTimer::ZubTimer(const QString& nome, int intervalloMs, bool unoSolo, QObject* parent)
    : QObject(parent), nome_(nome), intervallo_(intervalloMs), unoSolo_(unoSolo) {
    setObjectName(nome);
    reale_.setTimerType(Qt::PreciseTimer);
    reale_.setSingleShot(false);
    connect(&reale_, &QTimer::timeout, this, &ZubTimer::scatta);
    Tempo().timers.insert(this);
}

ZubTimer::~ZubTimer() { Tempo().timers.erase(this); }

void ZubTimer::avvia() {
    if (intervallo_ <= 0) {
        // An interval of 0 never fires.
        reale_.stop();
        scadenza_ = -1;
        return;
    }
    if (TempoZub::Manuale()) {
        reale_.stop();
        scadenza_ = Tempo().adesso + intervallo_;
        ordine_ = Tempo().prossimoOrdine++;
    } else {
        reale_.start(intervallo_);
    }
}

void ZubTimer::setEnabled(bool attivo) {
    if (attivo == attivo_) return;
    attivo_ = attivo;
    if (attivo_)
        avvia();
    else
        reale_.stop();
}

void ZubTimer::setInterval(int ms) {
    intervallo_ = ms;
    if (attivo_) avvia();
}

qint64 ZubTimer::rimanenteMs() const {
    if (!attivo_ || intervallo_ <= 0) return -1;
    if (TempoZub::Manuale()) return scadenza_ - Tempo().adesso;
    return reale_.remainingTime();
}

void ZubTimer::scatta() {
    if (!attivo_) return;
    if (unoSolo_) {
        attivo_ = false;
        reale_.stop();
    } else if (TempoZub::Manuale()) {
        scadenza_ += intervallo_;
        ordine_ = Tempo().prossimoOrdine++;
    }
    emit timeout();
}

void TempoZub::UsaTempoManuale(bool manuale) {
    Tempo().manuale = manuale;
    Tempo().adesso = 0;
    Tempo().origine = QDateTime::currentDateTime();
}

bool TempoZub::Manuale() { return Tempo().manuale; }

qint64 TempoZub::AdessoMs() { return Tempo().manuale ? Tempo().adesso : Tempo().reale.elapsed(); }

void TempoZub::Avanza(qint64 ms) {
    StatoTempo& t = Tempo();
    if (!t.manuale || ms < 0) return;
    const qint64 fine = t.adesso + ms;
    for (;;) {
        ZubTimer* prossimo = nullptr;
        for (ZubTimer* z : t.timers) {
            if (!z->attivo_ || z->intervallo_ <= 0 || z->scadenza_ > fine) continue;
            if (!prossimo || z->scadenza_ < prossimo->scadenza_ ||
                (z->scadenza_ == prossimo->scadenza_ && z->ordine_ < prossimo->ordine_))
                prossimo = z;
        }
        if (!prossimo) break;
        // A handler may wait and move the clock on itself: time never goes back.
        t.adesso = std::max(t.adesso, prossimo->scadenza_);
        prossimo->scatta();
    }
    t.adesso = std::max(t.adesso, fine);
}

QDateTime TempoZub::DataOra() {
    const StatoTempo& t = Tempo();
    if (!t.manuale) return QDateTime::currentDateTime();
    return t.origine.addMSecs(t.adesso);
}

void TempoZub::ImpostaDataOra(const QDateTime& dataOra) {
    StatoTempo& t = Tempo();
    if (!t.manuale || !dataOra.isValid()) return;
    t.origine = dataOra.addMSecs(-t.adesso);
}
