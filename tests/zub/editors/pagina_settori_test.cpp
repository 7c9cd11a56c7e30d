#include "zub/editors/pagina_settori.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include "zub/frame/cliente_codec.h"
#include "zub/frame/sito_cliente.h"

namespace {

// A site whose sector fields all hold something, so a store that touched
// one it should not would show.
SitoCliente SitoSettori(uint8_t tipoLink) {
    SitoCliente s;
    s.MappaCliente.TipoLink = tipoLink;
    s.MappaCliente.SettoriAbilitati = {0xE1, 0x55, 0xAA, 0x0F, 0xF0, 0x33, 0xCC, 0x81};
    s.MappaCliente.SettoriAssociati = 0x1E;
    for (int i = 0; i <= kMaxSettori; ++i) {
        s.MappaCliente.NomiSettori[i] = QStringLiteral("Settore %1").arg(i);
        s.MappaCliente.AudioSettori[i] = static_cast<uint8_t>(i % 2);
    }
    for (int z = 1; z <= kMaxZone; ++z) s.ElencoZone[z].Settore = static_cast<uint8_t>(z % 7);
    return s;
}

StatoCliente StatoConElenco() {
    StatoCliente st;
    st.NumSettoriAbilitati = 9;
    for (int i = 1; i <= kMaxSettori; ++i) st.ElencoSettoriAbilitati[i] = static_cast<uint8_t>(65 - i);
    return st;
}

TEST(Carica_Settori, FillsEveryRowAndCountsTheConfiguredSectorsOfTheLayout) {
    for (uint8_t tipo : {uint8_t(1), uint8_t(0), uint8_t(7)}) {
        SCOPED_TRACE(tipo);
        SitoCliente s = SitoSettori(tipo);
        s.MappaCliente.AudioSettori[5] = 2;
        s.ElencoZone[88].Settore = 255;
        StatoCliente st = StatoConElenco();
        PaginaSettoriPunti p;
        p.SSChkSettore.fill(true);
        Carica_Settori(s, st, p);
        if (tipo == 1) {
            // 0xE1 0x55: sectors 1, 6, 7, 8, 9, 11, 13, 15 ...
            EXPECT_TRUE(p.SSChkSettore[1] && p.SSChkSettore[6] && p.SSChkSettore[9] && p.SSChkSettore[64]);
            EXPECT_FALSE(p.SSChkSettore[2] || p.SSChkSettore[10] || p.SSChkSettore[63]);
            EXPECT_EQ(st.NumSettoriAbilitati, 30);
        } else {
            // Classic: bits 1 to 4 of 0xE1 are clear; bits 0 and 5 to 7 do not count.
            for (int k = 1; k <= kMaxSettori; ++k) EXPECT_FALSE(p.SSChkSettore[k]) << k;
            EXPECT_EQ(st.NumSettoriAbilitati, 0);
        }
        EXPECT_FALSE(p.SSChkSettore[0]) << "row 0 is tied to nothing";
        EXPECT_TRUE(p.chkAbilAudioSett[1]);
        EXPECT_FALSE(p.chkAbilAudioSett[2]);
        EXPECT_FALSE(p.chkAbilAudioSett[5]) << "a flag of 2 shows as off";
        EXPECT_EQ(p.StringaSet, s.MappaCliente.NomiSettori);
        EXPECT_EQ(p.NumPart[0], "1");
        EXPECT_EQ(p.NumPart[6], "0");
        EXPECT_EQ(p.NumPart[87], "255");
        EXPECT_EQ(st.ElencoSettoriAbilitati, StatoConElenco().ElencoSettoriAbilitati)
            << "a load keeps the list";
    }
}

TEST(Carica_Settori, ClassicCountsBitsOneToFourOfByteZero) {
    SitoCliente s = SitoSettori(0);
    s.MappaCliente.SettoriAbilitati[0] = 0b0001'0110;  // sectors 1, 2, 4
    StatoCliente st;
    PaginaSettoriPunti p;
    Carica_Settori(s, st, p);
    EXPECT_TRUE(p.SSChkSettore[1] && p.SSChkSettore[2] && p.SSChkSettore[4]);
    EXPECT_FALSE(p.SSChkSettore[3]);
    EXPECT_EQ(st.NumSettoriAbilitati, 3);
}

TEST(Salva_Settori, ProtocolXRewritesAllSixtyFourBitsAndRebuildsTheList) {
    SitoCliente s = SitoSettori(1);
    StatoCliente st = StatoConElenco();
    PaginaSettoriPunti p;
    Carica_Settori(s, st, p);
    p.SSChkSettore.fill(false);
    p.SSChkSettore[3] = p.SSChkSettore[9] = p.SSChkSettore[64] = true;
    Salva_Settori(p, s, st);
    const std::array<uint8_t, 8> atteso{0x04, 0x01, 0, 0, 0, 0, 0, 0x80};
    EXPECT_EQ(s.MappaCliente.SettoriAbilitati, atteso);
    EXPECT_EQ(st.NumSettoriAbilitati, 3);
    EXPECT_EQ(st.ElencoSettoriAbilitati[1], 3);
    EXPECT_EQ(st.ElencoSettoriAbilitati[2], 9);
    EXPECT_EQ(st.ElencoSettoriAbilitati[3], 64);
    EXPECT_EQ(st.ElencoSettoriAbilitati[4], 0);
    EXPECT_EQ(s.MappaCliente.SettoriAssociati, 0x1E) << "only the classic store clears it";
}

TEST(Salva_Settori, ProtocolXStoresEveryNameAndAudioFlag) {
    SitoCliente s = SitoSettori(1);
    StatoCliente st;
    PaginaSettoriPunti p;
    Carica_Settori(s, st, p);
    for (int k = 0; k <= kMaxSettori; ++k) {
        p.StringaSet[k] = QStringLiteral("nuovo %1").arg(k);
        p.chkAbilAudioSett[k] = k % 3 == 0;
    }
    Salva_Settori(p, s, st);
    for (int k = 0; k <= kMaxSettori; ++k) EXPECT_EQ(s.MappaCliente.NomiSettori[k], p.StringaSet[k]);
    EXPECT_EQ(s.MappaCliente.AudioSettori[0], 0) << "entry 0 is not edited";
    for (int k = 1; k <= kMaxSettori; ++k) EXPECT_EQ(s.MappaCliente.AudioSettori[k], k % 3 == 0 ? 1 : 0) << k;
}

TEST(Salva_Settori, ClassicTouchesBitsOneToFourAndSectorsOneToFourOnly) {
    SitoCliente s = SitoSettori(0);
    const Dati_Cliente prima = s.MappaCliente;
    StatoCliente st = StatoConElenco();
    PaginaSettoriPunti p;
    Carica_Settori(s, st, p);
    // Rows 5 to 64 are hidden: whatever they hold is not stored.
    p.SSChkSettore.fill(true);
    p.SSChkSettore[3] = false;
    for (int k = 0; k <= kMaxSettori; ++k) {
        p.StringaSet[k] = QStringLiteral("nuovo %1").arg(k);
        p.chkAbilAudioSett[k] = true;
    }
    Salva_Settori(p, s, st);
    const Dati_Cliente& c = s.MappaCliente;
    EXPECT_EQ(c.SettoriAbilitati[0], 0xE1 | 0b0001'0110) << "bits 0 and 5 to 7 keep their values";
    for (int b = 1; b < 8; ++b) EXPECT_EQ(c.SettoriAbilitati[b], prima.SettoriAbilitati[b]);
    EXPECT_EQ(c.SettoriAssociati, 0);
    EXPECT_EQ(st.NumSettoriAbilitati, 3);
    EXPECT_EQ(st.ElencoSettoriAbilitati, StatoConElenco().ElencoSettoriAbilitati)
        << "the classic list is untouched";
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(c.NomiSettori[k], p.StringaSet[k]);
    for (int k = 5; k <= kMaxSettori; ++k) EXPECT_EQ(c.NomiSettori[k], prima.NomiSettori[k]) << k;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(c.AudioSettori[k], 1);
    for (int k = 5; k <= kMaxSettori; ++k) EXPECT_EQ(c.AudioSettori[k], prima.AudioSettori[k]) << k;
}

TEST(Salva_Settori, AnAudioFlagOfTwoLoadsOffAndIsStoredAsZero) {
    for (uint8_t tipo : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(tipo);
        SitoCliente s = SitoSettori(tipo);
        s.MappaCliente.AudioSettori[3] = 2;
        StatoCliente st;
        PaginaSettoriPunti p;
        Carica_Settori(s, st, p);
        Salva_Settori(p, s, st);
        EXPECT_EQ(s.MappaCliente.AudioSettori[3], 0);
    }
}

TEST(Salva_Settori, AZoneSectorIsStoredOnlyFromANumberOfZeroTo255) {
    struct Caso {
        const char* testo;
        int atteso;  // -1: the sector keeps its value
    };
    const Caso casi[] = {
        {"300", -1}, {"-1", -1},   {"abc", -1},  {"", -1},     {"7", 7},
        {"2.5", 2},  {"3.5", 4},   {" 12 ", 12}, {"255", 255}, {"256", -1},
        {"0", 0},    {"7abc", -1}, {"1e3", -1},  {"-0.4", 0},  {"99999999999999999999", -1},
    };
    for (uint8_t tipo : {uint8_t(1), uint8_t(0)}) {
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.testo) + " link " + std::to_string(tipo));
            SitoCliente s = SitoSettori(tipo);
            s.ElencoZone[40].Settore = 33;
            StatoCliente st;
            PaginaSettoriPunti p;
            Carica_Settori(s, st, p);
            p.NumPart[39] = QString::fromLatin1(c.testo);
            Salva_Settori(p, s, st);
            EXPECT_EQ(s.ElencoZone[40].Settore, c.atteso < 0 ? 33 : c.atteso);
        }
    }
}

TEST(Salva_Settori, OnlyZonesOneTo88AreTouched) {
    for (uint8_t tipo : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(tipo);
        SitoCliente s = SitoSettori(tipo);
        const SitoCliente prima = s;
        StatoCliente st;
        PaginaSettoriPunti p;
        Carica_Settori(s, st, p);
        p.NumPart.fill(QStringLiteral("64"));
        Salva_Settori(p, s, st);
        for (int z = 1; z <= kZoneSettore; ++z) EXPECT_EQ(s.ElencoZone[z].Settore, 64) << z;
        for (int z = kZoneSettore + 1; z <= kMaxZone; ++z)
            EXPECT_EQ(s.ElencoZone[z], prima.ElencoZone[z]) << z;
    }
}

TEST(Salva_Settori, ALoadAndAStoreLeaveTheCustomerFileAsItWas) {
    // Classic clears the associated sectors by rule; with them clear already
    // nothing else may change, in either layout.
    for (uint8_t tipo : {uint8_t(1), uint8_t(0)}) {
        SCOPED_TRACE(tipo);
        SitoCliente s = SitoSettori(tipo);
        s.MappaCliente.SettoriAssociati = 0;
        const QByteArray prima = ScriviSitoCliente(s);
        StatoCliente st;
        PaginaSettoriPunti p;
        Carica_Settori(s, st, p);
        Salva_Settori(p, s, st);
        EXPECT_EQ(ScriviSitoCliente(s), prima);
    }
}

TEST(Salva_Settori, ANameLongerThanItsLengthFieldIsCutWhenTheFileIsWritten) {
    SitoCliente s = SitoSettori(1);
    StatoCliente st;
    PaginaSettoriPunti p;
    Carica_Settori(s, st, p);
    p.StringaSet[7] = QString(70000, u'x');
    Salva_Settori(p, s, st);
    QByteArray file = ScriviSitoCliente(s);
    QBuffer buffer(&file);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    SitoCliente riletto;
    EXPECT_TRUE(LeggiSitoCliente(buffer, riletto));
    EXPECT_EQ(riletto.MappaCliente.NomiSettori[7], QString(0xFFFF, u'x'));
    EXPECT_EQ(riletto.MappaCliente.NomiSettori[8], s.MappaCliente.NomiSettori[8]);
}

}  // namespace
