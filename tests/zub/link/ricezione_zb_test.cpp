#include "zub/link/ricezione_zb.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include "frame_bytes.h"
#include "zub/link/pacchetto.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A panel frame: code, bytes 4..6, data.
Bytes Frame(uint8_t codice, uint8_t b4, const Bytes& dati, uint8_t b5 = 0, uint8_t b6 = 0) {
    return Componi_Pacchetto(Bytes{codice, b4, b5, b6} + dati);
}
Bytes Fine(uint8_t sessione = 7) { return Frame(AGE_FINE_PACCHETTO, sessione, {}); }

Bytes Messaggio(const RicezioneZb& rx) {
    const auto& m = rx.messaggio();
    return {m.inmsg.begin() + 1, m.inmsg.begin() + 1 + m.lun_rx};
}

}  // namespace

TEST(RicezioneX, OneReplyAndItsEnd) {
    RicezioneZb rx(Protocollo_X);
    const Bytes lettura = Hex("0B 36 00 67 07 00 00 00 00 00 E0 1B") + Hex("08 36 00 54 07 00 00 4A 0F");
    ASSERT_EQ(rx.read(lettura), ReadResult::BurstComplete);
    // inmsg(1..3) come from the end frame, inmsg(4..7) from the reply, no CRC
    EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 67 07 00 00 00 00 00");
    EXPECT_EQ(rx.messaggio().lun_rx, 10);
    EXPECT_TRUE(rx.FinePacchettoX());
    EXPECT_TRUE(rx.SecondoPacchettoX());
    EXPECT_FALSE(rx.ContinuaPacchettoX());
    EXPECT_TRUE(rx.PacchettoValido());

    rx.clearMessage();
    EXPECT_EQ(rx.messaggio().lun_rx, 0);
    EXPECT_FALSE(rx.FinePacchettoX() || rx.SecondoPacchettoX() || rx.ContinuaPacchettoX());
}

TEST(RicezioneX, ZoneReplyFromTheWire) {
    RicezioneZb rx;
    const QByteArray lettura = QByteArray::fromHex(
        "1136002E070000000101000204000381C805"
        "0836005407000000"
        "4A0F");
    ASSERT_EQ(rx.read(lettura), ReadResult::BurstComplete);
    EXPECT_EQ(rx.messaggio().lun_rx, 0x11 - 1);
    EXPECT_EQ(rx.messaggio()(4), AGE_ZONE);
    EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 2E 07 00 00 00 01 01 00 02 04 00 03 81");
}

TEST(RicezioneX, FramesOfOneBurstAreJoined) {
    // the further frames' code and bytes 4..6 are not stored, their data follow
    RicezioneZb rx;
    const Bytes lettura = Frame(AGE_MEM, 7, Hex("01 02 03"), 0x11, 0x12) +
                          Frame(AGE_MEM, 9, Hex("04 05"), 0x21) + Frame(AGE_MEM, 9, Hex("06"), 0, 0x33) +
                          Componi_Pacchetto(Hex("54 07 00 00 AA BB"));
    ASSERT_EQ(rx.read(lettura), ReadResult::BurstComplete);
    // an end frame of L 10: inmsg(1) = 8, the byte a memory dump starts with
    EXPECT_EQ(HexText(Messaggio(rx)), "08 36 00 89 07 11 12 01 02 03 04 05 06");
    EXPECT_EQ(rx.messaggio().lun_rx, 7 + 6);
    EXPECT_TRUE(rx.ContinuaPacchettoX());
    EXPECT_EQ(rx.NumPacc(), 3);
}

TEST(RicezioneX, EndFrameAlone) {
    const struct {
        const char* lettura;
        ReadResult esito;
    } casi[] = {
        {"08 36 00 54 00 00 00 3A E8", ReadResult::BurstComplete},
        {"08 36 00 54 00 00 00 00 00", ReadResult::BurstComplete},  // its CRC is not looked at
        {"FF 08 36 00 54 00 00 00 3A", ReadResult::BurstComplete},  // 9 bytes: nothing but an end frame
        {"13 08 36 00 54 00 00 00 3A E8", ReadResult::BurstComplete},
        // longer than 10 bytes with no reply in it: not an end
        {"13 13 08 36 00 54 00 00 00 3A E8", ReadResult::Nothing},
        {"08 36 00 54 00 00 00 3A E8 08 36 00 54 00 00 00 3A E8", ReadResult::Nothing},
    };
    for (const auto& c : casi) {
        RicezioneZb rx;
        EXPECT_EQ(rx.read(Hex(c.lettura)), c.esito) << c.lettura;
        EXPECT_EQ(rx.messaggio().lun_rx, 0) << c.lettura;
    }
}

TEST(RicezioneX, EndCodeBeforeAnyReplyIsSkipped) {
    RicezioneZb rx;
    const Bytes zone = Frame(AGE_ZONE, 7, Hex("00 05 01"));
    ASSERT_EQ(rx.read(Fine(0) + zone + Fine()), ReadResult::BurstComplete);
    EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 2E 07 00 00 00 05 01");
}

TEST(RicezioneX, GarbageBeforeTheFirstFrame) {
    const Bytes risposta = Frame(AGE_SETT, 7, Hex("00 01 04")) + Fine();
    for (const char* rumore : {"FF 00 13", "05 36", "07 36", "36", "00", "08 08 08", "54 54 00 AB"}) {
        RicezioneZb rx;
        ASSERT_EQ(rx.read(Hex(rumore) + risposta), ReadResult::BurstComplete) << rumore;
        EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 2D 07 00 00 00 01 04") << rumore;
    }
}

TEST(RicezioneX, ShortestFrames) {
    RicezioneZb rx;
    // L 8 + 0x36 is a frame without data
    ASSERT_EQ(rx.read(Frame(AGE_SYSVERSION, 7, {}) + Fine()), ReadResult::BurstComplete);
    EXPECT_EQ(rx.messaggio().lun_rx, 7);
    // L 7 + 0x36 is dropped and hunting goes on
    ASSERT_EQ(rx.read(Hex("07 36 00 8B 07 00 00") + Frame(AGE_SYSVERSION, 7, Hex("01 00")) + Fine()),
              ReadResult::BurstComplete);
    EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 8B 07 00 00 01 00");
}

TEST(RicezioneX, FedInPieces) {
    const Bytes lettura =
        Hex("13") + Frame(AGE_OC, 7, Hex("00 01 01 00 02 00")) + Frame(AGE_OC, 7, Hex("00 03 01")) + Fine();
    RicezioneZb intero;
    ASSERT_EQ(intero.read(lettura), ReadResult::BurstComplete);
    for (std::size_t pezzo : {1u, 2u, 3u, 5u, 11u}) {
        RicezioneZb rx;
        rx.beginRead(static_cast<int>(lettura.size()));
        for (std::size_t i = 0; i < lettura.size(); i += pezzo)
            rx.feed(std::span(lettura).subspan(i, std::min(pezzo, lettura.size() - i)));
        ASSERT_EQ(rx.endRead(), ReadResult::BurstComplete) << pezzo;
        EXPECT_EQ(Messaggio(rx), Messaggio(intero)) << pezzo;
    }
}

TEST(RicezioneX, NothingContinuesIntoTheNextRead) {
    RicezioneZb rx;
    const Bytes prima = Frame(AGE_ZONE, 7, Hex("00 01 01"));
    const Bytes seconda = Frame(AGE_ZONE, 7, Hex("00 02 01"));
    // a read that ends inside a reply, or after a reply without its end, is dropped
    const Bytes tagliata(prima.begin(), prima.begin() + 6);
    EXPECT_EQ(rx.read(tagliata), ReadResult::BurstIncomplete);
    EXPECT_EQ(rx.read(prima), ReadResult::BurstIncomplete);
    EXPECT_EQ(rx.messaggio().lun_rx, 0);
    EXPECT_FALSE(rx.SecondoPacchettoX() || rx.ContinuaPacchettoX());
    // the rest of a cut frame in the next read is not joined to it
    EXPECT_EQ(rx.read(Bytes(prima.begin() + 6, prima.end()) + Fine()), ReadResult::Nothing);
    // the next reply is a burst of its own, with its own header
    ASSERT_EQ(rx.read(seconda + Fine()), ReadResult::BurstComplete);
    EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 2E 07 00 00 00 02 01");
}

TEST(RicezioneX, BrokenBurstIsDroppedWhole) {
    const Bytes f1 = Frame(AGE_ZONE, 7, Hex("00 01 01 00 02 00"));
    const Bytes f2 = Frame(AGE_ZONE, 7, Hex("00 03 01"));
    const Bytes f3 = Frame(AGE_ZONE, 7, Hex("00 04 80"));
    auto guasta = [](Bytes f, std::size_t i) {
        f[i] ^= 0x01;
        return f;
    };
    const Bytes sconosciuto = Frame(0x70, 7, Hex("99"));
    const struct {
        const char* caso;
        Bytes lettura;
        DropCause causa;
    } casi[] = {
        {"CRC high of the first frame", guasta(f1, f1.size() - 2) + f2 + Fine(), DropCause::Crc},
        {"CRC low of the first frame", guasta(f1, f1.size() - 1) + f2 + Fine(), DropCause::Crc},
        {"data of the first frame", guasta(f1, 8) + f2 + Fine(), DropCause::Crc},
        {"byte 4 of a further frame", f1 + guasta(f2, 4) + f3 + Fine(), DropCause::Crc},
        {"CRC low of the last frame", f1 + f2 + guasta(f3, f3.size() - 1) + Fine(), DropCause::Crc},
        {"a frame of unknown code before the reply", guasta(sconosciuto, 7) + f1 + Fine(), DropCause::Crc},
        {"bytes between two frames", f1 + Hex("00") + f2 + Fine(), DropCause::Sequence},
        {"sync of a further frame", f1 + guasta(f2, 1) + f3 + Fine(), DropCause::Sequence},
        {"length 7 of a further frame", f1 + Hex("07 36 00 2E 07 00 00") + f3 + Fine(), DropCause::Sequence},
        {"length of a further frame", f1 + guasta(f2, 0) + f3 + Fine(), DropCause::Crc},
    };
    for (const auto& c : casi) {
        RicezioneZb rx;
        rx.beginRead(static_cast<int>(c.lettura.size()));
        const int esaminati = rx.feed(c.lettura);
        EXPECT_TRUE(rx.readStopped()) << c.caso;
        EXPECT_LT(esaminati, static_cast<int>(c.lettura.size())) << c.caso << ": the rest is not examined";
        EXPECT_EQ(rx.endRead(), ReadResult::BurstDropped) << c.caso;
        EXPECT_EQ(rx.dropCause(), c.causa) << c.caso;
        EXPECT_EQ(rx.messaggio().lun_rx, 0) << c.caso;
        EXPECT_FALSE(rx.FinePacchettoX() || rx.SecondoPacchettoX() || rx.ContinuaPacchettoX()) << c.caso;
        // the next read is not affected
        ASSERT_EQ(rx.read(f3 + Fine()), ReadResult::BurstComplete) << c.caso;
        EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 2E 07 00 00 00 04 80") << c.caso;
    }
}

TEST(RicezioneX, FrameOfUnknownCodeIsLeftOut) {
    RicezioneZb rx;
    const Bytes lettura = Frame(AGE_ZONE, 7, Hex("00 01 01")) + Frame(0x70, 7, Hex("AA BB CC")) +
                          Frame(AGE_ZONE, 7, Hex("00 02 04")) + Fine();
    ASSERT_EQ(rx.read(lettura), ReadResult::BurstComplete);
    EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 2E 07 00 00 00 01 01 00 02 04");
    // before the first reply, too
    ASSERT_EQ(rx.read(Frame(0x70, 7, Hex("AA")) + Frame(AGE_ZONE, 7, Hex("00 03 01")) + Fine()),
              ReadResult::BurstComplete);
    EXPECT_EQ(HexText(Messaggio(rx)), "06 36 00 2E 07 00 00 00 03 01");
}

TEST(RicezioneX, OnlyOneBurstPerRead) {
    RicezioneZb rx;
    const Bytes prima = Frame(AGE_ZONE, 7, Hex("00 01 01")) + Fine();
    const Bytes lettura = prima + Frame(AGE_SETT, 7, Hex("00 01 00")) + Fine();
    rx.beginRead(static_cast<int>(lettura.size()));
    EXPECT_EQ(rx.feed(lettura), static_cast<int>(prima.size()) - 5);  // stops at the end code
    EXPECT_EQ(rx.feed(lettura), 0);
    ASSERT_EQ(rx.endRead(), ReadResult::BurstComplete);
    EXPECT_EQ(rx.messaggio()(4), AGE_ZONE);
}

TEST(RicezioneX, BurstUpToTheBufferSize) {
    // 80 frames of 247 data bytes and one of 233 fill inmsg to its last byte
    Bytes lettura;
    for (int i = 0; i < 80; ++i) lettura = lettura + Frame(AGE_MEM, 7, Bytes(247, static_cast<uint8_t>(i)));
    lettura = lettura + Frame(AGE_MEM, 7, Bytes(232, 0xEE) + Hex("5A"));
    RicezioneZb rx;
    ASSERT_EQ(rx.read(lettura + Fine()), ReadResult::BurstComplete);
    EXPECT_EQ(rx.messaggio().lun_rx, MessaggioRx::kCapacita);
    EXPECT_EQ(rx.messaggio()(MessaggioRx::kCapacita), 0x5A);
    EXPECT_EQ(rx.messaggio()(8 + 247), 1);
    // one byte more does not fit: the burst is dropped, nothing is written past the end
    ASSERT_EQ(rx.read(lettura + Frame(AGE_MEM, 7, Hex("01")) + Fine()), ReadResult::BurstDropped);
    EXPECT_EQ(rx.dropCause(), DropCause::Oversize);
    EXPECT_EQ(rx.messaggio().lun_rx, 0);
}

TEST(RicezioneX, ResetAndFamilyChangeClearTheBurst) {
    RicezioneZb rx;
    const Bytes risposta = Frame(AGE_ZONE, 7, Hex("00 01 01")) + Fine();
    rx.beginRead(100);
    rx.feed(Frame(AGE_ZONE, 7, Hex("00 01 01")));
    EXPECT_TRUE(rx.SecondoPacchettoX());
    rx.reset();
    EXPECT_EQ(rx.stato_zb(), ZB_LUNG);
    EXPECT_FALSE(rx.SecondoPacchettoX());
    EXPECT_EQ(rx.messaggio().lun_rx, 0);
    rx.setTipoLink(Protocollo_Classico);
    EXPECT_EQ(rx.read(risposta), ReadResult::Message);  // the classic family knows no bursts
    EXPECT_EQ(rx.messaggio()(4), AGE_ZONE);
}

TEST(RicezioneClassico, OneMessagePerRead) {
    const Bytes login = Hex("09 36 00 01 00 14 00 00 DD 32");
    const Bytes idle = Hex("08 36 00 07 00 00 00 61 04");
    const struct {
        const char* caso;
        Bytes lettura;
        const char* messaggio;  // "" = none
    } casi[] = {
        {"login accepted", login, "07 36 00 01 00 14 00 00"},
        {"idle", idle, "06 36 00 07 00 00 00"},
        {"two messages: the first only", idle + login, "06 36 00 07 00 00 00"},
        {"garbage first", Hex("05 36 FF 00") + login, "07 36 00 01 00 14 00 00"},
        {"bad CRC, then a good message", Hex("08 36 00 07 00 00 00 61 05") + login,
         "07 36 00 01 00 14 00 00"},
        {"bad CRC high", Hex("08 36 00 07 00 00 00 62 04"), ""},
        {"cut short", Bytes(login.begin(), login.end() - 1), ""},
        {"class 0x54 is a class like any other", Hex("08 36 00 54 00 00 00 3A E8"), "06 36 00 54 00 00 00"},
        {"nothing", {}, ""},
    };
    for (const auto& c : casi) {
        RicezioneZb rx(Protocollo_Classico);
        const ReadResult esito = rx.read(c.lettura);
        EXPECT_EQ(esito, *c.messaggio ? ReadResult::Message : ReadResult::Nothing) << c.caso;
        EXPECT_EQ(HexText(Messaggio(rx)), c.messaggio) << c.caso;
    }
}

TEST(RicezioneClassico, ZoneBitmap) {
    RicezioneZb rx(Protocollo_Classico);
    ASSERT_EQ(rx.read(Hex("13 36 00 01 00 01 04 05 00 00 00 00 00 00 00 00 00 00 CC CA")),
              ReadResult::Message);
    EXPECT_EQ(rx.messaggio().lun_rx, 0x13 - 1);
    EXPECT_EQ(rx.messaggio()(6), SEL_STATO_ZONE_DIG);
    EXPECT_EQ(rx.messaggio()(7), COD_BITMAP);
    EXPECT_EQ(rx.messaggio()(8), 0x05);
    rx.clearMessage();
    EXPECT_EQ(rx.messaggio().lun_rx, 0);
}
