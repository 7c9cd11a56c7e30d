// The link tab: the serial port list from zub.ini and the system, the module's
// address and the flags, and the link after Yes, a save and a restart, against
// the panel test peer over TCP on 127.0.0.1 and over a pseudo-terminal.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include "form2b_fixture.h"
#include "peer_form1.h"
#include "zub/link/codici_protocollo.h"

namespace {

// A pseudo-terminal pair: the program's end is the slave's path.
class Pty {
public:
    Pty() : master_(posix_openpt(O_RDWR | O_NOCTTY)) {
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0)
            percorso_ = QString::fromLocal8Bit(ptsname(master_));
    }
    ~Pty() {
        if (master_ >= 0) close(master_);
    }
    QString Percorso() const { return percorso_; }

private:
    int master_;
    QString percorso_;
};

class Form2bCollegamento : public Form2bFixture, public PeerForm1 {
protected:
    void TearDown() override {
        Form2bFixture::TearDown();
        peer.stop();
    }
    void Ini(const QByteArray& testo) { dir.write(QStringLiteral("zub.ini"), testo); }
    QComboBox* Combo1() const { return C<QComboBox>("Combo1"); }
    void Scegli(int voce) {
        Combo1()->setCurrentIndex(voce);
        emit Combo1()->activated(voce);
    }
    // A new session on the saved file, ON LINE pressed.
    void RiavviaEConnetti() {
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
        AtteseBrevi(*form);
        W<QPushButton>("SSCommand_0")->click();
    }
};

TEST_F(Form2bCollegamento, PortsNamedInZubIniAreListedWithTheirNumbersAndPortOneSelectsNoneOfThem) {
    Pty dieci, dodici;
    ASSERT_FALSE(dieci.Percorso().isEmpty());
    Ini("[serial]\nCOM12=" + dodici.Percorso().toLocal8Bit() + "\nCOM10=" + dieci.Percorso().toLocal8Bit() +
        "\nCOM3=/dev/nessuno\n");
    SitoCliente s = SitoDiProva();
    s.MappaCliente.PortaCOM = 1;
    Apri(s);
    ASSERT_EQ(Combo1()->count(), 2);
    EXPECT_EQ(Combo1()->itemText(0), dieci.Percorso() + QStringLiteral(" (COM10)"));
    EXPECT_EQ(Combo1()->itemText(1), dodici.Percorso() + QStringLiteral(" (COM12)"));
    EXPECT_EQ(Combo1()->currentIndex(), -1) << "port 1 is not COM10";
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(Cliente().MappaCliente.PortaCOM, 1) << "an unrelated Yes keeps the port";

    RiApri();
    Scegli(1);
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(Cliente().MappaCliente.PortaCOM, 12);
    RiApri();
    EXPECT_EQ(Combo1()->currentIndex(), 1);
    Chiudi(QMessageBox::No);
}

TEST_F(Form2bCollegamento, ADeviceWithoutNumberTellsHowToNameItAndChangesNothing) {
    SostituisciDispositiviDiSistema([] {
        return std::vector<DispositivoSeriale>{{QStringLiteral("/dev/ttyUSB3"), QStringLiteral("adattatore")},
                                               {QStringLiteral("/dev/ttyS1"), QString()}};
    });
    SitoCliente s = SitoDiProva();
    s.MappaCliente.PortaCOM = 2;
    Apri(s);
    ASSERT_EQ(Combo1()->count(), 2);
    EXPECT_EQ(Combo1()->itemText(0), QStringLiteral("/dev/ttyS1 (COM2)"));
    EXPECT_EQ(Combo1()->currentIndex(), 0);
    EXPECT_EQ(Combo1()->itemText(1), QStringLiteral("/dev/ttyUSB3 - adattatore"));
    RisposteTest::Azzera();
    RisposteTest::Attiva();
    Scegli(1);
    ASSERT_EQ(Messaggi().size(), 1);
    EXPECT_TRUE(Messaggi()[0].startsWith(Msg(305))) << Messaggi()[0].toStdString();
    EXPECT_TRUE(Messaggi()[0].endsWith(QStringLiteral("COM<n>=/dev/ttyUSB3")));
    EXPECT_FALSE(QFile::exists(dir.file("zub.ini"))) << "the window writes nothing there";
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(Cliente().MappaCliente.PortaCOM, 2);
}

TEST_F(Form2bCollegamento, TheSystemsOwnListLoads) {
    SostituisciDispositiviDiSistema(nullptr);
    Apri(SitoDiProva());
    for (int i = 0; i < Combo1()->count(); ++i) EXPECT_FALSE(Combo1()->itemText(i).isEmpty());
    Chiudi(QMessageBox::No);
}

TEST_F(Form2bCollegamento, AddressAndNameExcludeEachOtherWhenTypedNotWhenLoaded) {
    SitoCliente s = SitoDiProva(1);
    s.MappaCliente.IndirizzoIP = {0, 10, 0, 0, 9};
    s.MappaCliente.NomeDNS = QStringLiteral("modulo.example.com");
    s.MappaCliente.Port_IP_KOVRA = 0;
    s.MappaCliente.UsoSocket = 1;
    s.ImpostazioniEmail.SSLNonRichiesto = 1;
    Apri(s);
    QLineEdit* ip = E("txtIP_KOVRA");
    QLineEdit* dns = E("Txt_DNS_Name");
    EXPECT_EQ(ip->text(), QStringLiteral("10.0.0.9"));
    EXPECT_EQ(dns->text(), QStringLiteral("modulo.example.com"));
    EXPECT_EQ(E("TxtNumPortKovra")->text(), QStringLiteral("2101"));
    EXPECT_FALSE(K("chkReq_TLS_SSL")->isChecked());
    EXPECT_TRUE(ClienteStato().UsoDNS);

    Digita(ip, QStringLiteral("1"));
    EXPECT_TRUE(dns->text().isEmpty()) << "typing an address empties the name";
    Digita(dns, QStringLiteral("nas"));
    EXPECT_EQ(ip->text(), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(dns->text(), QStringLiteral("nas"));
    ip->setText(QStringLiteral("10.0.0.5.7"));
    QMouseEvent su(QEvent::MouseButtonRelease, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(dns, &su);
    EXPECT_EQ(ip->text(), QStringLiteral("0.0.0.0")) << "a click on a name in the box";
    ip->setText(QStringLiteral("10.0.0.5.7"));
    dns->clear();
    Chiudi(QMessageBox::Yes);
    const Dati_Cliente& m = Cliente().MappaCliente;
    EXPECT_EQ((std::array<int, 4>{m.IndirizzoIP[1], m.IndirizzoIP[2], m.IndirizzoIP[3], m.IndirizzoIP[4]}),
              (std::array<int, 4>{10, 0, 0, 5}));
    EXPECT_EQ(ClienteStato().StrIP_KOVRA, QStringLiteral("10.0.0.5"));
    EXPECT_FALSE(ClienteStato().UsoDNS);
    EXPECT_EQ(m.Port_IP_KOVRA, 2101);
    EXPECT_EQ(Cliente().ImpostazioniEmail.SSLNonRichiesto, 1);
}

TEST_F(Form2bCollegamento, AfterYesASaveAndARestartTheLinkLogsInAtTheTypedAddressAndPort) {
    const std::string porta = peer.start({});
    ASSERT_FALSE(porta.empty()) << peer.error();
    SitoCliente s = SitoDiProva(1);
    s.MappaCliente.Mappe[1].NomeFile = QStringLiteral("pianta.png");
    s.MappaCliente.CodiceConnessione = QStringLiteral("123456");
    s.MappaCliente.IndirizzoIP = {0, 10, 9, 9, 9};
    Apri(s);
    K("chkUsoSocket")->setChecked(true);
    E("txtIP_KOVRA")->setText(QStringLiteral("127.000.000.001"));
    E("TxtNumPortKovra")->setText(QString::fromStdString(porta));
    Chiudi(QMessageBox::Yes);
    ChiudiPannelloESalva();
    RiavviaEConnetti();
    ASSERT_TRUE(Procedi([&] { return form->Link().Stato().Dlogin == OKTAR_SET; }, 15000));
}

TEST_F(Form2bCollegamento, AfterYesASaveAndARestartTheLinkGoesOverTheChosenSerialPort) {
    panel_peer::Options o;
    o.transport = panel_peer::TransportKind::Pty;
    const std::string percorso = peer.start(o);
    ASSERT_FALSE(percorso.empty()) << peer.error();
    Ini(QByteArray("[serial]\nCOM10=") + percorso.c_str() + "\n");
    SitoCliente s = SitoDiProva(1);
    s.MappaCliente.Mappe[1].NomeFile = QStringLiteral("pianta.png");
    s.MappaCliente.CodiceConnessione = QStringLiteral("123456");
    s.MappaCliente.UsoSocket = 1;
    s.MappaCliente.PortaCOM = 1;
    Apri(s);
    K("chkUsoSocket")->setChecked(false);
    ASSERT_EQ(Combo1()->count(), 1);
    Scegli(0);
    Chiudi(QMessageBox::Yes);
    ChiudiPannelloESalva();
    EXPECT_EQ(SuDisco().MappaCliente.PortaCOM, 10);
    RiavviaEConnetti();
    const auto info = [&] {
        for (const panel_peer::LogEntry& e : peer.log())
            if (e.direction == panel_peer::Direction::FromPc &&
                e.decoded.find("TP_CMD_INFO") != std::string::npos)
                return true;
        return false;
    };
    ASSERT_TRUE(Procedi(info, 15000));
}

}  // namespace
