// The settings rules and the message as it goes on the wire.
#include "zub/console/email_messaggio.h"

#include <gtest/gtest.h>

#include "email_lettura.h"
#include "zub/console/email_invio.h"
#include "zub/console/email_regole.h"

TEST(EmailRegole, PortaFuoriNumeroDa25) {
    const std::pair<const char*, int> casi[] = {{"587", 587}, {" 465 ", 465}, {"1", 1},    {"65535", 65535},
                                                {"0", 25},    {"65536", 25},  {"-25", 25}, {"", 25},
                                                {"25a", 25},  {"abc", 25}};
    for (const auto& [testo, porta] : casi) EXPECT_EQ(PortaSmtp(QString::fromLatin1(testo)), porta) << testo;
    // A trial of the settings refuses every text that a send replaces by 25.
    Dati_Email e;
    e.Server = QStringLiteral("127.0.0.1");
    for (const auto& [testo, porta] : casi) {
        e.Porta = QString::fromLatin1(testo);
        EXPECT_EQ(PortaSmtpValida(e.Porta), porta != 25) << testo;
        const auto rifiuto = PortaRifiutata(e, DatiEmail{});
        EXPECT_EQ(rifiuto.has_value(), porta == 25) << testo;
        if (rifiuto) {
            EXPECT_EQ(rifiuto->codice, EsitoEmail::PortaNonValida);
        }
    }
    e.Server.clear();
    EXPECT_FALSE(PortaRifiutata(e, DatiEmail{}).has_value()) << "the local hand-off takes no port";
}

TEST(EmailRegole, DestinatariDivisiEControllati) {
    EXPECT_EQ(DividiDestinatari(QStringLiteral(" a@b.it ; c@d.it,e@f.it,, ")),
              (QStringList{"a@b.it", "c@d.it", "e@f.it"}));
    EXPECT_EQ(DividiDestinatari(QStringLiteral("a@b.it\r\nRCPT TO:<x@y>")),
              (QStringList{"a@b.itRCPT TO:<x@y>"}));
    struct Caso {
        const char* testo;
        bool valido;
    };
    const Caso casi[] = {{"a@b.it", true},       {"a@b.it;c@d.it", true},   {"", false},
                         {" ; ", false},         {"a@b.it;nessuno", false}, {"a b@c.it", false},
                         {"a@b.it>,<c@d", false}};
    for (const Caso& c : casi)
        EXPECT_EQ(DestinatariValidi(DividiDestinatari(QString::fromLatin1(c.testo))), c.valido) << c.testo;
}

TEST(EmailRegole, ServerSoloNomeOIndirizzo) {
    for (const char* s : {"127.0.0.1", "smtp.example.com", "mail-1.example.it"})
        EXPECT_TRUE(ServerValido(QString::fromLatin1(s))) << s;
    for (const char* s : {"", "smtp.example.com/x", "u:p@smtp", "smtp example", "host:25", "-x", "a\r\nb"})
        EXPECT_FALSE(ServerValido(QString::fromLatin1(s))) << s;
}

TEST(EmailMessaggio, IntestazioniOggettoECorpo) {
    const QDateTime data(QDate(2024, 3, 9), QTime(10, 0, 0));
    const QByteArray m = CostruisciMessaggio(QStringLiteral("centrale@example.com"), {"a@b.it", "c@d.it"},
                                             QStringLiteral("Allarme\r\nBcc: spia@x.it"),
                                             QStringLiteral("riga 1\nriga 2\n"), nullptr, data);
    // Every line ends with CR LF.
    EXPECT_FALSE(QByteArray(m).replace("\r\n", "").contains('\n'));
    const MessaggioLetto l = LeggiMessaggio(m);
    EXPECT_EQ(l.intestazione("From"), "ZUB <centrale@example.com>");
    EXPECT_EQ(l.intestazione("To"), "a@b.it, c@d.it");
    EXPECT_EQ(l.intestazione("Subject"), "AllarmeBcc: spia@x.it");
    EXPECT_TRUE(l.intestazione("Bcc").isEmpty());
    EXPECT_EQ(l.testo, QStringLiteral("riga 1\r\nriga 2\r\n"));
}

TEST(EmailMessaggio, OggettoECorpoNonAsciiCodificati) {
    const QString oggetto = QStringLiteral("Allarme è scattato nel settore più lontano dell'edificio €");
    const QByteArray m =
        CostruisciMessaggio(QStringLiteral("z@x.it"), {"a@b.it"}, oggetto, QStringLiteral("perché\nsì"),
                            nullptr, QDateTime::currentDateTime());
    for (char c : m) ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    const MessaggioLetto l = LeggiMessaggio(m);
    EXPECT_TRUE(l.intestazione("Subject").startsWith("=?UTF-8?B?"));
    EXPECT_EQ(DecodificaParole(l.intestazione("Subject")), oggetto);
    EXPECT_EQ(l.testo, QStringLiteral("perché\r\nsì"));
}

TEST(EmailMessaggio, AllegatoBase64SottoIlSuoNome) {
    QByteArray dati;
    for (int i = 0; i < 3000; ++i) dati += static_cast<char>(i * 7);
    const ParteAllegato a{QStringLiteral("cam01 \"x\".avi"), dati};
    const QByteArray m = CostruisciMessaggio(QStringLiteral("z@x.it"), {"a@b.it"}, QStringLiteral("Clip"),
                                             QStringLiteral("Clip"), &a, QDateTime::currentDateTime());
    for (const QByteArray& riga : m.split('\n')) EXPECT_LE(riga.size(), 78);
    const MessaggioLetto l = LeggiMessaggio(m);
    EXPECT_EQ(l.testo, QStringLiteral("Clip"));
    EXPECT_EQ(l.nomeAllegato, QStringLiteral("cam01 x.avi"));
    EXPECT_EQ(l.allegato, dati);
}
