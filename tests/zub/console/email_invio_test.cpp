// The sender against a real SMTP server on 127.0.0.1, and the local hand-off
// through a stand-in program.
#include <QFile>
#include <QTimer>

#include "email_banco.h"
#include "panel_peer/free_port.h"
#include "support/temp_program_folder.h"
#include "zub/console/email_mittente.h"

namespace {

class EmailInvioTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Certificati().pronti()) << Certificati().errore().toStdString();
        mittente.Registro().ScriviSyslog(false);
        mittente.ImpostaFileCA(Certificati().ca());
        mittente.ImpostaTempi(3000, 5000);
    }
    void TearDown() override {
        for (const QString& r : mittente.Registro().Righe())
            EXPECT_FALSE(r.contains(kPassword)) << r.toStdString();
    }
    // Sends one mail and waits for its result while the window thread runs.
    EsitoEmail Invia(const Dati_Email& imp, const DatiEmail& email) {
        std::vector<EsitoEmail> esiti;
        QObject contesto;
        QObject::connect(&mittente, &MittenteEmail::Esito, &contesto,
                         [&](const EsitoEmail& e) { esiti.push_back(e); });
        mittente.Invia(imp, email);
        EXPECT_TRUE(Attendi([&] { return esiti.size() == 1; }));
        return esiti.empty() ? EsitoEmail{} : esiti.front();
    }
    static DatiEmail Semplice() {
        return {
            QStringLiteral("vigilanza@example.com"), QStringLiteral("Allarme"), QStringLiteral("riga"), {}};
    }

    TempProgramFolder cartella;
    MittenteEmail mittente;
};

TEST_F(EmailInvioTest, StartTlsConAuthArrivaEsatta) {
    SmtpPeer peer(OpzioniPeer());
    QByteArray clip;
    for (int i = 0; i < 70000; ++i) clip += static_cast<char>((i * 31) ^ (i >> 8));
    cartella.write(QStringLiteral("cam 01.avi"), clip);
    const DatiEmail email{QStringLiteral("vigilanza@example.com; capo@example.com"),
                          QStringLiteral("Zona aperta: ingresso è"),
                          QStringLiteral("\n> 10:00:00 - ALLARME  1 -> Porta \n.\n..riga"),
                          cartella.file(QStringLiteral("cam 01.avi"))};
    const EsitoEmail esito = Invia(ImpostazioniPer(peer.porta()), email);
    EXPECT_TRUE(esito.riuscito()) << esito.testo.toStdString();
    ASSERT_EQ(peer.ricevuti().size(), 1u);
    const SmtpPeer::Ricevuto r = peer.ricevuti()[0];
    EXPECT_TRUE(r.cifrato);
    EXPECT_EQ(r.utente, kUtente.toUtf8());
    EXPECT_EQ(r.mittente, "centrale@example.com");
    EXPECT_EQ(r.destinatari, (QList<QByteArray>{"vigilanza@example.com", "capo@example.com"}));
    EXPECT_FALSE(QByteArray(r.dati).replace("\r\n", "").contains('\n'));
    const MessaggioLetto l = LeggiMessaggio(r.dati);
    EXPECT_EQ(l.intestazione("From"), "ZUB <centrale@example.com>");
    EXPECT_EQ(DecodificaParole(l.intestazione("Subject")), email.OggettoEmail);
    EXPECT_EQ(l.testo, QStringLiteral("\r\n> 10:00:00 - ALLARME  1 -> Porta \r\n.\r\n..riga"));
    EXPECT_EQ(l.nomeAllegato, QStringLiteral("cam 01.avi"));
    EXPECT_EQ(l.allegato, clip);
    ASSERT_FALSE(mittente.Registro().Righe().isEmpty());
    EXPECT_TRUE(mittente.Registro().Righe().last().startsWith(QStringLiteral("e-mail sent")));
}

TEST_F(EmailInvioTest, TlsImplicitoSulla465EInChiaroSeNonRichiesto) {
    {
        SmtpPeer::Opzioni o = OpzioniPeer(SmtpPeer::Tls::Implicito);
        o.porta = 465;
        SmtpPeer peer(o);
        if (peer.porta() != 465) GTEST_SKIP() << "port 465 is taken";
        EXPECT_TRUE(Invia(ImpostazioniPer(465), Semplice()).riuscito());
        ASSERT_EQ(peer.ricevuti().size(), 1u);
        EXPECT_TRUE(peer.ricevuti()[0].cifrato);
    }
    SmtpPeer peer(OpzioniPeer(SmtpPeer::Tls::Nessuno));
    EXPECT_TRUE(Invia(ImpostazioniPer(peer.porta(), 1), Semplice()).riuscito());
    ASSERT_EQ(peer.ricevuti().size(), 1u);
    EXPECT_FALSE(peer.ricevuti()[0].cifrato);
}

TEST_F(EmailInvioTest, SenzaUtenteNessunAuth) {
    SmtpPeer::Opzioni o = OpzioniPeer();
    o.utente.clear();
    SmtpPeer peer(o);
    Dati_Email imp = ImpostazioniPer(peer.porta());
    imp.Utente.clear();
    EXPECT_TRUE(Invia(imp, Semplice()).riuscito());
    EXPECT_FALSE(peer.comandi().join(u'\n').contains(QStringLiteral("AUTH")));
}

TEST_F(EmailInvioTest, DestinatarioSenzaChioccioleRifiutato) {
    SmtpPeer peer(OpzioniPeer());
    for (const char* d : {"vigilanza.example.com", "", "a@b.it;nessuno"}) {
        DatiEmail e = Semplice();
        e.DestinatarioEmail = QString::fromLatin1(d);
        const EsitoEmail esito = Invia(ImpostazioniPer(peer.porta()), e);
        EXPECT_EQ(esito.codice, EsitoEmail::DestinatarioRifiutato) << d;
        EXPECT_TRUE(mittente.Registro().Righe().last().contains(QStringLiteral("NOT sent")));
    }
    EXPECT_EQ(peer.connessioni(), 0);
}

// Each failure is logged with its code, recipient and subject while a timer
// of the window thread keeps ticking.
TEST_F(EmailInvioTest, FallimentiRegistratiSenzaFermareLaFinestra) {
    struct Caso {
        const char* nome;
        SmtpPeer::Opzioni opzioni;
        int codice;
        bool altraCa = false;
        bool portaChiusa = false;
    };
    SmtpPeer::Opzioni rifiuto = OpzioniPeer();
    rifiuto.rifiutati = {QStringLiteral("vigilanza@example.com")};
    SmtpPeer::Opzioni muto = OpzioniPeer();
    muto.muto = true;
    SmtpPeer::Opzioni senzaPassword = OpzioniPeer();
    senzaPassword.password = QStringLiteral("altra");
    const Caso casi[] = {
        {"wrong password", senzaPassword, 67},
        {"refused recipient", rifiuto, 55},
        {"closed port", OpzioniPeer(), 7, false, true},
        {"silent server", muto, 28},
        {"untrusted certificate", OpzioniPeer(), 60, true},
        {"no STARTTLS offered", OpzioniPeer(SmtpPeer::Tls::Nessuno), 64},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        SmtpPeer peer(c.opzioni);
        mittente.ImpostaFileCA(c.altraCa ? Certificati().altraCa() : Certificati().ca());
        mittente.ImpostaTempi(3000, 1500);
        int tic = 0;
        QTimer finestra;
        QObject::connect(&finestra, &QTimer::timeout, [&] { ++tic; });
        finestra.start(10);
        const EsitoEmail esito =
            Invia(ImpostazioniPer(c.portaChiusa ? static_cast<quint16>(panel_peer::FreeLoopbackPort())
                                                : peer.porta()),
                  Semplice());
        EXPECT_EQ(esito.codice, c.codice) << esito.testo.toStdString();
        EXPECT_TRUE(peer.ricevuti().empty());
        const QString riga = mittente.Registro().Righe().last();
        EXPECT_TRUE(riga.startsWith(QStringLiteral("e-mail NOT sent by SMTP %1:").arg(c.codice)))
            << riga.toStdString();
        EXPECT_TRUE(riga.contains(QStringLiteral("vigilanza@example.com")));
        EXPECT_TRUE(riga.contains(QStringLiteral("Allarme")));
        if (c.codice == 28) {
            EXPECT_GT(tic, 20);
        }
    }
}

TEST_F(EmailInvioTest, InCodaUnaDopoLAltraInOrdine) {
    SmtpPeer peer(OpzioniPeer());
    int esiti = 0;
    QObject::connect(&mittente, &MittenteEmail::Esito, [&] { ++esiti; });
    for (int i = 1; i <= 3; ++i)
        mittente.Invia(
            ImpostazioniPer(peer.porta()),
            {QStringLiteral("a@b.it"), QStringLiteral("M%1").arg(i), QStringLiteral("corpo %1").arg(i), {}});
    EXPECT_EQ(mittente.InCorso(), 3);
    ASSERT_TRUE(Attendi([&] { return esiti == 3; }));
    ASSERT_EQ(peer.ricevuti().size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(LeggiMessaggio(peer.ricevuti()[i].dati).intestazione("Subject"),
                  QByteArray("M") + char('1' + i));
    EXPECT_EQ(mittente.InCorso(), 0);
}

class EmailLocaleTest : public EmailInvioTest {
protected:
    // A stand-in sendmail: keeps its arguments and its input, ends with `uscita`.
    QString Programma(int uscita) {
        const QString p = cartella.file(QStringLiteral("sendmail"));
        cartella.write(
            QStringLiteral("sendmail"),
            QStringLiteral("#!/bin/sh\necho \"$@\" > '%1/argomenti'\ncat > '%1/messaggio'\nexit %2\n")
                .arg(cartella.path())
                .arg(uscita)
                .toUtf8());
        QFile::setPermissions(p, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return p;
    }
};

TEST_F(EmailLocaleTest, ServerVuotoVaAlProgrammaLocale) {
    SmtpPeer peer(OpzioniPeer());
    mittente.ImpostaProgrammaLocale(Programma(0));
    Dati_Email imp = ImpostazioniPer(peer.porta());
    imp.Server.clear();
    const EsitoEmail esito = Invia(imp, Semplice());
    EXPECT_TRUE(esito.riuscito()) << esito.testo.toStdString();
    EXPECT_TRUE(esito.locale);
    EXPECT_EQ(cartella.read(QStringLiteral("argomenti")), "-t -i\n");
    const MessaggioLetto l = LeggiMessaggio(cartella.read(QStringLiteral("messaggio")));
    EXPECT_EQ(l.intestazione("To"), "vigilanza@example.com");
    EXPECT_EQ(l.intestazione("From"), "ZUB <centrale@example.com>");
    EXPECT_EQ(l.intestazione("Subject"), "Allarme");
    EXPECT_EQ(l.testo, QStringLiteral("riga"));
    EXPECT_EQ(peer.connessioni(), 0);
}

TEST_F(EmailLocaleTest, ProgrammaMancanteOFallitoRegistrato) {
    Dati_Email imp = ImpostazioniPer(25);
    imp.Server.clear();
    mittente.ImpostaProgrammaLocale(cartella.file(QStringLiteral("nessuno")));
    EXPECT_EQ(Invia(imp, Semplice()).codice, EsitoEmail::ProgrammaMancante);
    EXPECT_TRUE(mittente.Registro().Righe().last().contains(QStringLiteral("is missing: nothing sent")));
    mittente.ImpostaProgrammaLocale(Programma(75));
    EXPECT_EQ(Invia(imp, Semplice()).codice, EsitoEmail::ProgrammaFallito);
    EXPECT_TRUE(mittente.Registro().Righe().last().contains(QStringLiteral("status 75")));
}

}  // namespace
