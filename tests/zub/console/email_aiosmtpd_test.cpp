// The console's mails end to end against an SMTP server that is not ours
// (aiosmtpd), read back by a MIME parser that is not ours (Python's): each
// mail is prepared where the program prepares it (the display pass, the
// link's loss and return, Timer1sec's clip look) and arrives over TLS with AUTH.
#include <QDir>
#include <QFile>

#include "banco_console.h"
#include "email_banco.h"
#include "support/server_smtp.h"
#include "support/temp_program_folder.h"
#include "zub/console/email_mittente.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/link/sessione_x.h"
#include "zub/maps/stato_mappe.h"

namespace {

const QString kReport = QStringLiteral("CLIENTE/C123456/Report/");
const QString kAviMail = QStringLiteral("CLIENTE/C123456/Avi/AviMail/");

class EmailAiosmtpdTest : public BancoConsole {
protected:
    EmailAiosmtpdTest() {
        TempoZub::ImpostaDataOra(QDateTime(QDate(2024, 3, 9), QTime(23, 59, 59)));
        TestiZub().Imposta(165, QStringLiteral("Centrale non raggiungibile – collegamento perso"));
        TestiZub().Imposta(166, QStringLiteral("La centrale non risponde più."));
        TestiZub().Imposta(244, QStringLiteral("Segnalazione dalla centrale"));
        TestiZub().Imposta(266, QStringLiteral("Registro eventi del giorno"));
        TestiZub().Imposta(271, QStringLiteral("Filmato della telecamera"));
        TestiZub().Imposta(272, QStringLiteral("Collegamento ripristinato"));
        m().TipoLink = Protocollo_X;
        m().IndirizziEmail[1] = QStringLiteral("tecnico@example.com");
        m().IndirizziEmail[2] = QStringLiteral("vigilanza@example.com; capo@example.com");
        QDir().mkpath(cartella.file(kReport));
        QDir().mkpath(cartella.file(kAviMail));
        Collega([] {
            ImpostazioniLink i;
            i.TipoLink = Cliente().MappaCliente.TipoLink;
            i.EmailSistemaDisconnesso = 1;
            i.IndirizzoEmail1 = Cliente().MappaCliente.IndirizziEmail[1];
            return i;
        });
        console->Mittente().ImpostaFileCA(Certificati().ca());
        console->Mittente().ImpostaTempi(5000, 20000);
        Accendi();
    }
    ~EmailAiosmtpdTest() override { Scollega(); }
    void SetUp() override {
        ASSERT_TRUE(Certificati().pronti()) << Certificati().errore().toStdString();
        ASSERT_TRUE(server.Avvia(Opzioni())) << server.errore().toStdString();
        Cliente().ImpostazioniEmail = ImpostazioniPer(server.porta());
    }
    void TearDown() override {
        server.Ferma();
        for (const QString& r : console->Mittente().Registro().Righe())
            EXPECT_FALSE(r.contains(kPassword)) << r.toStdString();
    }
    static ServerSmtp::Opzioni Opzioni(ServerSmtp::Tls tls = ServerSmtp::Tls::StartTls) {
        ServerSmtp::Opzioni o;
        o.tls = tls;
        o.certificato = Certificati().certificato();
        o.chiave = Certificati().chiave();
        o.utente = kUtente;
        o.password = kPassword;
        return o;
    }
    bool Arrivati(ServerSmtp& s, std::size_t n) {
        return Attendi([&] { return s.Ricevuti().size() >= n && console->Mittente().InCorso() == 0; });
    }
    // What the sender logged, for the failure messages.
    std::string Registro() const { return console->Mittente().Registro().Righe().join(u'\n').toStdString(); }

    ServerSmtp server;
};

// What every mail of the console carries, whoever reads it.
void AttesoArrivo(const ServerSmtp::Ricevuto& r, const QList<QByteArray>& destinatari, const QString& oggetto,
                  const QByteArray& testo) {
    EXPECT_TRUE(r.cifrato);
    EXPECT_EQ(r.utente, kUtente.toUtf8());
    EXPECT_FALSE(r.meccanismo.isEmpty());
    EXPECT_EQ(r.mittente, "centrale@example.com");
    EXPECT_EQ(r.destinatari, destinatari);
    EXPECT_TRUE(r.difetti.isEmpty()) << r.difetti.join(u'\n').toStdString();
    EXPECT_TRUE(r.crlf);
    EXPECT_EQ(r.da, QStringLiteral("ZUB <centrale@example.com>"));
    EXPECT_EQ(r.a, QString::fromUtf8(destinatari.join(", ")));
    EXPECT_EQ(r.oggetto, oggetto);
    EXPECT_EQ(r.quantiFrom, 1);
    EXPECT_EQ(r.quantiTo, 1);
    EXPECT_EQ(r.quantiSubject, 1);
    EXPECT_EQ(r.quantiBcc + r.quantiCc, 0);
    EXPECT_EQ(r.charset, QStringLiteral("utf-8"));
    EXPECT_EQ(r.testo, testo);
}

QByteArray Binario(int n) {
    QByteArray b;
    // Every byte value, with CR, LF and dots among them.
    for (int i = 0; i < n; ++i) b += static_cast<char>((i * 131) ^ (i >> 7));
    return b + "\r\n.\r\n";
}

// The event mail of the display pass, the daily log after midnight, a clip,
// the link's loss and return: in that order, each exact.
TEST_F(EmailAiosmtpdTest, LeMailDellaConsoleArrivanoEsatte) {
    const QByteArray registro = "> 23:10:00 - Porta d'ingresso \xe8 aperta\r\n> 23:20:00 - .\r\n";
    cartella.write(kReport + QStringLiteral("r240309.log"), registro);
    link->Stato().NomeFileLogPrecedente = QStringLiteral("r240309.log");
    m().SalvaLogEventi = 1;
    m().EmailStatoSettore = 1;
    m().EmailFileReport = 1;
    m().EmailFileAvi = 1;
    const QByteArray clip = Binario(70000);
    cartella.write(kAviMail + QStringLiteral("cam01_240310.avi"), clip);

    // Lines as the passes add them, each with its leading line feed.
    mappe.TestoEmail = QStringLiteral("\n> 23:59:58 - M110 3 M111 AREA\n> 23:59:59 - Finestra più alta ");
    console->Timer1_Timer();
    ASSERT_TRUE(mappe.TestoEmail.isEmpty());
    TempoZub::Avanza(2000);
    console->Timer1_Timer();
    // ON LINE: the first clip look comes at the sixth tick.
    console->RiavviaContatoreClip();
    console->AbilitaTimer1sec(true);
    for (int i = 0; i < 6; ++i) TempoZub::Avanza(1000);
    ASSERT_TRUE(Arrivati(server, 3)) << Registro();
    link->X().ConnessionePersa();
    link->Stato().Dlogin = OKTAR_SET;
    link->TmrRiconnessione_Timer();
    TempoZub::Avanza(10);
    ASSERT_TRUE(Arrivati(server, 5)) << Registro();

    const auto r = server.Ricevuti();
    ASSERT_EQ(r.size(), 5u) << Registro();
    const QList<QByteArray> vigilanza{"vigilanza@example.com", "capo@example.com"};
    const QList<QByteArray> tecnico{"tecnico@example.com"};
    {
        SCOPED_TRACE("event mail");
        // Not ASCII: base64, so the text comes back as it was, without a final line end.
        AttesoArrivo(
            r[0], vigilanza, QStringLiteral("Segnalazione dalla centrale"),
            QStringLiteral("\r\n> 23:59:58 - M110 3 M111 AREA\r\n> 23:59:59 - Finestra più alta ").toUtf8());
        EXPECT_TRUE(r[0].allegati.isEmpty());
    }
    {
        SCOPED_TRACE("daily log");
        AttesoArrivo(r[1], vigilanza, QStringLiteral("Registro eventi del giorno"),
                     "Registro eventi del giorno");
        ASSERT_EQ(r[1].allegati.size(), 1);
        EXPECT_EQ(r[1].allegati[0].first, QStringLiteral("r240309.log"));
        // The day's file as it was left at midnight, the event lines written into it.
        const QByteArray file = cartella.read(kReport + QStringLiteral("r240309.log"));
        EXPECT_TRUE(file.startsWith(registro));
        EXPECT_TRUE(file.contains("Finestra pi\xf9 alta"));
        EXPECT_EQ(r[1].allegati[0].second, file);
    }
    {
        SCOPED_TRACE("clip");
        AttesoArrivo(r[2], vigilanza, QStringLiteral("Filmato della telecamera"), "Filmato della telecamera");
        ASSERT_EQ(r[2].allegati.size(), 1);
        EXPECT_EQ(r[2].allegati[0].first, QStringLiteral("cam01_240310.avi"));
        EXPECT_EQ(r[2].allegati[0].second, clip);
        EXPECT_EQ(cartella.read(QStringLiteral("CLIENTE/C123456/Avi/cam01_240310.avi")), clip);
    }
    {
        SCOPED_TRACE("link lost");
        AttesoArrivo(r[3], tecnico, QStringLiteral("Centrale non raggiungibile – collegamento perso"),
                     QStringLiteral("La centrale non risponde più.").toUtf8());
    }
    {
        SCOPED_TRACE("link back");
        // A 7-bit text ends with the line end the message needs.
        AttesoArrivo(r[4], tecnico, QStringLiteral("Segnalazione dalla centrale"),
                     "Collegamento ripristinato\r\n");
    }
}

// Port 465 takes implicit TLS from the first byte, with AUTH inside it.
TEST_F(EmailAiosmtpdTest, TlsImplicitoSulla465) {
    ServerSmtp::Opzioni o = Opzioni(ServerSmtp::Tls::Implicito);
    o.porta = 465;
    ServerSmtp s465;
    if (!s465.Avvia(o)) {
        const QString e = s465.errore();
        if (e.contains(QStringLiteral("Errno 13")) || e.contains(QStringLiteral("Errno 98")))
            GTEST_SKIP() << "port 465 cannot be had here";
        FAIL() << e.toStdString();
    }
    Cliente().ImpostazioniEmail = ImpostazioniPer(465);
    link->X().ConnessionePersa();
    TempoZub::Avanza(10);
    ASSERT_TRUE(Arrivati(s465, 1)) << Registro();
    const auto r = s465.Ricevuti();
    ASSERT_EQ(r.size(), 1u);
    AttesoArrivo(r[0], {"tecnico@example.com"},
                 QStringLiteral("Centrale non raggiungibile – collegamento perso"),
                 QStringLiteral("La centrale non risponde più.").toUtf8());
    EXPECT_TRUE(server.Ricevuti().empty());
}

}  // namespace
