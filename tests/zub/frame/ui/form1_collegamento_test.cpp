// The main window with its panel link against the panel test peer: the command
// bar's link buttons, the message line and the console row as the operator
// sees them, and the save button's failure.
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "form1_fixture.h"
#include "peer_form1.h"
#include "zub/frame/messaggi_cliente.h"

namespace {

class Form1Collegamento : public Form1Fixture, public PeerForm1 {
protected:
    void TearDown() override {
        Form1Fixture::TearDown();
        peer.stop();
    }

    SitoCliente SitoTcp() {
        SitoCliente s = Sito();
        s.MappaCliente.Mappe[1].NomeFile = QStringLiteral("pianta.png");
        CollegaAlPeer(s.MappaCliente);
        return s;
    }
    void AtteseBrevi() { PeerForm1::AtteseBrevi(*form); }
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
