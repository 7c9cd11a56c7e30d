#include "zub/link/richieste.h"

#include <gtest/gtest.h>

#include <array>

#include "frame_bytes.h"
#include "zub/link/pacchetto.h"

namespace {

struct Banco {
    StatoTabelle tabelle;
    CasellaRichieste casella;
    ContestoRichiesta contesto;
    uint8_t NumeroSessione = 7;

    Banco(int tipoLink) {
        contesto.TipoLink = tipoLink;
        contesto.CodiceConnessione = QStringLiteral("123456");
        contesto.SettoriAssociati = 0x02;
        contesto.tabelle = &tabelle;
    }
    std::vector<uint8_t> Payload() const {
        return {casella.outmsg.begin() + 1, casella.outmsg.begin() + 1 + casella.lung_tx};
    }
};

constexpr int X = Protocollo_X;
constexpr int C = Protocollo_Classico;

}  // namespace

TEST(Richieste, EveryEncodingOfBothFamilies) {
    struct Riga {
        int tipo;
        uint8_t comando;
        int16_t parametro;
        uint8_t settore;
        uint8_t sessione;
        int statoElemento;  // bypass or output state of the toggled element
        const char* payload;
        const char* frame;  // "" when only the payload is checked
    };
    const Riga righe[] = {
        // protocol X
        {X, TP_CMD_LOGIN, 0, 0, 7, 0, "51 00 00 00 01 02 03 04 05 06 00",
         "0F 36 00 51 00 00 00 01 02 03 04 05 06 00 D7 36"},
        {X, TP_CMD_LOGOUT, 0, 0, 7, 0, "52 07 00 00", "08 36 00 52 07 00 00 E0 A9"},
        {X, TP_CMD_LOGOUT, 0, 0, 0, 0, "52 01 00 00", "08 36 00 52 01 00 00 80 6F"},
        {X, TP_CMD_ESCLS, 299, 0, 7, 0, "44 07 00 00 01 2C 01", "0B 36 00 44 07 00 00 01 2C 01 3A 5D"},
        {X, TP_CMD_ESCLS, 299, 0, 7, 1, "44 07 00 00 01 2C 00", ""},
        {X, TP_CMD_ESCLS, 0, 0, 7, 2, "44 07 00 00 00 01 01", ""},
        {X, TP_CMD_ESCLS, 699, 0, 7, 0, "44 07 00 00 02 BC 01", ""},
        {X, TP_CMD_USCOC, 6, 0, 7, 0, "46 07 00 00 00 07 01", "0B 36 00 46 07 00 00 00 07 01 45 FF"},
        {X, TP_CMD_USCOC, 6, 0, 7, 3, "46 07 00 00 00 07 01", ""},  // only 1 counts as on
        {X, TP_CMD_USCOC, 6, 0, 7, 1, "46 07 00 00 00 07 00", ""},
        {X, TP_CMD_USCOC, 249, 0, 7, 0, "46 07 00 00 00 FA 01", ""},
        {X, TP_CMD_ACCEN, MODO_ON, 1, 7, 0, "45 07 00 00 00 01 00", ""},
        {X, TP_CMD_ACCEN, MODO_HO, 64, 7, 0, "45 07 00 00 00 40 01", ""},
        {X, TP_CMD_ACCEN, MODO_AR, 12, 7, 0, "45 07 00 00 00 0C 02", "0B 36 00 45 07 00 00 00 0C 02 A0 2E"},
        {X, TP_CMD_ACCEN, MODO_PE, 3, 7, 0, "45 07 00 00 00 03 03", ""},
        {X, TP_CMD_ACCEN, MODO_OFF, 3, 7, 0, "45 07 00 00 00 03 04", ""},
        {X, TP_CMD_MEM, 999, 0, 7, 0, "89 07 00 00 03 E7", "0A 36 00 89 07 00 00 03 E7 E1 69"},
        {X, TP_CMD_MEM, 1, 0, 7, 0, "89 07 00 00 00 01", "0A 36 00 89 07 00 00 00 01 E2 8F"},
        {X, TP_CMD_INFO, 0, 0, 0, 0, "61 00 00 00", "08 36 00 61 00 00 00 C0 88"},
        {X, TP_CMD_INFO, 0, 0, 1, 0, "61 01 00 00", "08 36 00 61 01 00 00 D0 A9"},
        {X, TP_CMD_INFO, 0, 0, 7, 0, "61 07 00 00", "08 36 00 61 07 00 00 B0 6F"},
        {X, TP_ASK_STATO_ZONE, 0, 0, 7, 0, "2E 07 00 00", "08 36 00 2E 07 00 00 AD 9D"},
        {X, TP_ASK_STATO_ZONE_ADD, 0, 0, 7, 0, "2F 07 00 00", "08 36 00 2F 07 00 00 9E AC"},
        {X, TP_ASK_STATO_SETT, 0, 0, 7, 0, "2D 07 00 00", "08 36 00 2D 07 00 00 F8 CE"},
        {X, TP_ASK_USCITA_OC, 0, 0, 7, 0, "29 07 00 00", "08 36 00 29 07 00 00 34 0A"},
        {X, TP_ASK_SYSTEM, 0, 0, 7, 0, "80 07 00 00", "08 36 00 80 07 00 00 93 EC"},
        {X, TP_ASK_SYSVERSION, 0, 0, 7, 0, "8B 07 00 00", "08 36 00 8B 07 00 00 4F 16"},
        // classic (decimal in the tables, hexadecimal here)
        {C, TP_CMD_IDLE, 0, 0, 0, 0, "07 00 00 00", "08 36 00 07 00 00 00 61 04"},
        {C, TP_CMD_PROT_VERS, 0, 0, 0, 0, "07 00 01 00 01 01", "0A 36 00 07 00 01 00 01 01 2A 4C"},
        {C, TP_CMD_LOGIN, 0, 0, 0, 0, "02 00 14 00 01 02 03 04 05 06 02",
         "0F 36 00 02 00 14 00 01 02 03 04 05 06 02 00 EA"},
        {C, TP_CMD_LOGOUT, 0, 0, 0, 0, "02 00 14 00 00 00 00 00 00 00 00",
         "0F 36 00 02 00 14 00 00 00 00 00 00 00 00 84 E0"},
        {C, TP_CMD_ESCLS, 0, 0, 0, 0, "02 00 03 08 00", "09 36 00 02 00 03 08 00 EE B4"},
        {C, TP_CMD_ESCLS, 0, 0, 0, 1, "02 00 03 06 00", "09 36 00 02 00 03 06 00 E0 B4"},
        {C, TP_CMD_ESCLS, 87, 0, 0, 0, "02 00 03 08 57", ""},
        {C, TP_CMD_ESCLS, 300, 0, 0, 0, "02 00 03 08 2C", ""},  // one byte: the low byte
        {C, TP_CMD_USCOC, 0, 0, 0, 0, "02 00 06 08 00", "09 36 00 02 00 06 08 00 BE 11"},
        {C, TP_CMD_USCOC, 39, 0, 0, 1, "02 00 06 06 27", ""},
        {C, TP_CMD_ACCEN, 25, 0, 0, 0, "02 00 05 00 02 00", "0A 36 00 02 00 05 00 02 00 59 CC"},
        {C, TP_CMD_ACCEN, 11, 0, 0, 0, "02 00 05 00 01 01", "0A 36 00 02 00 05 00 01 01 5A CD"},
    };
    for (const auto& r : righe) {
        Banco banco(r.tipo);
        banco.NumeroSessione = r.sessione;
        banco.casella.comandoTP = r.comando;
        banco.casella.ParametroComando = r.parametro;
        banco.casella.SettoreComando = r.settore;
        const int elemento = r.tipo == X ? r.parametro + 1 : (r.parametro & 0xFF) + 1;
        if (r.comando == TP_CMD_ESCLS)
            banco.tabelle.stato_esclus_zone[elemento] = static_cast<uint8_t>(r.statoElemento);
        if (r.comando == TP_CMD_USCOC)
            banco.tabelle.stato_oc[elemento] = static_cast<uint8_t>(r.statoElemento);
        const std::string caso = Nome_comandoTP(r.comando).toStdString() + " " + std::to_string(r.parametro) +
                                 (r.tipo == X ? " X" : " classic");

        EXPECT_TRUE(Costruisci_Richiesta(banco.casella, banco.contesto, banco.NumeroSessione)) << caso;
        EXPECT_EQ(HexText(banco.Payload()), r.payload) << caso;
        if (*r.frame) {
            EXPECT_EQ(HexText(Componi_Pacchetto(banco.casella)), r.frame) << caso;
        }
        EXPECT_EQ(banco.casella.comandoTP, r.comando) << "the builder never clears it";
        const uint8_t sessioneAttesa =
            (r.tipo == X && r.comando == TP_CMD_LOGOUT && r.sessione == 0) ? 1 : r.sessione;
        EXPECT_EQ(banco.NumeroSessione, sessioneAttesa) << caso;
    }
}

TEST(Richieste, ClassicArmingTable) {
    // units digit 1, 2, 3, 5 -> mode byte 1, 2, 3, 0; tens digit -> group 1..4
    for (int gruppo = 1; gruppo <= 4; ++gruppo)
        for (const auto& [unita, modo] : {std::pair{1, 1}, {2, 2}, {3, 3}, {5, 0}}) {
            Banco banco(C);
            banco.casella.comandoTP = TP_CMD_ACCEN;
            banco.casella.ParametroComando = static_cast<int16_t>(gruppo * 10 + unita);
            ASSERT_TRUE(Costruisci_Richiesta(banco.casella, banco.contesto, banco.NumeroSessione));
            EXPECT_EQ(banco.Payload(), (std::vector<uint8_t>{2, 0, 5, 0, static_cast<uint8_t>(gruppo),
                                                             static_cast<uint8_t>(modo)}))
                << banco.casella.ParametroComando;
        }
}

TEST(Richieste, BuildsNothing) {
    struct Caso {
        const char* perche;
        int tipo;
        uint8_t comando;
        int16_t parametro;
        int lung_txDopo;  // -1: outmsg and lung_tx keep their values
    };
    const Caso casi[] = {
        {"no request", X, TP_CMD_NOACTION, 0, -1},
        {"no request", C, TP_CMD_NOACTION, 0, -1},
        {"protocol X code on a classic link", C, TP_ASK_STATO_ZONE, 0, -1},
        {"protocol X code on a classic link", C, TP_CMD_MEM, 5, -1},
        {"protocol X code on a classic link", C, TP_CMD_INFO, 0, -1},
        {"classic code on a protocol X link", X, TP_CMD_IDLE, 0, -1},
        {"classic code on a protocol X link", X, TP_CMD_PROT_VERS, 0, -1},
        {"unknown code", X, 7, 0, -1},
        {"unknown code", C, 200, 0, -1},
        {"arming mode 5", X, TP_CMD_ACCEN, 5, -1},
        {"arming mode -1", X, TP_CMD_ACCEN, -1, -1},
        {"classic arming 14", C, TP_CMD_ACCEN, 14, 0},
        {"classic arming 51: no group 5", C, TP_CMD_ACCEN, 51, 0},
        {"classic arming 4: no group 0", C, TP_CMD_ACCEN, 4, 0},
        {"classic arming -11", C, TP_CMD_ACCEN, -11, 0},
        {"zone 0", X, TP_CMD_ESCLS, -1, -1},
        {"zone 701", X, TP_CMD_ESCLS, 700, -1},
        {"output 251", X, TP_CMD_USCOC, 250, -1},
        {"output 0", X, TP_CMD_USCOC, -1, -1},
        {"classic output 251", C, TP_CMD_USCOC, 250, -1},
    };
    for (const auto& c : casi) {
        Banco banco(c.tipo);
        banco.casella.outmsg[1] = 0xAA;
        banco.casella.lung_tx = 1;
        banco.casella.comandoTP = c.comando;
        banco.casella.ParametroComando = c.parametro;
        EXPECT_FALSE(Costruisci_Richiesta(banco.casella, banco.contesto, banco.NumeroSessione)) << c.perche;
        EXPECT_EQ(banco.casella.lung_tx, c.lung_txDopo < 0 ? 1 : c.lung_txDopo) << c.perche;
        EXPECT_EQ(banco.casella.outmsg[1], 0xAA) << c.perche;
        EXPECT_EQ(banco.casella.comandoTP, c.comando) << c.perche;
        EXPECT_EQ(banco.NumeroSessione, 7) << c.perche;
    }
    Banco altro(2);  // neither family
    altro.casella.comandoTP = TP_CMD_LOGIN;
    EXPECT_FALSE(Costruisci_Richiesta(altro.casella, altro.contesto, altro.NumeroSessione));
    EXPECT_EQ(altro.casella.lung_tx, 0);
}

TEST(Richieste, LoginCarriesDigitValues) {
    const struct {
        const char* codice;
        const char* cifre;
    } casi[] = {
        {"123456", "01 02 03 04 05 06"}, {"90817", "09 00 08 01 07 00"},  // a missing sixth character gives 0
        {"1x3 56", "01 00 03 00 05 06"},                                  // a non-digit gives 0
        {"", "00 00 00 00 00 00"},       {"1234567", "01 02 03 04 05 06"},
    };
    for (const auto& c : casi)
        for (int tipo : {X, C}) {
            Banco banco(tipo);
            banco.contesto.CodiceConnessione = QString::fromUtf8(c.codice);
            banco.casella.comandoTP = TP_CMD_LOGIN;
            ASSERT_TRUE(Costruisci_Richiesta(banco.casella, banco.contesto, banco.NumeroSessione));
            const auto p = banco.Payload();
            EXPECT_EQ(HexText({p.begin() + 4, p.begin() + 10}), c.cifre) << c.codice;
        }
}

TEST(Richieste, CodeNamesForTheTrace) {
    EXPECT_EQ(Nome_comandoTP(TP_ASK_STATO_ZONE), QStringLiteral("TP_ASK_STATO_ZONE"));
    EXPECT_EQ(Nome_comandoTP(TP_CMD_NOACTION), QStringLiteral("TP_CMD_NOACTION"));
    EXPECT_EQ(Nome_comandoTP(TP_ASK_SYSVERSION), QStringLiteral("TP_ASK_SYSVERSION"));
    EXPECT_EQ(Nome_comandoTP(77), QStringLiteral("77"));
}

TEST(Richieste, WithoutTablesEveryElementReadsAsOff) {
    Banco banco(X);
    banco.tabelle.stato_esclus_zone[5] = 1;
    banco.contesto.tabelle = nullptr;
    banco.casella.comandoTP = TP_CMD_ESCLS;
    banco.casella.ParametroComando = 4;
    ASSERT_TRUE(Costruisci_Richiesta(banco.casella, banco.contesto, banco.NumeroSessione));
    EXPECT_EQ(HexText(banco.Payload()), "44 07 00 00 00 05 01");
}
