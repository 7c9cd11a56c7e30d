// The settings window's load and store over its control values, without windows.
#include <gtest/gtest.h>

#include "sito_impostazioni.h"
#include "zub/editors/email_prova.h"
#include "zub/editors/impostazioni_carica.h"
#include "zub/editors/impostazioni_salva.h"
#include "zub/editors/numero_testo.h"
#include "zub/frame/sito_cliente.h"

namespace {

SitoCliente SitoPieno() {
    SitoCliente s;
    RiempiImpostazioni(s);
    s.MappaCliente.IndiceVoce = 2;
    s.CodiciOperatore = {};  // stored on their own
    return s;
}

const QStringList kVoci{QStringLiteral("it"), QStringLiteral("en"), QStringLiteral("de")};

TEST(Impostazioni, ALoadThenAStoreGivesEveryFieldBackAndTouchesNoOther) {
    const SitoCliente pieno = SitoPieno();
    ControlliImpostazioni c;
    StatoCliente stato;
    Carica_Impostazioni(pieno, kVoci, c, stato);
    EXPECT_EQ(c.cmbListaVoice, 2);
    EXPECT_EQ(c.TipoLink, 0);
    EXPECT_EQ(c.listaSettoreAssociato, (std::array<bool, 4>{true, false, true, false}));
    EXPECT_EQ(c.txtIP_KOVRA, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(stato.StrIP_KOVRA, QStringLiteral("10.1.2.3"));
    EXPECT_FALSE(stato.UsoDNS);
    EXPECT_TRUE(c.chkReq_TLS_SSL);
    EXPECT_EQ(c.NoSSLScelto, 0);
    EXPECT_TRUE(c.TxtNumPortKovra == QStringLiteral("40000"));

    // Into a site whose other fields differ: those must stay.
    SitoCliente s;
    s.MappaCliente.NumMappe = 9;
    s.MappaCliente.NomiSettori[3] = QStringLiteral("ingresso");
    s.MappaCliente.ServerEmailPrecedente = QStringLiteral("vecchio");
    StatoCliente dopo;
    const EsitoSalvaImpostazioni esito = Salva_Impostazioni(c, s, dopo);
    EXPECT_FALSE(esito.codiciUguali);
    EXPECT_FALSE(esito.codiciNonValidi);
    SitoCliente atteso = pieno;
    atteso.MappaCliente.NumMappe = 9;
    atteso.MappaCliente.NomiSettori[3] = QStringLiteral("ingresso");
    EXPECT_TRUE(s == atteso);
    EXPECT_TRUE(s.MappaCliente == atteso.MappaCliente);
    EXPECT_TRUE(s.ImpostazioniEmail == atteso.ImpostazioniEmail);
    EXPECT_EQ(dopo.BloccoTastieraAttivo, 1);
    EXPECT_TRUE(dopo.UsoTCP);
    EXPECT_FALSE(dopo.UsoDNS);
    EXPECT_EQ(dopo.StrIP_KOVRA, QStringLiteral("10.1.2.3"));
}

TEST(Impostazioni, StoredValuesOfAnyKindLoad) {
    SitoCliente s;
    Dati_Cliente& m = s.MappaCliente;
    m.NumZone = 900;
    m.NumRele = 200;
    m.IndiceVoce = 7;
    m.AudioAttivo = -1;  // neither 0 nor 1: the box stays as it was
    m.Touchscreen = 5;
    m.VisualizzaIcone = 0;
    m.Port_IP_KOVRA = 0;
    m.ServerEmailPrecedente = QStringLiteral("vecchio.example.com");
    s.ImpostazioniEmail.Server = QStringLiteral("nuovo.example.com");
    m.TipoLink = 1;
    m.SettoriAssociati = 0xFF;
    m.CodiciAccount[1] = QString(5000, u'7');
    ControlliImpostazioni c;
    c.chkAudioAttivo = true;
    c.chkTouchscreen = false;
    c.chkVisualizzaIcone = true;
    StatoCliente stato;
    Carica_Impostazioni(s, kVoci, c, stato);
    EXPECT_EQ(c.txtConfigNum[0], QStringLiteral("900")) << "the window clamps it with a beep";
    EXPECT_EQ(c.txtConfigNum[4], QStringLiteral("200"));
    EXPECT_EQ(c.cmbListaVoice, -1);
    EXPECT_TRUE(c.chkAudioAttivo);
    EXPECT_FALSE(c.chkTouchscreen);
    EXPECT_FALSE(c.chkVisualizzaIcone);
    EXPECT_EQ(c.TxtNumPortKovra, QStringLiteral("2101"));
    EXPECT_EQ(c.EmailHostServer, QStringLiteral("vecchio.example.com"));
    EXPECT_EQ(c.TipoLink, 1);
    EXPECT_EQ(c.listaSettoreAssociato, (std::array<bool, 4>{})) << "protocol X leaves the lists";
    EXPECT_EQ(c.txtAccountTipo[0].size(), 5000);

    // Storing it: no voice chosen keeps the index; protocol X keeps the sectors; a check box stores 0 or 1.
    c.txtConfigNum[0] = QStringLiteral("700");
    Salva_Impostazioni(c, s, stato);
    EXPECT_EQ(m.IndiceVoce, 7);
    EXPECT_EQ(m.SettoriAssociati, 0xFF);
    EXPECT_EQ(m.AudioAttivo, 1);
    EXPECT_EQ(m.Touchscreen, 0);
    EXPECT_EQ(m.NumZone, 700);
    EXPECT_EQ(m.NumRele, 200) << "200 is outside 0..32: the step is skipped";
    EXPECT_EQ(m.Port_IP_KOVRA, 2101);
    EXPECT_TRUE(m.ServerEmailPrecedente.isEmpty());
    EXPECT_EQ(s.ImpostazioniEmail.Server, QStringLiteral("vecchio.example.com"));
}

TEST(Impostazioni, AStepWhoseTextIsNoNumberInRangeLeavesItsField) {
    struct Caso {
        const char* tempo;
        int tempoAtteso;
        const char* zone;
        int zoneAtteso;
        const char* porta;
        int portaAttesa;
    };
    const Caso casi[] = {
        {"300", 9, "0", 5, "abc", 1000},
        {"ab", 9, "701", 5, "4294967296", 1000},
        {"0", 0, "1", 1, "2147483647", 2147483647},
        {" 12 ", 12, "2.5", 2, "-1", -1},
        {"", 9, "12x", 5, "", 1000},
        {"255", 255, "3.5", 4, "1e3", 1000},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.tempo);
        SitoCliente s;
        s.MappaCliente.TempoSeqAuto = 9;
        s.MappaCliente.NumZone = 5;
        s.MappaCliente.Port_IP_KOVRA = 1000;
        ControlliImpostazioni c;
        StatoCliente stato;
        Carica_Impostazioni(s, {}, c, stato);
        c.txtTempoSeqAuto = QString::fromLatin1(k.tempo);
        c.txtConfigNum[0] = QString::fromLatin1(k.zone);
        c.TxtNumPortKovra = QString::fromLatin1(k.porta);
        Salva_Impostazioni(c, s, stato);
        EXPECT_EQ(s.MappaCliente.TempoSeqAuto, k.tempoAtteso);
        EXPECT_EQ(s.MappaCliente.NumZone, k.zoneAtteso);
        EXPECT_EQ(s.MappaCliente.Port_IP_KOVRA, k.portaAttesa);
    }
}

TEST(Impostazioni, CodesAreStoredOnlyAsTwoDifferentCodesOfSixDigits) {
    struct Caso {
        const char* utente;
        const char* installatore;
        bool uguali, nonValidi;
    };
    const Caso casi[] = {
        {"222222", "333333", false, false},
        {"222222", "222222", true, false},
        {"22222", "333333", false, true},
        {"222222", "33a333", false, true},
        {"", "", true, false},
        {"2222222", "333333", false, true},
        {" 22222", "333333", false, true},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.utente);
        SitoCliente s;
        s.MappaCliente.CodiciAccount[1] = QStringLiteral("111111");
        s.MappaCliente.CodiceInstallatore = QStringLiteral("999999");
        ControlliImpostazioni c;
        StatoCliente stato;
        Carica_Impostazioni(s, {}, c, stato);
        c.txtAccountTipo = {QString::fromLatin1(k.utente), QString::fromLatin1(k.installatore)};
        c.txtTempoSeqAuto = QStringLiteral("42");
        const EsitoSalvaImpostazioni e = Salva_Impostazioni(c, s, stato);
        EXPECT_EQ(e.codiciUguali, k.uguali);
        EXPECT_EQ(e.codiciNonValidi, k.nonValidi);
        const bool memorizzati = !k.uguali && !k.nonValidi;
        EXPECT_EQ(s.MappaCliente.CodiciAccount[1],
                  memorizzati ? c.txtAccountTipo[0] : QStringLiteral("111111"));
        EXPECT_EQ(s.MappaCliente.CodiceInstallatore,
                  memorizzati ? c.txtAccountTipo[1] : QStringLiteral("999999"));
        EXPECT_EQ(s.MappaCliente.TempoSeqAuto, 42) << "the rest is stored";
    }
}

TEST(Impostazioni, TheAddressIsStoredPieceByPieceAndTheLinkTextFromTheBytes) {
    struct Caso {
        const char* testo;
        std::array<std::uint8_t, 4> byte;
    };
    const Caso casi[] = {
        {"10.0.0", {10, 0, 0, 4}},         {"10.0.0.300", {10, 0, 0, 4}},
        {"10.0.0.5.7", {10, 0, 0, 5}},     {"192.168.001.010", {192, 168, 1, 10}},
        {"a..b.9", {1, 2, 3, 9}},          {"", {1, 2, 3, 4}},
        {"-0.+1. 7 .255", {0, 1, 7, 255}},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.testo);
        SitoCliente s;
        s.MappaCliente.IndirizzoIP = {0, 1, 2, 3, 4};
        ControlliImpostazioni c;
        StatoCliente stato;
        Carica_Impostazioni(s, {}, c, stato);
        c.txtIP_KOVRA = QString::fromLatin1(k.testo);
        c.chkUsoSocket = true;
        Salva_Impostazioni(c, s, stato);
        const auto& ip = s.MappaCliente.IndirizzoIP;
        EXPECT_EQ((std::array<std::uint8_t, 4>{ip[1], ip[2], ip[3], ip[4]}), k.byte);
        EXPECT_EQ(stato.StrIP_KOVRA,
                  QStringLiteral("%1.%2.%3.%4").arg(k.byte[0]).arg(k.byte[1]).arg(k.byte[2]).arg(k.byte[3]));
        EXPECT_EQ(s.MappaCliente.UsoSocket, 1);
        EXPECT_TRUE(stato.UsoTCP);
    }
}

TEST(Impostazioni, TheClassicLinkRebuildsItsSectorsFromTheLists) {
    SitoCliente s;
    s.MappaCliente.TipoLink = 1;
    s.MappaCliente.SettoriAssociati = 0xE1;
    ControlliImpostazioni c;
    StatoCliente stato;
    Carica_Impostazioni(s, {}, c, stato);
    c.TipoLink = 0;
    c.listaSettoreAssociato = {true, false, true, false};
    Salva_Impostazioni(c, s, stato);
    EXPECT_EQ(s.MappaCliente.TipoLink, 0);
    EXPECT_EQ(s.MappaCliente.SettoriAssociati, 0b01010);
}

TEST(Impostazioni, TheTestMailTakesTheTypedSettings) {
    ControlliImpostazioni c;
    c.Emailsegnalazionetecnica = QStringLiteral("tec@example.com");
    c.EmailHostServer = QStringLiteral("127.0.0.1");
    c.TxtPortaSMTP = QStringLiteral("2525");
    c.TxtUsernameSMTP = QStringLiteral("u");
    c.TxtPasswordSMTP = QStringLiteral("p");
    c.TxtMittenteSMTP = QStringLiteral("m@example.com");
    c.NoSSLScelto = 1;
    const EmailProva p = PreparaEmailProva(c);
    EXPECT_EQ(p.DestinatarioEmail, QStringLiteral("tec@example.com"));
    EXPECT_EQ(p.OggettoEmail, QStringLiteral("ZUB: TEST MAIL "));
    EXPECT_EQ(p.CorpoEmail, QStringLiteral("ZUB: TEST MAIL"));
    EXPECT_EQ(p.impostazioni,
              (Dati_Email{QStringLiteral("127.0.0.1"), QStringLiteral("2525"), QStringLiteral("u"),
                          QStringLiteral("p"), QStringLiteral("m@example.com"), 1}));
    EXPECT_EQ(TestoEsitoProva(0, QStringLiteral("ok")), QStringLiteral("TEST OK"));
    EXPECT_EQ(TestoEsitoProva(7, QStringLiteral("Couldn't connect")),
              QStringLiteral("TEST ERROR : 7 Couldn't connect"));
}

}  // namespace
