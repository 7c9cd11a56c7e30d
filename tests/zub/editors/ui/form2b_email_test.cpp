// The test mail of the SMTP settings against Debian's aiosmtpd on 127.0.0.1:
// it goes out on the mail worker with the typed settings, its result comes in
// a box, and neither a silent server nor a closed window holds the program.
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "form2b_fixture.h"
#include "smtp_peer/certificati_prova.h"
#include "support/server_smtp.h"
#include "zub/console/email_mittente.h"
#include "zub/console/servizi_console_minimi.h"

namespace {

const QString kUtenteSmtp = QStringLiteral("zub");
const QString kPasswordSmtp = QStringLiteral("Pr0va!segreta");

CertificatiProva& Certificati() {
    static CertificatiProva c;
    return c;
}

class Form2bEmail : public Form2bFixture {
protected:
    void SetUp() override {
        Form2bFixture::SetUp();
        ASSERT_TRUE(Certificati().pronti()) << Certificati().errore().toStdString();
    }
    void TearDown() override {
        if (form) {
            for (const QString& r : form->ContestoForm2b().MittenteProva().Registro().Righe())
                EXPECT_FALSE(r.contains(kPasswordSmtp)) << r.toStdString();
        }
        for (const QString& m : Messaggi()) EXPECT_FALSE(m.contains(kPasswordSmtp)) << m.toStdString();
        Form2bFixture::TearDown();
    }
    // The window open with the SMTP settings typed for a server on port porta.
    void ApriConServer(quint16 porta) {
        SitoCliente s = SitoDiProva();
        s.MappaCliente.IndirizziEmail[2] = QStringLiteral("tecnico@example.com");
        Apri(s);
        form->ContestoForm2b().MittenteProva().ImpostaFileCA(Certificati().ca());
        form->ContestoForm2b().MittenteProva().ImpostaTempi(5000, 20000);
        E("EmailHostServer")->setText(QStringLiteral("127.0.0.1"));
        E("TxtPortaSMTP")->setText(QString::number(porta));
        E("TxtUsernameSMTP")->setText(kUtenteSmtp);
        E("TxtPasswordSMTP")->setText(kPasswordSmtp);
        E("TxtMittenteSMTP")->setText(QStringLiteral("centrale@example.com"));
        K("chkReq_TLS_SSL")->setChecked(true);
        RisposteTest::Azzera();
        RisposteTest::Attiva();
    }
    // Handles events until a box shows the test's result.
    QString Esito(int ms = 30000) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms) {
            for (const QString& m : Messaggi())
                if (m.startsWith(QLatin1String("TEST "))) return m;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(2);
        }
        return {};
    }
    static quint16 PortaChiusa() {
        QTcpServer s;
        s.listen(QHostAddress::LocalHost);
        return s.serverPort();
    }
};

TEST_F(Form2bEmail, TheTestMailArrivesWithTheTypedSettingsAndSaysTestOk) {
    ServerSmtp server;
    ServerSmtp::Opzioni o;
    o.certificato = Certificati().certificato();
    o.chiave = Certificati().chiave();
    o.utente = kUtenteSmtp;
    o.password = kPasswordSmtp;
    ASSERT_TRUE(server.Avvia(o)) << server.errore().toStdString();
    ApriConServer(server.porta());
    QPushButton* prova = B("cmdTestEmail");
    ASSERT_TRUE(prova->isEnabled());
    prova->click();
    EXPECT_FALSE(prova->isEnabled()) << "until the result's box closes";
    EXPECT_EQ(Esito(), QStringLiteral("TEST OK"));
    EXPECT_TRUE(prova->isEnabled());
    const auto ricevuti = server.Ricevuti();
    ASSERT_EQ(ricevuti.size(), 1u);
    const ServerSmtp::Ricevuto& r = ricevuti[0];
    EXPECT_EQ(r.oggetto, QStringLiteral("ZUB: TEST MAIL "));
    EXPECT_EQ(r.testo.trimmed(), QByteArray("ZUB: TEST MAIL"));
    EXPECT_EQ(r.destinatari, QList<QByteArray>{"tecnico@example.com"});
    EXPECT_EQ(r.mittente, QByteArray("centrale@example.com"));
    EXPECT_EQ(r.da, QStringLiteral("ZUB <centrale@example.com>"));
    EXPECT_TRUE(r.cifrato);
    EXPECT_EQ(r.utente, kUtenteSmtp.toUtf8());
    // The shared mail texts keep the test's values.
    EXPECT_EQ(form->Console().OggettoEmail, QStringLiteral("ZUB: TEST MAIL "));
    EXPECT_EQ(form->Console().DestinatarioEmail, QStringLiteral("tecnico@example.com"));
    EXPECT_EQ(Cliente().ImpostazioniEmail.Server, QString()) << "nothing is stored by a test";
}

TEST_F(Form2bEmail, AClosedPortOrAPortTheLayerRefusesGivesTestError) {
    ApriConServer(PortaChiusa());
    B("cmdTestEmail")->click();
    const QString chiusa = Esito();
    EXPECT_TRUE(chiusa.startsWith(QStringLiteral("TEST ERROR : 7 "))) << chiusa.toStdString();
    for (const char* porta : {"", "0", "abc"}) {
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        E("TxtPortaSMTP")->setText(QLatin1String(porta));
        B("cmdTestEmail")->click();
        const QString rifiuto = Esito();
        EXPECT_TRUE(rifiuto.startsWith(QStringLiteral("TEST ERROR : -7 ")))
            << porta << " " << rifiuto.toStdString();
    }
    EXPECT_EQ(form->ContestoForm2b().MittenteProva().Registro().Righe().size(), 1) << "nothing else was sent";
}

TEST_F(Form2bEmail, ASilentServerHoldsOnlyTheWorkerAndAResultAfterTheCloseComesOverTheMainWindow) {
    QTcpServer silenzioso;
    ASSERT_TRUE(silenzioso.listen(QHostAddress::LocalHost));
    QList<QTcpSocket*> accettati;
    QObject::connect(&silenzioso, &QTcpServer::newConnection,
                     [&] { accettati << silenzioso.nextPendingConnection(); });
    ApriConServer(silenzioso.serverPort());
    form->ContestoForm2b().MittenteProva().ImpostaTempi(2000, 3000);
    B("cmdTestEmail")->click();
    EXPECT_EQ(form->ContestoForm2b().MittenteProva().InCorso(), 1) << "the click returns at once";
    // The main window's timers run while the server holds the send.
    int scatti = 0;
    QTimer battito;
    QObject::connect(&battito, &QTimer::timeout, [&] { ++scatti; });
    battito.start(20);
    QElapsedTimer t;
    t.start();
    while (accettati.isEmpty() && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_FALSE(accettati.isEmpty());
    while (scatti < 5 && t.elapsed() < 10000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_GE(scatti, 5);
    EXPECT_EQ(form->ContestoForm2b().MittenteProva().InCorso(), 1) << "the send is still held";
    EXPECT_TRUE(Messaggi().isEmpty());

    Chiudi(QMessageBox::No);
    ASSERT_EQ(form->ContestoForm2b().Finestra(), nullptr);
    const QString esito = Esito();
    EXPECT_TRUE(esito.startsWith(QStringLiteral("TEST ERROR : 28 "))) << esito.toStdString();
}

TEST_F(Form2bEmail, TheButtonFollowsTheServerBoxAndThePasswordIsShownAsStars) {
    ApriConServer(PortaChiusa());
    QPushButton* prova = B("cmdTestEmail");
    E("EmailHostServer")->clear();
    EXPECT_FALSE(prova->isEnabled());
    Digita(E("EmailHostServer"), QStringLiteral("s"));
    EXPECT_TRUE(prova->isEnabled());
    for (const char* nome :
         {"TxtPasswordSMTP", "txtAccountTipo_0", "txtAccountTipo_1", "txtAccountConnessione", "CodiceOP_0"}) {
        EXPECT_EQ(E(QLatin1String(nome))->echoMode(), QLineEdit::Password) << nome;
        EXPECT_EQ(E(QLatin1String(nome))->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter), u'*')
            << nome;
    }
}

}  // namespace
