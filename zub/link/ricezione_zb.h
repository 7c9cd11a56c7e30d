#pragma once
#include <QByteArray>
#include <cstdint>
#include <limits>
#include <span>

#include "zub/link/codici_protocollo.h"
#include "zub/link/messaggio_rx.h"

// States of the frame machine stato_zb (8 is not used).
enum StatoZb : uint8_t {
    ZB_LUNG = 0,  // length byte L
    ZB_SYNC = 1,  // 0x36
    ZB_BYTE2 = 2,
    ZB_CATG = 3,  // code or class
    ZB_BYTE4 = 4,
    ZB_BYTE5 = 5,
    ZB_BYTE6 = 6,
    ZB_DATI = 7,  // data, then CRC high
    ZB_CRCL = 9,  // CRC low
};

// What one read left for the receive handler.
enum class ReadResult {
    Nothing,          // no usable frame
    Message,          // classic: one checked message; hand it to host_gest, then clearMessage()
    BurstComplete,    // protocol X: end code reached; hand it to Host_gest_x, then clearMessage()
    BurstIncomplete,  // protocol X: a reply began but the read ended before its end code; dropped
    BurstDropped,     // protocol X: a bad CRC, a break between frames or more than inmsg holds; dropped
};

// Why a protocol X read was dropped (for the trace).
enum class DropCause { None, Crc, Sequence, Oversize };

// The receive machine of the panel link, without transport or time: a receive
// handler starts a read, feeds it the bytes of that read and takes the result.
// A frame or a burst never continues from one read into the next.
class RicezioneZb {
public:
    explicit RicezioneZb(int tipoLink = Protocollo_X);

    // The customer's family; clears everything.
    void setTipoLink(int tipoLink);
    int tipoLink() const { return tipoLink_; }

    // A receive event starts: back to ZB_LUNG, no message, no burst. LenBuffer is
    // the size of the whole read: a read of 10 bytes or less is taken to hold an
    // end frame only, so its end code completes the burst.
    void beginRead(int LenBuffer);
    // Bytes of the current read, in order, possibly in several pieces. Returns how
    // many were examined; once the read has stopped the rest is left alone.
    int feed(std::span<const uint8_t> bytes);
    int feed(const QByteArray& bytes);
    // The read is over. A protocol X burst that did not reach its end code is dropped here.
    ReadResult endRead();
    // beginRead, feed and endRead over one whole read.
    ReadResult read(std::span<const uint8_t> bytes);
    ReadResult read(const QByteArray& bytes);

    // inmsg/lun_rx: valid after Message or BurstComplete until clearMessage().
    const MessaggioRx& messaggio() const { return msg_; }
    MessaggioRx& messaggio() { return msg_; }
    // After the hand-off: lun_rx 0 and the burst flags cleared.
    void clearMessage();
    // The restarts of going on and off line, the logout and the dispatchers:
    // stato_zb back to ZB_LUNG, lun_rx 0, burst flags cleared.
    void reset();

    StatoZb stato_zb() const { return stato_zb_; }
    bool FinePacchettoX() const { return FinePacchettoX_; }
    bool SecondoPacchettoX() const { return SecondoPacchettoX_; }
    bool ContinuaPacchettoX() const { return ContinuaPacchettoX_; }
    bool PacchettoValido() const { return PacchettoValido_; }
    bool readStopped() const { return stopped_; }
    int NumPacc() const { return NumPacc_; }
    DropCause dropCause() const { return dropCause_; }

private:
    void byteClassico(uint8_t b);
    void byteX(uint8_t b);
    void header(uint8_t b);
    void drop(DropCause cause);
    void clearBurst();

    int tipoLink_;
    MessaggioRx msg_;
    StatoZb stato_zb_ = ZB_LUNG;
    uint8_t lun_pacc_ = 0;
    int cont_rx_ = 0;
    uint16_t crc_zb_ = 0xFFFF;
    bool FinePacchettoX_ = false;
    bool SecondoPacchettoX_ = false;
    bool ContinuaPacchettoX_ = false;
    bool PacchettoValido_ = false;
    bool skipFrame_ = false;  // a frame with a code we do not take: checked, not stored
    bool stopped_ = false;
    int LenBuffer_ = std::numeric_limits<int>::max();  // until a read says its size
    int NumPacc_ = 0;
    DropCause dropCause_ = DropCause::None;
};
