// The console's mails end to end: the link's seam, the daily log's hand-off
// and Timer1sec's clip mailing, over STARTTLS with AUTH to a real SMTP server
// on 127.0.0.1, with manual time for the timers.
#include <QDir>
#include <QFile>
#include <QProcess>

#include "banco_console.h"
#include "email_banco.h"
#include "support/temp_program_folder.h"
#include "zub/console/email_mittente.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/frame/run_state.h"
#include "zub/frame/sito_cliente.h"
#include "zub/frame/zub_timer.h"
#include "zub/link/collegamento.h"
#include "zub/maps/stato_mappe.h"

namespace {

const QString kAvi = QStringLiteral("CLIENTE/C123456/Avi/");
const QString kAviMail = QStringLiteral("CLIENTE/C123456/Avi/AviMail/");

class EmailConsoleTest : public BancoConsole {
protected:
    EmailConsoleTest() : peer(Opzioni()) {
        TestiZub().Imposta(271, QStringLiteral("Filmato della telecamera"));
        Cliente().ImpostazioniEmail = ImpostazioniPer(peer.porta());
        m().TipoLink = Protocollo_X;
        m().EmailFileAvi = 1;
        m().IndirizziEmail[1] = QStringLiteral("tecnico@example.com");
        m().IndirizziEmail[2] = QStringLiteral("vigilanza@example.com");
        QDir().mkpath(cartella.file(kAviMail));
        Collega();
        console->Mittente().ImpostaFileCA(Certificati().ca());
        console->Mittente().ImpostaTempi(3000, 5000);
        Accendi();
    }
    ~EmailConsoleTest() override { Scollega(); }
    void SetUp() override { ASSERT_TRUE(Certificati().pronti()) << Certificati().errore().toStdString(); }
    static SmtpPeer::Opzioni Opzioni() {
        SmtpPeer::Opzioni o = OpzioniPeer();
        o.rifiutati = {QStringLiteral("rifiuta@example.com")};
        return o;
    }
    // Timer1sec on from ON LINE, as the link's login leaves it.
    void OnLine() {
        console->RiavviaContatoreClip();
        console->AbilitaTimer1sec(true);
    }
    void Secondi(int n) {
        for (int i = 0; i < n; ++i) TempoZub::Avanza(1000);
    }
    bool Arrivati(std::size_t n) {
        return Attendi([&] { return peer.ricevuti().size() >= n && console->Mittente().InCorso() == 0; });
    }
    void Clip(const QString& nome, const QByteArray& dati) { cartella.write(kAviMail + nome, dati); }
    bool InAvi(const QString& nome) { return QFile::exists(cartella.file(kAvi + nome)); }
    bool InAttesa(const QString& nome) { return QFile::exists(cartella.file(kAviMail + nome)); }
    QString UltimaRiga() {
        const QStringList& r = console->Mittente().Registro().Righe();
        return r.isEmpty() ? QString() : r.last();
    }

    SmtpPeer peer;
};

void AttesoArrivo(const SmtpPeer::Ricevuto& r, const QByteArray& destinatario, const QString& oggetto,
                  const QString& corpo) {
    EXPECT_TRUE(r.cifrato);
    EXPECT_EQ(r.utente, kUtente.toUtf8());
    EXPECT_EQ(r.destinatari, QList<QByteArray>{destinatario});
    EXPECT_FALSE(QByteArray(r.dati).replace("\r\n", "").contains('\n'));
    const MessaggioLetto l = LeggiMessaggio(r.dati);
    EXPECT_EQ(l.intestazione("From"), "ZUB <centrale@example.com>");
    EXPECT_EQ(DecodificaParole(l.intestazione("Subject")), oggetto);
    EXPECT_EQ(l.testo, corpo);
}

// The table's six mails, each as it is prepared; the ones of the link's seam
// are prepared within one TmrInviaEmail interval and all arrive, in order.
TEST_F(EmailConsoleTest, LeSeiEmailArrivanoEsatte) {
    cartella.write(QStringLiteral("CLIENTE/C123456/Report/r240309.log"), "> 23:59:00 - ieri\r\n");
    Clip(QStringLiteral("cam1.avi"), QByteArray(5000, '\x9c'));
    const QString linee = QStringLiteral("\n> 10:00:00 - M1  1 -> Porta \n> 10:00:01 - M2  2 -> Finestra ");
    console->InviaEmail(m().IndirizziEmail[2], Msg(244), linee);
    console->InviaEmail(m().IndirizziEmail[2], Msg(244), QStringLiteral("\n> 10:00:02 - M3  3 -> Retro "));
    console->InviaEmail(m().IndirizziEmail[1], Msg(165), Msg(166));
    console->InviaEmail(m().IndirizziEmail[1], Msg(244), Msg(272));
    console->ConsegnaEmailAllegato({m().IndirizziEmail[2], Msg(266), Msg(266),
                                    cartella.file(QStringLiteral("CLIENTE/C123456/Report/r240309.log"))});
    TempoZub::Avanza(10);
    ASSERT_TRUE(Arrivati(5));
    OnLine();
    Secondi(6);
    ASSERT_TRUE(Arrivati(6));
    const auto r = peer.ricevuti();
    ASSERT_EQ(r.size(), 6u);
    AttesoArrivo(r[0], "vigilanza@example.com", "M244",
                 "\r\n> 10:00:00 - M1  1 -> Porta \r\n> 10:00:01 - M2  2 -> Finestra ");
    AttesoArrivo(r[1], "vigilanza@example.com", "M244", "\r\n> 10:00:02 - M3  3 -> Retro ");
    AttesoArrivo(r[2], "tecnico@example.com", "M165", "M166");
    AttesoArrivo(r[3], "tecnico@example.com", "M244", "M272");
    AttesoArrivo(r[4], "vigilanza@example.com", "M266", "M266");
    EXPECT_EQ(LeggiMessaggio(r[4].dati).allegato, "> 23:59:00 - ieri\r\n");
    AttesoArrivo(r[5], "vigilanza@example.com", "Filmato della telecamera", "Filmato della telecamera");
    EXPECT_EQ(LeggiMessaggio(r[5].dati).allegato, QByteArray(5000, '\x9c'));
    EXPECT_EQ(LeggiMessaggio(r[5].dati).nomeAllegato, QStringLiteral("cam1.avi"));
}

// First look at the sixth tick after ON LINE, then one clip a look, in name
// order; a name starting with "." is never taken and a clip already in Avi/
// is replaced.
TEST_F(EmailConsoleTest, TreClipUnaPerSguardoInOrdineDiNome) {
    Clip(QStringLiteral("c.avi"), "CCC");
    Clip(QStringLiteral("a.avi"), "AAA");
    Clip(QStringLiteral("b.avi"), "BBB");
    Clip(QStringLiteral(".d.avi"), "in corso");
    cartella.write(kAvi + QStringLiteral("b.avi"), "vecchio");
    OnLine();
    Secondi(5);
    EXPECT_TRUE(InAttesa(QStringLiteral("a.avi")));
    Secondi(1);
    EXPECT_FALSE(InAttesa(QStringLiteral("a.avi")));
    EXPECT_TRUE(InAvi(QStringLiteral("a.avi")));
    EXPECT_TRUE(InAttesa(QStringLiteral("b.avi")));
    Secondi(6);
    EXPECT_EQ(cartella.read(kAvi + QStringLiteral("b.avi")), "BBB");
    Secondi(6);
    Secondi(12);
    ASSERT_TRUE(Arrivati(3));
    const auto r = peer.ricevuti();
    ASSERT_EQ(r.size(), 3u);
    EXPECT_EQ(LeggiMessaggio(r[0].dati).allegato, "AAA");
    EXPECT_EQ(LeggiMessaggio(r[1].dati).allegato, "BBB");
    EXPECT_EQ(LeggiMessaggio(r[2].dati).allegato, "CCC");
    EXPECT_TRUE(InAttesa(QStringLiteral(".d.avi")));
    EXPECT_FALSE(InAvi(QStringLiteral(".d.avi")));
    EXPECT_EQ(console->ContatoreEmailAvi, 5);
}

TEST_F(EmailConsoleTest, SenzaEmailFileAviNienteENessunConteggio) {
    m().EmailFileAvi = 0;
    Clip(QStringLiteral("a.avi"), "AAA");
    OnLine();
    Secondi(12);
    EXPECT_TRUE(InAttesa(QStringLiteral("a.avi")));
    EXPECT_EQ(console->ContatoreEmailAvi, 5);
    EXPECT_TRUE(console->DestinatarioEmail.isEmpty());
}

// The look fills the slot only when it takes a clip: a mail prepared just
// before keeps its own subject and lines.
TEST_F(EmailConsoleTest, SguardoSenzaClipNonToccaLaMailPreparata) {
    OnLine();
    Secondi(5);
    console->InviaEmail(m().IndirizziEmail[2], Msg(244), QStringLiteral("\nriga"));
    Secondi(1);
    ASSERT_TRUE(Arrivati(1));
    AttesoArrivo(peer.ricevuti()[0], "vigilanza@example.com", "M244", "\r\nriga");
    EXPECT_EQ(console->OggettoEmail, QStringLiteral("M244"));
}

// A failed mail or a refused address leaves the clip in Avi/, with a log line.
TEST_F(EmailConsoleTest, ClipConMailFallitaRestaInAvi) {
    for (const char* indirizzo : {"rifiuta@example.com", ""}) {
        SCOPED_TRACE(indirizzo);
        m().IndirizziEmail[2] = QString::fromLatin1(indirizzo);
        const QString nome = QStringLiteral("x%1.avi").arg(*indirizzo ? 1 : 2);
        Clip(nome, "XXX");
        console->ContatoreEmailAvi = 0;
        console->AbilitaTimer1sec(true);
        Secondi(1);
        ASSERT_TRUE(Attendi([&] { return console->Mittente().InCorso() == 0; }));
        EXPECT_TRUE(InAvi(nome));
        EXPECT_FALSE(InAttesa(nome));
        EXPECT_TRUE(UltimaRiga().startsWith(QStringLiteral("e-mail NOT sent"))) << UltimaRiga().toStdString();
    }
    EXPECT_TRUE(peer.ricevuti().empty());
}

// A clip that stays in Avi/AviMail/ after its copy is mailed once a run.
TEST_F(EmailConsoleTest, ClipNonCancellabileMandataUnaVolta) {
    Clip(QStringLiteral("a.avi"), "AAA");
    Clip(QStringLiteral("b.avi"), "BBB");
    const QString fisso = cartella.file(kAviMail + QStringLiteral("a.avi"));
    if (QProcess::execute(QStringLiteral("/usr/bin/chattr"), {QStringLiteral("+i"), fisso}) != 0)
        GTEST_SKIP() << "this file system keeps no immutable files";
    OnLine();
    Secondi(6);
    const QString riga = UltimaRiga();
    Secondi(18);
    QProcess::execute(QStringLiteral("/usr/bin/chattr"), {QStringLiteral("-i"), fisso});
    ASSERT_TRUE(Arrivati(2));
    const auto r = peer.ricevuti();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(LeggiMessaggio(r[0].dati).allegato, "AAA");
    EXPECT_EQ(LeggiMessaggio(r[1].dati).allegato, "BBB");
    EXPECT_TRUE(riga.contains(QStringLiteral("mailed once"))) << riga.toStdString();
    EXPECT_TRUE(InAvi(QStringLiteral("a.avi")));
}

TEST_F(EmailConsoleTest, SenzaLoginNessunoSguardo) {
    link->Stato().Dlogin = OKTAR_RST;
    Clip(QStringLiteral("a.avi"), "AAA");
    console->ContatoreEmailAvi = 0;
    console->AbilitaTimer1sec(true);
    Secondi(6);
    EXPECT_TRUE(InAttesa(QStringLiteral("a.avi")));
}

}  // namespace
