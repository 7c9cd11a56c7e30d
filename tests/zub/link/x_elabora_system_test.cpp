#include "zub/link/x_elabora_system.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "messaggi_prova.h"
#include "zub/frame/run_state.h"
#include "zub/link/codici_protocollo.h"

namespace {

class SinkProva : public SinkInfoSistema {
public:
    bool aperto = true;
    QStringList info;
    QString email;
    bool Info_Aperto() const override { return aperto; }
    void AggiungiInfoList(const QString& riga) override { info << riga; }
    void AggiungiTestoEmail(const QString& testo) override { email += testo; }
};

// Message n reads "Mn", so a line shows which messages it is made of.
TestiLingua TestiNumerati() {
    TestiLingua t(kMessaggiZub);
    for (int n = 1; n <= kMessaggiZub; ++n) t.Imposta(n, QStringLiteral("M%1").arg(n));
    return t;
}

const std::vector<uint8_t> kCentraleEsempio = {0xA0, 0x00, 0x05, 0x04, 0x00, 0x01,
                                               0x2C, 0x30, 0x07, 0xFF, 0x00, 0x11};

std::vector<uint8_t> Centrale(uint8_t condizioni, uint8_t uscite, uint8_t f = 0) {
    return {0xA0, 0x00, condizioni, uscite, f, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00};
}

class XSystem : public ::testing::Test {
protected:
    TestiLingua testi = TestiNumerati();
    StatoSistemaX s;
    StatoTabelle t;
    SinkProva sink;
    uint8_t emailTecnici = 0;

    void Elabora(const std::vector<uint8_t>& dati) {
        const AmbienteSystem amb{testi, emailTecnici, QTime(9, 5, 7)};
        X_elabora_SYSTEM(RispostaX(AGE_SYSTEM, dati), s, t, amb, sink);
    }
    const DatiPeriferica& P(int tipo) const { return s.Periferica(tipo); }
};

TEST_F(XSystem, CentralRecordSample) {
    Elabora(kCentraleEsempio);
    EXPECT_EQ(s.stato_ASSORBIMENTO_C, 300);
    EXPECT_EQ(s.stato_TENS_PSTN, QStringLiteral("48,7 V"));
    EXPECT_EQ(s.stato_CREDITO_GSM, QStringLiteral("nn,nn \u20AC"));
    EXPECT_EQ(s.stato_SEGNALE_GSM, 17);
    EXPECT_EQ(t.stato_rele[1], 1);
    EXPECT_EQ(P(0).stato_ATTENZIONE[0], 1);
    EXPECT_EQ(P(0).stato_COND[0][1], 1);
    EXPECT_EQ(P(0).stato_COND[2][1], 1);
    EXPECT_EQ(P(0).stato_COND[1][1], 0);
    const QString riga = QStringLiteral("09:05:07 - M184 :  - M177 - M196 - M199");
    EXPECT_EQ(P(0).stato_ATTENZIONE_STRINGA[0], riga);
    EXPECT_EQ(sink.info, QStringList{riga});
    EXPECT_TRUE(sink.email.isEmpty()) << "the e-mail takes technical events only by option";

    // The same record again: no phrase, the first line stays.
    Elabora(kCentraleEsempio);
    EXPECT_EQ(sink.info.size(), 1);
    EXPECT_EQ(P(0).stato_ATTENZIONE_STRINGA[0], riga);

    // The relay ends.
    auto spento = kCentraleEsempio;
    spento[3] = 0x00;
    Elabora(spento);
    EXPECT_EQ(t.stato_rele[1], 0);
    EXPECT_EQ(sink.info.last(), QStringLiteral("09:05:07 - M184 :  - M263 M6"));
}

TEST_F(XSystem, ValuesAndTheirPlaceholders) {
    struct Caso {
        uint8_t i, d;
        const char* tensione;
        const char* credito;
    };
    const Caso casi[] = {{12, 5, "12,5 V", "12,5 \u20AC"},
                         {12, 50, "12,50 V", "12,50 \u20AC"},
                         {0, 0, "0,0 V", "0,0 \u20AC"},
                         {255, 3, "--,-- V", "nn,nn \u20AC"},
                         {3, 255, "3,255 V", "3,255 \u20AC"}};
    for (const auto& c : casi) {
        Elabora({0xA0, 0x00, 0x00, 0x00, 0x00, 0x80, 0x00, c.i, c.d, c.i, c.d, 0xFF});
        EXPECT_EQ(s.stato_TENS_PSTN, QString::fromUtf8(c.tensione));
        EXPECT_EQ(s.stato_CREDITO_GSM, QString::fromUtf8(c.credito));
        EXPECT_EQ(s.stato_SEGNALE_GSM, 255);
        EXPECT_EQ(s.stato_ASSORBIMENTO_C, 32768) << "the current is an unsigned 16-bit number";
    }
}

TEST_F(XSystem, UnitRecordsOfTypesOneAndFive) {
    emailTecnici = 1;
    Elabora({0x11, 0x05, 0x08});
    EXPECT_EQ(P(1).stato_ATTENZIONE_STRINGA[5], QStringLiteral("09:05:07 - M195 5 :  - M197"));
    EXPECT_EQ(P(1).stato_COND[3][5], 1);
    EXPECT_EQ(P(1).stato_ATTENZIONE[5], 1);
    EXPECT_EQ(sink.email, QStringLiteral("\n09:05:07 - M195 5 :  - M197"));

    Elabora({0x15, 0x05, 0x08});
    EXPECT_EQ(P(5).stato_ATTENZIONE_STRINGA[5], QStringLiteral("09:05:07 - M194 5 :  - M197"));
    EXPECT_EQ(P(5).stato_COND[3][5], 1);

    // Its end gives message 247 before the phrase.
    Elabora({0x11, 0x05, 0x00});
    EXPECT_EQ(P(1).stato_ATTENZIONE_STRINGA[5], QStringLiteral("09:05:07 - M195 5 :  - M247 M197"));
    EXPECT_EQ(P(1).stato_ATTENZIONE[5], 0);
}

TEST_F(XSystem, InfoListOnlyWhileTheWindowIsOpen) {
    sink.aperto = false;
    Elabora(kCentraleEsempio);
    EXPECT_TRUE(sink.info.isEmpty());
    EXPECT_FALSE(P(0).stato_ATTENZIONE_STRINGA[0].isEmpty());
}

TEST_F(XSystem, RelayUnitsUseTheirOwnOutputSlots) {
    // Central without siren, then relay unit 1 with its siren: long record.
    Elabora(Centrale(0, 0));
    Elabora({0x52, 0x01, 0x00, 0x08, 0x00, 0x01, 0xF4});
    EXPECT_EQ(t.stato_sirene[2], 1);
    EXPECT_EQ(t.stato_sirene[1], 0);
    EXPECT_EQ(s.stato_sirene_mem[2], 1);
    EXPECT_EQ(s.stato_sirene_mem[1], 0);
    EXPECT_EQ(P(2).stato_ASSORBIMENTO[1], 500);
    EXPECT_EQ(P(2).stato_ATTENZIONE_STRINGA[1], QStringLiteral("09:05:07 - M185 1 :  - M200"));

    // Short record of unit 32 with only its relay: attention, output slot 33.
    Elabora({0x22, 0x20, 0x00, 0x04});
    EXPECT_EQ(P(2).stato_ATTENZIONE[32], 1);
    EXPECT_EQ(t.stato_rele[33], 1);

    // Extra output: started and ended in the unit's own pair.
    Elabora({0x22, 0x03, 0x00, 0x10});
    EXPECT_EQ(P(2).stato_EXTRA[4], 1);
    Elabora({0x22, 0x03, 0x00, 0x00});
    EXPECT_EQ(P(2).stato_EXTRA[4], 0);
    EXPECT_EQ(P(2).stato_ATTENZIONE_STRINGA[3], QStringLiteral("09:05:07 - M185 3 :  - M264"));
}

TEST_F(XSystem, RelayUnitFaultBitsAreIgnoredAndTheCentralHasItsOwnExtra) {
    emailTecnici = 1;
    // Bits 0 and 1 of a relay unit's output byte are no line or GSM fault.
    Elabora({0x52, 0x04, 0x00, 0x03, 0x00, 0x00, 0x00});
    Elabora({0x22, 0x05, 0x00, 0xE3});
    EXPECT_EQ(s.stato_GUASTO_PSTN, 0);
    EXPECT_EQ(s.stato_GUASTO_GSM, 0);
    EXPECT_EQ(s.stato_GUASTO_PSTN_mem, 0);
    EXPECT_EQ(P(2).stato_ATTENZIONE[4], 0);
    EXPECT_EQ(P(2).stato_ATTENZIONE[5], 0);
    EXPECT_TRUE(sink.info.isEmpty());

    // The central's extra output is entry 1 of type 0, not of the relay units.
    Elabora(Centrale(0, 0x10));
    EXPECT_EQ(P(0).stato_EXTRA[1], 1);
    EXPECT_EQ(P(2).stato_EXTRA[1], 0);
    EXPECT_EQ(P(0).stato_ATTENZIONE[0], 1);
    EXPECT_EQ(sink.info.last(), QStringLiteral("09:05:07 - M184 :  - M201"));
    Elabora(Centrale(0, 0x00));
    EXPECT_EQ(P(0).stato_EXTRA[1], 0);
    EXPECT_EQ(sink.info.last(), QStringLiteral("09:05:07 - M184 :  - M264"));
}

TEST_F(XSystem, FMaskPhrasesOnlyAtItsStartAndEnd) {
    Elabora(Centrale(0, 0, 0x01));
    EXPECT_EQ(sink.info.last(), QStringLiteral("09:05:07 - M184 :  - M262"));
    EXPECT_EQ(P(0).stato_ATTENZIONE[0], 1);
    Elabora(Centrale(0, 0, 0x03));
    EXPECT_EQ(sink.info.size(), 1);
    EXPECT_EQ(s.stato_F_C, 0x03);
    Elabora(Centrale(0, 0, 0x00));
    EXPECT_EQ(sink.info.last(), QStringLiteral("09:05:07 - M184 :  - M247 M262"));
    EXPECT_EQ(P(0).stato_ATTENZIONE[0], 0);
    EXPECT_EQ(s.stato_F_C_mem, 0);

    Elabora({0x52, 0x02, 0x00, 0x00, 0x80, 0x00, 0x00});
    EXPECT_EQ(P(2).stato_F[2], 0x80);
    EXPECT_EQ(P(2).stato_F_mem[2], 1);
}

TEST_F(XSystem, LineFaultIsAnnouncedOnlyWithTheOption) {
    Elabora(Centrale(0, 0x01));
    EXPECT_EQ(s.stato_GUASTO_PSTN, 1);
    EXPECT_EQ(s.stato_GUASTO_PSTN_mem, 1);
    EXPECT_TRUE(sink.info.isEmpty());
    EXPECT_EQ(P(0).stato_ATTENZIONE[0], 0) << "a fault raises no attention";

    emailTecnici = 1;  // switched on while the fault lasts: still not announced
    Elabora(Centrale(0, 0x01));
    EXPECT_TRUE(sink.info.isEmpty());
    Elabora(Centrale(0, 0x00));
    EXPECT_EQ(sink.info.last(), QStringLiteral("09:05:07 - M184 :  - M259 "));
}

TEST_F(XSystem, FaultPhrasesFollowTheConditions) {
    emailTecnici = 1;
    Elabora(Centrale(0x01, 0x03));
    EXPECT_EQ(sink.info.last(), QStringLiteral("09:05:07 - M184 :  - M177 - M258  - M260 "));
    EXPECT_EQ(s.stato_GUASTO_GSM, 1);
}

TEST_F(XSystem, BadUnitNumberEndsTheParse) {
    Elabora({0x11, 0x01, 0x01, 0x11, 0x21, 0x01, 0x11, 0x02, 0x01});
    EXPECT_EQ(P(1).stato_COND[0][1], 1);
    EXPECT_EQ(P(1).stato_COND[0][2], 0) << "nothing after the record of unit 33";
    EXPECT_EQ(sink.info.size(), 1);

    Elabora({0x11, 0x00, 0x01});
    EXPECT_EQ(sink.info.size(), 1);
}

TEST_F(XSystem, HighCurrentNoLongerEndsTheParse) {
    Elabora({0x52, 0x01, 0x01, 0x00, 0x00, 0xFF, 0xFF, 0x11, 0x04, 0x01});
    EXPECT_EQ(P(2).stato_ASSORBIMENTO[1], 65535);
    EXPECT_EQ(P(2).stato_ATTENZIONE_STRINGA[1], QStringLiteral("09:05:07 - M185 1 :  - M177"));
    EXPECT_EQ(P(1).stato_COND[0][4], 1) << "the next record is read";
}

TEST_F(XSystem, StrayBytesAreSkippedAlone) {
    // 0x31 is type 1 with another length; 0x03 a type without records.
    Elabora({0x31, 0x03, 0x11, 0x07, 0x10});
    EXPECT_EQ(P(1).stato_COND[4][7], 1);
}

TEST_F(XSystem, RecordCutShortIsNotApplied) {
    Elabora({0x11, 0x02, 0x01, 0xA0, 0x00, 0x01, 0x04});
    EXPECT_EQ(P(1).stato_COND[0][2], 1);
    EXPECT_EQ(P(0).stato_COND[0][1], 0);
    EXPECT_EQ(t.stato_rele[1], 0);
    EXPECT_EQ(sink.info.size(), 1);
}

TEST_F(XSystem, TamperFlagSumsUpTheReply) {
    Elabora({0x11, 0x01, 0x02, 0x11, 0x02, 0x00});
    EXPECT_EQ(s.stato_TAMPER_G, 1) << "an earlier record's tamper counts";
    Elabora({0x11, 0x01, 0x00});
    EXPECT_EQ(s.stato_TAMPER_G, 0);
    s.stato_TAMPER_G = 1;
    Elabora({});
    EXPECT_EQ(s.stato_TAMPER_G, 1) << "an empty reply changes nothing";
}

TEST_F(XSystem, OffLineClearsUnitsAndTextsButKeepsTheCentralFlag) {
    Elabora(kCentraleEsempio);
    Elabora({0x52, 0x01, 0x01, 0x14, 0x01, 0x00, 0x10});
    s.Periferica(2).stato_EXTRA[33] = 1;
    s.Azzera_Periferiche_OffLine();
    EXPECT_EQ(P(0).stato_ATTENZIONE[0], 1);
    EXPECT_TRUE(P(0).stato_ATTENZIONE_STRINGA[0].isEmpty());
    EXPECT_EQ(P(0).stato_COND[0][1], 0);
    EXPECT_EQ(P(2).stato_ATTENZIONE[1], 0);
    EXPECT_EQ(P(2).stato_F[1], 0);
    EXPECT_EQ(P(2).stato_ASSORBIMENTO[1], 0);
    EXPECT_EQ(P(2).stato_EXTRA[2], 0);
    EXPECT_EQ(P(2).stato_EXTRA[33], 1);
    EXPECT_EQ(s.stato_rele_mem[1], 1) << "the output memories outlive the connection";
    EXPECT_EQ(s.stato_ASSORBIMENTO_C, 300);
}

}  // namespace
