#include "zub/link/ricezione_zb.h"

#include <algorithm>
#include <limits>

#include "zub/link/crc.h"
#include "zub/link/pacchetto.h"

namespace {
// A read this short holds nothing but an end frame.
constexpr int kLetturaSoloFine = 10;

// LenBuffer of a read of n bytes; only its comparison with kLetturaSoloFine counts.
int LunghezzaLettura(std::size_t n) {
    return static_cast<int>(std::min<std::size_t>(n, std::numeric_limits<int>::max()));
}
}  // namespace

RicezioneZb::RicezioneZb(int tipoLink) : tipoLink_(tipoLink) {}

void RicezioneZb::setTipoLink(int tipoLink) {
    tipoLink_ = tipoLink;
    reset();
}

void RicezioneZb::beginRead(int LenBuffer) {
    stato_zb_ = ZB_LUNG;
    msg_.lun_rx = 0;
    clearBurst();
    PacchettoValido_ = false;
    skipFrame_ = false;
    stopped_ = false;
    LenBuffer_ = LenBuffer;
    NumPacc_ = 1;
    dropCause_ = DropCause::None;
}

int RicezioneZb::feed(std::span<const uint8_t> bytes) {
    std::size_t esaminati = 0;
    for (uint8_t b : bytes) {
        if (stopped_) break;
        if (tipoLink_ == Protocollo_X)
            byteX(b);
        else
            byteClassico(b);
        ++esaminati;
    }
    return LunghezzaLettura(esaminati);
}

int RicezioneZb::feed(const QByteArray& bytes) {
    return feed(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())));
}

ReadResult RicezioneZb::endRead() {
    stopped_ = true;
    if (tipoLink_ != Protocollo_X) return msg_.lun_rx > 0 ? ReadResult::Message : ReadResult::Nothing;
    if (dropCause_ != DropCause::None) return ReadResult::BurstDropped;
    if (FinePacchettoX_) return ReadResult::BurstComplete;
    const bool iniziato = PacchettoValido_ || SecondoPacchettoX_;
    // Frames without their end code are never handed on: the next read starts afresh.
    stato_zb_ = ZB_LUNG;
    msg_.lun_rx = 0;
    clearBurst();
    return iniziato ? ReadResult::BurstIncomplete : ReadResult::Nothing;
}

ReadResult RicezioneZb::read(std::span<const uint8_t> bytes) {
    beginRead(LunghezzaLettura(bytes.size()));
    feed(bytes);
    return endRead();
}

ReadResult RicezioneZb::read(const QByteArray& bytes) {
    return read(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())));
}

void RicezioneZb::clearMessage() {
    msg_.lun_rx = 0;
    clearBurst();
}

void RicezioneZb::reset() {
    stato_zb_ = ZB_LUNG;
    msg_.lun_rx = 0;
    clearBurst();
    skipFrame_ = false;
}

void RicezioneZb::clearBurst() {
    FinePacchettoX_ = false;
    SecondoPacchettoX_ = false;
    ContinuaPacchettoX_ = false;
}

// A protocol X burst that lost a frame is dropped whole and the read stops, so
// that no later frame's bytes are taken for the start of a reply.
void RicezioneZb::drop(DropCause cause) {
    dropCause_ = cause;
    msg_.lun_rx = 0;
    clearBurst();
    skipFrame_ = false;
    stato_zb_ = ZB_LUNG;
    stopped_ = true;
}

// Length, sync and byte 2 are the same in both families.
void RicezioneZb::header(uint8_t b) {
    switch (stato_zb_) {
        case ZB_LUNG:
            lun_pacc_ = b;
            stato_zb_ = ZB_SYNC;
            break;
        case ZB_SYNC:
            if (b != kSincronismoPacchetto) {
                lun_pacc_ = b;  // the byte may be the next frame's length
            } else if (lun_pacc_ >= kLunghezzaMinimaPacchetto) {
                crc_zb_ = 0xFFFF;
                Calcola_CRC(crc_zb_, lun_pacc_);
                Calcola_CRC(crc_zb_, b);
                stato_zb_ = ZB_BYTE2;
            } else {
                msg_.lun_rx = 0;
                stato_zb_ = ZB_LUNG;
            }
            break;
        case ZB_BYTE2:
            msg_.inmsg[1] = static_cast<uint8_t>(lun_pacc_ - 2);
            msg_.inmsg[2] = kSincronismoPacchetto;
            msg_.inmsg[3] = b;
            Calcola_CRC(crc_zb_, b);
            stato_zb_ = ZB_CATG;
            break;
        default:
            break;
    }
}

void RicezioneZb::byteClassico(uint8_t b) {
    switch (stato_zb_) {
        case ZB_LUNG:
        case ZB_SYNC:
        case ZB_BYTE2:
            header(b);
            break;
        case ZB_CATG:
            msg_.inmsg[4] = b;
            cont_rx_ = 5;
            Calcola_CRC(crc_zb_, b);
            stato_zb_ = ZB_BYTE4;
            break;
        case ZB_BYTE4:
        case ZB_BYTE5:
        case ZB_BYTE6:
        case ZB_DATI:
            if (stato_zb_ == ZB_DATI && cont_rx_ >= lun_pacc_) {
                if (b == (crc_zb_ >> 8)) {
                    stato_zb_ = ZB_CRCL;
                } else {
                    msg_.lun_rx = 0;
                    stato_zb_ = ZB_LUNG;
                }
                break;
            }
            msg_.inmsg[static_cast<std::size_t>(cont_rx_)] = b;  // cont_rx < L <= 255
            ++cont_rx_;
            Calcola_CRC(crc_zb_, b);
            stato_zb_ = stato_zb_ == ZB_DATI ? ZB_DATI : static_cast<StatoZb>(stato_zb_ + 1);
            break;
        case ZB_CRCL:
            if (b == (crc_zb_ & 0xFF)) {
                msg_.lun_rx = cont_rx_ - 1;
                stopped_ = true;  // one message per read
            } else {
                msg_.lun_rx = 0;
            }
            stato_zb_ = ZB_LUNG;
            break;
    }
}

void RicezioneZb::byteX(uint8_t b) {
    switch (stato_zb_) {
        case ZB_LUNG:
        case ZB_BYTE2:
            header(b);
            break;
        case ZB_SYNC:
            // Between the frames of a burst nothing may be skipped: a lost frame would go unnoticed.
            if (SecondoPacchettoX_ && (b != kSincronismoPacchetto || lun_pacc_ < kLunghezzaMinimaPacchetto)) {
                drop(DropCause::Sequence);
                break;
            }
            header(b);
            break;
        case ZB_CATG:
            if (b == AGE_FINE_PACCHETTO && (LenBuffer_ <= kLetturaSoloFine || PacchettoValido_)) {
                FinePacchettoX_ = true;
                stopped_ = true;  // the end frame's tail and anything after it are not examined
                break;
            }
            if (CodiceRispostaAccettato(b)) {
                PacchettoValido_ = true;
                if (SecondoPacchettoX_) {
                    ContinuaPacchettoX_ = true;
                    ++NumPacc_;
                } else {
                    msg_.inmsg[4] = b;
                }
            } else if (b == AGE_FINE_PACCHETTO) {
                stato_zb_ = ZB_SYNC;  // not an end here: hunt for the next frame
                break;
            } else {
                skipFrame_ = true;  // checked by its CRC, then left out of the reply
            }
            cont_rx_ = 5;
            Calcola_CRC(crc_zb_, b);
            stato_zb_ = ZB_BYTE4;
            break;
        case ZB_BYTE4:
        case ZB_BYTE5:
        case ZB_BYTE6:
        case ZB_DATI:
            if (stato_zb_ == ZB_DATI && cont_rx_ >= lun_pacc_) {
                if (b == (crc_zb_ >> 8))
                    stato_zb_ = ZB_CRCL;
                else
                    drop(DropCause::Crc);
                break;
            }
            if (!skipFrame_) {
                if (!ContinuaPacchettoX_) {
                    msg_.inmsg[static_cast<std::size_t>(cont_rx_)] = b;  // cont_rx < L <= 255
                } else if (stato_zb_ == ZB_DATI) {
                    if (msg_.lun_rx >= MessaggioRx::kCapacita) {
                        drop(DropCause::Oversize);
                        break;
                    }
                    ++msg_.lun_rx;
                    msg_.inmsg[static_cast<std::size_t>(msg_.lun_rx)] = b;
                }
            }
            ++cont_rx_;
            Calcola_CRC(crc_zb_, b);
            stato_zb_ = stato_zb_ == ZB_DATI ? ZB_DATI : static_cast<StatoZb>(stato_zb_ + 1);
            break;
        case ZB_CRCL:
            if (b != (crc_zb_ & 0xFF)) {
                drop(DropCause::Crc);
                break;
            }
            if (skipFrame_) {
                skipFrame_ = false;
            } else {
                SecondoPacchettoX_ = true;
                if (!ContinuaPacchettoX_) msg_.lun_rx = cont_rx_ - 1;
            }
            stato_zb_ = ZB_LUNG;
            break;
    }
}
