// The system status block, the relay items' attention and the PSTN/GSM boxes
// over the state the system records leave.
#include "zub/console/blocco_stato_sistema.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "zub/console/vista_display.h"
#include "zub/frame/run_state.h"
#include "zub/link/stato_sistema_x.h"
#include "zub/link/vista_link.h"
#include "zub/maps/stato_mappe.h"

namespace {

// The eight fuse lamps as "r" red, "t" teal, "-" left as they were.
QString Fusibili(const BloccoStatoSistema& b) {
    QString s;
    for (int f = 1; f <= 8; ++f) s += !b.F[std::size_t(f)] ? u'-' : *b.F[std::size_t(f)] ? u'r' : u't';
    return s;
}

class BloccoStatoSistemaTest : public ::testing::Test {
protected:
    BloccoStatoSistemaTest() {
        TestiZub().Imposta(184, QStringLiteral("Centrale"));
        TestiZub().Imposta(185, QStringLiteral("Modulo relè"));
        TestiZub().Imposta(193, QStringLiteral("Attenzione:"));
    }
    StatoSistemaX sis;
};

TEST_F(BloccoStatoSistemaTest, FusibiliDellaCentraleEDeiModuli) {
    struct Caso {
        int uscita;
        uint8_t fusibili;
        const char* lampade;
    };
    const Caso casi[] = {
        {0, 0x81, "rttttttr"},
        {0, 0x00, "tttttttt"},
        {0, 0x02, "trtttttt"},
        // A relay unit's bits 1, 5 and 6 land one lamp lower, a later bit wins
        // a shared lamp, and F(2) and F(7) keep what they showed.
        {3, 0x01, "t-tttt-t"},
        {3, 0x02, "r-tttt-t"},
        {3, 0x10, "t-tttt-t"},
        {3, 0x20, "t-ttrt-t"},
        {3, 0x40, "t-tttr-t"},
        {3, 0x80, "t-tttt-r"},
        {3, 0x04, "t-rttt-t"},
        {3, 0x08, "t-trtt-t"},
        {3, 0xFF, "r-rrrr-r"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.uscita * 1000 + c.fusibili);
        sis.stato_F_C = c.uscita == 0 ? c.fusibili : 0;
        sis.Periferica(2).stato_F[3] = c.uscita == 0 ? 0 : c.fusibili;
        EXPECT_EQ(Fusibili(CalcolaBloccoStatoSistema(sis, c.uscita)), QString::fromLatin1(c.lampade));
    }
}

TEST_F(BloccoStatoSistemaTest, LampadeRosseSoloPerUno) {
    DatiPeriferica& c = sis.Periferica(0);
    DatiPeriferica& r = sis.Periferica(2);
    c.stato_COND[2][1] = 1;
    c.stato_COND[3][1] = 2;  // not exactly 1: teal
    c.stato_COND[4][1] = 0;
    sis.stato_TAMPER_G = 1;
    r.stato_COND[0][7] = 1;  // a relay unit's tamper is its own condition bit 0
    r.stato_COND[3][7] = 1;
    r.stato_COND[2][7] = 255;

    const BloccoStatoSistema centrale = CalcolaBloccoStatoSistema(sis, 0);
    EXPECT_EQ(centrale.Titolo, QStringLiteral("Centrale"));
    EXPECT_EQ(centrale.AC, std::optional<bool>(true));
    EXPECT_EQ(centrale.BB, std::optional<bool>(false));
    EXPECT_EQ(centrale.BT, std::optional<bool>(false));
    EXPECT_EQ(centrale.Tamper, std::optional<bool>(true));

    const BloccoStatoSistema modulo = CalcolaBloccoStatoSistema(sis, 7);
    EXPECT_EQ(modulo.Titolo, QStringLiteral("Modulo relè 7"));
    EXPECT_EQ(modulo.AC, std::optional<bool>(false));
    EXPECT_EQ(modulo.BB, std::optional<bool>(true));
    EXPECT_EQ(modulo.Tamper, std::optional<bool>(true));
    sis.stato_TAMPER_G = 0;
    EXPECT_EQ(CalcolaBloccoStatoSistema(sis, 7).Tamper, std::optional<bool>(true));
}

TEST(TestoCorrente, ValoriConSegnoNelFormatoDelSistema) {
    struct Caso {
        uint16_t grezzo;
        QLocale::Language lingua;
        const char* testo;
    };
    const Caso casi[] = {
        {0, QLocale::Italian, "0 A"},           {1500, QLocale::Italian, "1,5 A"},
        {0xFFFF, QLocale::Italian, "-0,001 A"}, {0x8000, QLocale::Italian, "-32,768 A"},
        {32767, QLocale::Italian, "32,767 A"},  {12000, QLocale::Italian, "12 A"},
        {1500, QLocale::English, "1.5 A"},      {2050, QLocale::English, "2.05 A"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        EXPECT_EQ(TestoCorrente(c.grezzo, QLocale(c.lingua)), QString::fromUtf8(c.testo));
    }
}

TEST_F(BloccoStatoSistemaTest, CorrenteDellaVoceScelta) {
    sis.stato_ASSORBIMENTO_C = 300;
    sis.Periferica(2).stato_ASSORBIMENTO[32] = 0xFFFF;
    const QLocale sistema = QLocale::system();
    EXPECT_EQ(CalcolaBloccoStatoSistema(sis, 0).Corrente, TestoCorrente(300, sistema));
    EXPECT_EQ(CalcolaBloccoStatoSistema(sis, 32).Corrente, TestoCorrente(0xFFFF, sistema));
    // An item out of the table shows the panel.
    EXPECT_EQ(CalcolaBloccoStatoSistema(sis, 33).Titolo, QStringLiteral("Centrale"));
}

TEST(SchedeTelefono, PSTNEGSMSiAlternanoConLaCorrente) {
    struct Passo {
        int premuto;
        SchedeTelefono dopo;
    };
    const Passo passi[] = {
        {0, {true, false, false}},                             // first press: its box
        {0, {false, false, true}},                             // the same again: the current back
        {1, {false, true, false}}, {0, {true, false, false}},  // the other swaps the boxes
        {1, {false, true, false}}, {1, {false, false, true}},
    };
    SchedeTelefono schede;
    EXPECT_EQ(schede, (SchedeTelefono{false, false, true}));
    for (const Passo& p : passi) {
        schede = PremiSSPnTEL(schede, p.premuto);
        EXPECT_EQ(schede, p.dopo);
    }
}

class VistaBlocco : public VistaDisplay, public VistaRigaMessaggi {
public:
    void DisplayOffLine() override {}
    void AbilitaCmdrefresh(bool) override {}
    void ImpostaUtente(const QString&) override {}
    void SfondoRossoSSCommand0() override {}
    void AvviaTmrDatiManager() override {}
    void ConnessioneOnLine() override {}
    void ColoreRele(int, bool) override {}
    void ColoreSirena(int, bool) override {}
    void TestoSettoreClassico(int, const QString&) override {}
    void NomeSettoreClassico(int, const QString&) override {}
    void ColoreSettoreClassico(int, bool) override {}
    void StatoSettoreX(int, const QString&, bool) override {}
    void AttenzioneSSPnInfoA(bool) override {}
    void VoceUscita(int, bool, bool) override {}
    void MostraStatoSistema(const BloccoStatoSistema& b) override { titolo = b.Titolo; }
    void LineeTelefoniche(const QString&, const QString&, int, bool, bool) override {}
    QString TestoMessaggio() const override { return messaggio; }
    void ImpostaTestoMessaggio(const QString& t) override { messaggio = t; }
    void VisibileImgVisMess(bool) override {}
    void VisibileImgAttesa(bool) override {}
    void VisibileImgInfo(bool v) override { info = v; }
    void AbilitaTmrVisMes(bool a) override { tmrVisMes = a; }
    QString titolo, messaggio = QStringLiteral("prima");
    bool info = false, tmrVisMes = false;
};

TEST_F(BloccoStatoSistemaTest, ClicSuUnaVoceELaSuaAttenzione) {
    StatoMappe mappe;
    VistaBlocco v;
    sis.Periferica(2).stato_ATTENZIONE_STRINGA[4] =
        QStringLiteral("10:00:01 - Modulo relè 4 : - Mancanza rete");
    sis.Periferica(0).stato_ATTENZIONE_STRINGA[4] = QStringLiteral("not the relay's");

    SSPnUscita_Click(2, mappe, sis, v, v);  // no text: the line stays
    EXPECT_EQ(mappe.UscitaSelezionata, 2);
    EXPECT_EQ(v.titolo, QStringLiteral("Modulo relè 2"));
    EXPECT_EQ(v.messaggio, QStringLiteral("prima"));
    EXPECT_FALSE(v.info || v.tmrVisMes);

    SSPnUscita_Click(4, mappe, sis, v, v);
    EXPECT_EQ(v.messaggio, QStringLiteral("Attenzione: 10:00:01 - Modulo relè 4 : - Mancanza rete"));
    EXPECT_TRUE(v.info && v.tmrVisMes);

    sis.Periferica(0).stato_ATTENZIONE_STRINGA[0] = QString(5000, u'x');
    SSPnUscita_Click(0, mappe, sis, v, v);
    EXPECT_EQ(v.titolo, QStringLiteral("Centrale"));
    EXPECT_EQ(v.messaggio.size(), 12 + 5000);

    SSPnUscita_Click(40, mappe, sis, v, v);  // no such item
    EXPECT_EQ(mappe.UscitaSelezionata, 0);
}

TEST_F(BloccoStatoSistemaTest, AttenzionePresenteInQualunqueTipo) {
    EXPECT_FALSE(AttenzionePresente(sis));
    sis.Periferica(5).stato_ATTENZIONE_STRINGA[32] = QStringLiteral(" ");
    EXPECT_TRUE(AttenzionePresente(sis));
}

}  // namespace
