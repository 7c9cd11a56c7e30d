#include "zub/console/pcm_queue.h"

#include <algorithm>
#include <cstring>

void PcmQueue::Aggiungi(const QByteArray& pcm) {
    if (pcm.isEmpty()) return;
    // What the sink has read is dropped before the buffer grows again.
    if (letti_ > 0 && letti_ >= dati_.size() / 2) {
        dati_.remove(0, letti_);
        letti_ = 0;
    }
    dati_.append(pcm);
    emit readyRead();
}

qint64 PcmQueue::readData(char* data, qint64 maxlen) {
    const qint64 n = std::min<qint64>(maxlen, dati_.size() - letti_);
    if (n <= 0) return 0;
    std::memcpy(data, dati_.constData() + letti_, static_cast<std::size_t>(n));
    letti_ += n;
    return n;
}

// Freeing seconds of sound takes its time: the bytes go with the queue.
void PcmQueue::Svuota() {
    letti_ = dati_.size();
    terminata_ = true;
}
