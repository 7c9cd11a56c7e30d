#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "form1_fixture.h"
#include "zub/frame/layout_twip.h"

namespace {

class Layout_Form1 : public Form1Fixture {
protected:
    void AvviaMostrata(const SitoCliente& sito, const char* codice = kCodiceInstallatore,
                       const QString& altro = {}) {
        ScriviCliente(sito);
        ASSERT_EQ(Avvia(Riga(codice, altro)), EsitoAvvio::Avviato);
        form->show();
        QApplication::processEvents();
        RisposteTest::Azzera();
        RisposteTest::Attiva();
    }
    void Ridimensiona(int larghezza, int altezza) { RidimensionaEsterne(larghezza, altezza); }
};

TEST_F(Layout_Form1, StandaloneWindowKeepsItsSizeUnlessTheConfigurationPanelIsOpen) {
    AvviaMostrata(Sito());
    ASSERT_TRUE(form->BordoSizable());
    Ridimensiona(900, 700);
    EXPECT_EQ(Esterne(), QSize(1024, 768));

    W<PannelloConfigurazione>("SSPnConfig")->ImpostaAperto(true);
    Ridimensiona(900, 700);
    EXPECT_EQ(Esterne(), QSize(900, 700));

    W<PannelloConfigurazione>("SSPnConfig")->ImpostaAperto(false);
    Ridimensiona(1000, 700);
    EXPECT_EQ(Esterne(), QSize(1024, 768));
}

TEST_F(Layout_Form1, WindowSizeCommandKeepsTheHandSetSize) {
    AvviaMostrata(Sito());
    W<PannelloConfigurazione>("SSPnConfig")->ImpostaAperto(true);
    Ridimensiona(1100, 800);
    RisposteTest::Accoda(QMessageBox::Yes);
    form->SSCmdConfig_Click(3);
    EXPECT_EQ(Messaggi(), QStringList{Msg(276)});
    EXPECT_EQ(ClienteStato().RisoluzioneVideo, "Ris_Resize");
    EXPECT_TRUE(form->ConfigurazioneModificata);
    EXPECT_EQ(Esterne(), QSize(1100, 800));
    EXPECT_EQ(Avvio().DimensioniFinestraAltezza, 12000);
    EXPECT_EQ(Avvio().DimensioniFinestraLarghezza, 16500);
    EXPECT_EQ(W<QLabel>("SSPanel3")->width(), PixelDaTwip(16500 - 2100));
    EXPECT_EQ(form->DimensioneMappaMax,
              QStringLiteral("%1x%2").arg(14400 / 15 - 10).arg((12000 - 521 - 600 - 560) / 15 - 10));

    form->SSCmdConfig_Click(13);
    EXPECT_FALSE(form->PannelloConfigAperto());
    EXPECT_TRUE(SSCommand(2)->isEnabled());
    EXPECT_TRUE(SSCommand(0)->isEnabled());
    EXPECT_TRUE(W<QLabel>("SSPnConfig")->isHidden());
    EXPECT_FALSE(W<QLabel>("SSPnMappe")->isHidden());
    for (int i : {1, 3, 5, 6}) EXPECT_TRUE(SSCommand(i)->isEnabled()) << i;
    // the new size is the one the window now keeps
    Ridimensiona(900, 700);
    EXPECT_EQ(Esterne(), QSize(1100, 800));

    // and the one the customer file stores
    RisposteTest::Accoda(QMessageBox::Yes);
    RisposteTest::Accoda(QMessageBox::Yes);
    EXPECT_TRUE(form->close());
    SitoCliente letto;
    ASSERT_TRUE(LeggiFileCliente(FileCliente(kCliente), letto).ok);
    EXPECT_EQ(letto.MappaCliente.Risoluzione, "Ris_Resize 12000 16500");
}

TEST_F(Layout_Form1, WindowSizeCommandAnsweredNoPutsBackTheStoredResolution) {
    AvviaMostrata(Sito("1280x800"));
    W<PannelloConfigurazione>("SSPnConfig")->ImpostaAperto(true);
    Ridimensiona(1100, 700);
    RisposteTest::Accoda(QMessageBox::No);
    form->SSCmdConfig_Click(3);
    EXPECT_EQ(Esterne(), QSize(1280, 800));
    EXPECT_EQ(ClienteStato().RisoluzioneVideo, "1280x800");
    EXPECT_FALSE(form->ConfigurazioneModificata);

    // Yes counts only while the configuration panel is open
    W<PannelloConfigurazione>("SSPnConfig")->ImpostaAperto(false);
    RisposteTest::Accoda(QMessageBox::Yes);
    form->SSCmdConfig_Click(3);
    EXPECT_EQ(ClienteStato().RisoluzioneVideo, "1280x800");
    EXPECT_FALSE(form->ConfigurazioneModificata);
}

TEST_F(Layout_Form1, ClosingTheConfigurationPanelWithoutChanges) {
    AvviaMostrata(Sito());
    W<PannelloConfigurazione>("SSPnConfig")->ImpostaAperto(true);
    SSCommand(0)->setEnabled(false);
    SSCommand(2)->setEnabled(true);
    form->ModalitaPosizionamento = true;
    form->SSCmdConfig_Click(13);
    // a customer read from its file has nothing to save
    EXPECT_FALSE(SSCommand(2)->isEnabled());
    EXPECT_TRUE(SSCommand(0)->isEnabled());
    EXPECT_FALSE(form->ModalitaPosizionamento);
}

TEST_F(Layout_Form1, ClosingTheConfigurationPanelOfANewCustomerWithoutChanges) {
    Poi([] { NuovoClienteInForm3(); });
    ASSERT_EQ(Avvia(QString()), EsitoAvvio::Avviato);
    W<PannelloConfigurazione>("SSPnConfig")->ImpostaAperto(true);
    SSCommand(0)->setEnabled(false);
    form->SSCmdConfig_Click(13);
    // nothing to go on line with yet
    EXPECT_FALSE(SSCommand(0)->isEnabled());
    EXPECT_FALSE(SSCommand(2)->isEnabled());
}

TEST_F(Layout_Form1, ManagerWindowControlFlags) {
    AvviaMostrata(Sito(), kCodiceInstallatore, "-h11");
    W<ZubTimer>("Timer2")->setEnabled(false);
    form->Form1_Resize();
    EXPECT_FALSE(form->BordoSizable());
    EXPECT_TRUE(W<ZubTimer>("Timer2")->isEnabled());

    form->Link().Stato().Dlogin = OKTAR_SET;
    struct Caso {
        bool sospeso, cambiataDaManager, minimizzata;
        bool sospesoDopo, cambiataDopo, flashDopo;
    };
    const Caso casi[] = {
        {false, false, false, true, false, false},  // restored by hand: the manager's control pauses
        {false, true, false, false, false, false},  // the manager's own change
        {true, false, true, false, false, true},    // minimised again: the control resumes
        {false, false, true, false, false, false}, {true, false, false, true, false, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(::testing::Message() << c.sospeso << c.cambiataDaManager << c.minimizzata);
        form->setWindowState(c.minimizzata ? Qt::WindowMinimized : Qt::WindowNoState);
        form->ImpostaControlloManagerSospeso(c.sospeso);
        form->FinestraCambiataDaManager = c.cambiataDaManager;
        W<ZubTimer>("TmrFlash")->setEnabled(true);
        form->Form1_Resize();
        EXPECT_EQ(form->ControlloManagerSospeso(), c.sospesoDopo);
        EXPECT_EQ(form->FinestraCambiataDaManager, c.cambiataDopo);
        EXPECT_EQ(W<ZubTimer>("TmrFlash")->isEnabled(), c.flashDopo);
    }

    // minimising the window is a resize of its own
    form->setWindowState(Qt::WindowNoState);
    form->ImpostaControlloManagerSospeso(true);
    form->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(form->ControlloManagerSospeso());

    // off line the flags are left alone
    form->Link().Stato().Dlogin = OKTAR_RST;
    form->ImpostaControlloManagerSospeso(false);
    form->setWindowState(Qt::WindowNoState);
    form->Form1_Resize();
    EXPECT_FALSE(form->ControlloManagerSospeso());
}

TEST_F(Layout_Form1, MapPanelForMoreThanSixteenClassicMaps) {
    SitoCliente s = Sito("1024x768", 0, 20);
    for (int i = 1; i <= 20; ++i) s.MappaCliente.Mappe[i].Descrizione = QStringLiteral("Zona %1").arg(i);
    AvviaMostrata(s);
    for (int k = 0; k < 64; ++k) EXPECT_EQ(cmdMappa(k)->isHidden(), k >= 20) << k;
    EXPECT_EQ(cmdMappa(16)->pos(), QPoint(PixelDaTwip(60), PixelDaTwip(1980)));
    EXPECT_EQ(cmdMappa(19)->pos(), QPoint(PixelDaTwip(1320), PixelDaTwip(1980)));
    EXPECT_EQ(cmdMappa(19)->toolTip(), "Zona 20");
    EXPECT_EQ(cmdMappa(19)->text(), "20");
    for (int k = 0; k < 16; ++k) EXPECT_TRUE(LblDesc_Mappa(k)->isHidden()) << k;
}

TEST_F(Layout_Form1, MapPanelPreviewsTheMapManagersDescriptions) {
    SitoCliente s = Sito("1024x768", 1, 2);
    s.MappaCliente.Mappe[1].Descrizione = QStringLiteral("Salvata");
    AvviaMostrata(s);
    QWidget form2a;
    form2a.setObjectName("Form2a");
    const char* testi[] = {"Bozza", "", "Terza"};
    for (int k = 0; k < 3; ++k) {
        auto* box = new QLineEdit(QString::fromLatin1(testi[k]), &form2a);
        box->setObjectName(QStringLiteral("Desc_Mappa_%1").arg(k));
    }
    const std::uint8_t n = 3;
    form->RidisegnoPanelloMappe(n, true);
    EXPECT_EQ(LblDesc_Mappa(0)->text(), "Bozza");
    EXPECT_FALSE(LblDesc_Mappa(0)->isHidden());
    EXPECT_TRUE(LblDesc_Mappa(1)->isHidden());
    EXPECT_EQ(LblDesc_Mappa(2)->text(), "Terza");
    EXPECT_FALSE(cmdMappa(2)->isHidden());
    EXPECT_EQ(LblDesc_Mappa(2)->pos(), QPoint(PixelDaTwip(480), PixelDaTwip(60 + 960)));

    form->RidisegnoPanelloMappe(n, false);
    EXPECT_EQ(LblDesc_Mappa(0)->text(), "Salvata");
    EXPECT_TRUE(LblDesc_Mappa(2)->isHidden());
}

}  // namespace
