// The main window with its panel link against the panel test peer: the command
// bar's link buttons, the message line and the console row as the operator
// sees them, and the save button's failure.
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QThread>

#include "form1_fixture.h"
#include "panel_peer/panel_peer.h"
#include "zub/frame/messaggi_cliente.h"

namespace {

class Form1Collegamento : public Form1Fixture {
protected:
    panel_peer::PanelPeer peer;
    qint64 debito = 0;

    void TearDown() override {
        Form1Fixture::TearDown();
        peer.stop();
    }

    SitoCliente SitoTcp() {
        SitoCliente s = Sito();
        const std::string porta = peer.start(panel_peer::Options{});
        EXPECT_FALSE(porta.empty());
        Dati_Cliente& m = s.MappaCliente;
        m.Mappe[1].NomeFile = QStringLiteral("pianta.png");
        m.CodiceConnessione = QStringLiteral("123456");
        m.UsoSocket = 1;
        m.IndirizzoIP = {0, 127, 0, 0, 1};
        m.Port_IP_KOVRA = std::stoi(porta);
        return s;
    }
    // Shortened waits; manual time catches up with their full length.
    void AtteseBrevi() {
        form->Link().ImpostaAttesa([this](int ms) {
            debito += ms;
            form->Link().AttesaTrasporto(ms / 25);
        });
    }
    bool Procedi(const std::function<bool()>& fatto, int ms) {
        QElapsedTimer reale;
        reale.start();
        while (!fatto()) {
            if (reale.elapsed() > ms) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
            TempoZub::Avanza(5 + debito);
            debito = 0;
        }
        return true;
    }
    QString Linea() const { return W<QLabel>("lblVisualizzaMess")->text(); }
};

}  // namespace

TEST_F(Form1Collegamento, OnLineAndOffLineButtonsRunTheLinkAndTheWindowShowsIt) {
    ScriviCliente(SitoTcp());
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    AtteseBrevi();
    QPushButton* onLine = W<QPushButton>("SSCommand_0");
    QPushButton* offLine = W<QPushButton>("SSCommand_4");
    ASSERT_TRUE(onLine->isEnabled());
    onLine->click();
    EXPECT_FALSE(onLine->isEnabled());
    EXPECT_FALSE(W<QPushButton>("SSCommand_1")->isEnabled());
    ASSERT_TRUE(Procedi([&] { return form->Link().Stato().Dlogin == OKTAR_SET; }, 10000));
    EXPECT_EQ(Linea(), u' ' + Msg(134) + u' ');
    EXPECT_FALSE(W<QLabel>("ImgInfo")->isHidden());
    EXPECT_TRUE(offLine->isEnabled());
    for (const char* comando : {"EscRecZona", "AttDisOC", "AccON", "AccPE", "cmdMEM"})
        EXPECT_TRUE(W<QPushButton>(comando)->isEnabled()) << comando;
    // tmrVisMes empties the line 10 s later.
    ASSERT_TRUE(Procedi([&] { return Linea().isEmpty(); }, 10000));
    EXPECT_TRUE(W<QLabel>("ImgInfo")->isHidden());

    offLine->click();
    EXPECT_FALSE(onLine->isEnabled());
    EXPECT_FALSE(offLine->isEnabled());
    EXPECT_FALSE(W<QPushButton>("EscRecZona")->isEnabled());
    EXPECT_TRUE(form->Link().Stato().AttesaLOGOUT);
    ASSERT_TRUE(Procedi([&] { return onLine->isEnabled(); }, 10000));
    EXPECT_FALSE(form->Link().Stato().AttesaLOGOUT);
    EXPECT_TRUE(W<QPushButton>("SSCommand_1")->isEnabled()) << "the installer gets the configuration back";
}

TEST_F(Form1Collegamento, AFailedSaveIsShownAndKeepsTheSaveButtonAlsoWithAutomaticReconnection) {
    SitoCliente s = Sito();
    s.MappaCliente.RiconnessioneAutomatica = 1;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    QPushButton* salva = W<QPushButton>("SSCommand_2");
    salva->setEnabled(true);
    ASSERT_TRUE(QFile::setPermissions(FileCliente(QString::fromLatin1(kCliente)), QFileDevice::ReadOwner));
    RisposteTest::Azzera();
    RisposteTest::Accoda(QMessageBox::Yes);
    RisposteTest::Accoda(QMessageBox::Ok);
    salva->click();
    const QStringList mostrati = Messaggi();
    ASSERT_EQ(mostrati.size(), 2);
    EXPECT_EQ(mostrati[0], Msg(102));
    EXPECT_TRUE(mostrati[1].startsWith(Msg(kMsgSalvataggioNonRiuscito))) << mostrati[1].toStdString();
    EXPECT_TRUE(salva->isEnabled());

    // Saved at the second try, the button goes off.
    ASSERT_TRUE(QFile::setPermissions(FileCliente(QString::fromLatin1(kCliente)),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    RisposteTest::Accoda(QMessageBox::Yes);
    salva->click();
    EXPECT_FALSE(salva->isEnabled());
}
