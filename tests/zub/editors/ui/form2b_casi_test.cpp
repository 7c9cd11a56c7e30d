// The settings window's rules as the installer meets them: the counts and
// their beeps, the codes, the immediate effects, the close answers and the voices.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "common/ui/segnale_acustico.h"
#include "form2b_fixture.h"
#include "zub/maps/aggiorna_immagine.h"

namespace {

class Form2bCasi : public Form2bFixture {
protected:
    QComboBox* VoiceCB() const { return W<QComboBox>("VoiceCB"); }
};

TEST_F(Form2bCasi, StoredCountsAreClampedWithABeepAndYesStoresTheClampedValues) {
    SitoCliente s = SitoDiProva();
    s.MappaCliente.NumZone = 0;
    s.MappaCliente.NumUscite = 300;
    s.MappaCliente.NumTelecamere = -4;
    s.MappaCliente.NumPuntiAccesso = 20;
    s.MappaCliente.NumRele = 200;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    const long prima = BeepEmessi();
    RiApri();
    EXPECT_EQ(BeepEmessi() - prima, 4) << "zones, outputs, cameras and relays";
    const char* attesi[] = {"1", "250", "0", "20", "32"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(E(Nome("txtConfigNum", i))->text(), QLatin1String(attesi[i])) << i;
    EXPECT_EQ(E("txtConfigNum_0")->toolTip(), QStringLiteral("1..700"));
    EXPECT_EQ(E("txtConfigNum_4")->toolTip(), QStringLiteral("0..32"));
    Chiudi(QMessageBox::Yes);
    const Dati_Cliente& m = Cliente().MappaCliente;
    EXPECT_EQ((std::array<int, 5>{m.NumZone, m.NumUscite, m.NumTelecamere, m.NumPuntiAccesso, m.NumRele}),
              (std::array<int, 5>{1, 250, 0, 20, 32}));
}

// A box's length limits the typing, not the load: long stored texts come back whole.
TEST_F(Form2bCasi, StoredTextsLongerThanTheirBoxesLoadWholeAndAYesKeepsThem) {
    SitoCliente s = SitoDiProva();
    s.MappaCliente.NumUscite = 2000;
    s.MappaCliente.NumZone = 32767;
    s.MappaCliente.CodiceConnessione = QStringLiteral("12345678");
    s.CodiciOperatore.NumCodici = 1;
    s.CodiciOperatore.Codici[1] = QStringLiteral("424242");
    s.CodiciOperatore.Nomi[1] = QString(40, u'n');
    Apri(s);
    EXPECT_EQ(E("txtConfigNum_1")->text(), QStringLiteral("250")) << "2000 is not read as 200";
    EXPECT_EQ(E("txtConfigNum_0")->text(), QStringLiteral("700"));
    EXPECT_EQ(E("txtAccountConnessione")->text(), QStringLiteral("12345678"));
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(Cliente().MappaCliente.CodiceConnessione, QStringLiteral("12345678"));
    EXPECT_EQ(Cliente().CodiciOperatore.Nomi[1], QString(40, u'n'));
    EXPECT_EQ(Cliente().MappaCliente.NumUscite, 250);
}

TEST_F(Form2bCasi, CountBoxesTakeDigitsAndDeleteAndFeedTheRefreshPass) {
    Apri(SitoDiProva());
    QLineEdit* zone = E("txtConfigNum_0");
    ASSERT_EQ(form->ServiziMappe().Passaggio().CampiConteggi(), f2b) << "the pass counts from this window";
    zone->setFocus();
    zone->setText(QStringLiteral("64"));
    zone->setCursorPosition(2);
    long beep = BeepEmessi();
    Tasto(zone, Qt::Key_Backspace);
    EXPECT_EQ(zone->text(), QStringLiteral("64")) << "Backspace removes nothing";
    EXPECT_EQ(BeepEmessi(), beep + 1);
    Tasto(zone, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(zone->text(), QStringLiteral("64"));
    EXPECT_EQ(BeepEmessi(), beep + 2);
    zone->setCursorPosition(0);
    Tasto(zone, Qt::Key_Delete);
    Tasto(zone, Qt::Key_Delete);
    EXPECT_EQ(zone->text(), QString()) << "Delete removes";
    Digita(zone, QStringLiteral("5"));
    EXPECT_EQ(zone->text(), QStringLiteral("5"));
    EXPECT_EQ(form->ServiziMappe().Passaggio().CampiConteggi()->txtConfigNum(0), QStringLiteral("5"))
        << "the next refresh pass draws zones 1 to 5";
    zone->insert(QStringLiteral("7x"));
    EXPECT_EQ(zone->text(), QStringLiteral("5")) << "a paste with letters is refused";

    // Leaving or clicking an out-of-range box clamps it with a beep.
    QLineEdit* rele = E("txtConfigNum_4");
    rele->setText(QStringLiteral("99"));
    beep = BeepEmessi();
    Lascia(rele);
    EXPECT_EQ(rele->text(), QStringLiteral("32"));
    EXPECT_EQ(BeepEmessi(), beep + 1);
    zone->clear();
    QMouseEvent clic(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(zone, &clic);
    EXPECT_EQ(zone->text(), QStringLiteral("1")) << "an emptied zone box shows 1";

    Chiudi(QMessageBox::No);
    EXPECT_EQ(form->ServiziMappe().Passaggio().CampiConteggi(), nullptr);
    EXPECT_TRUE(form->ModalitaPosizionamento) << "until the panel closes";
}

TEST_F(Form2bCasi, CodesAreStoredOnlyWhenDifferentAndOfSixDigits) {
    struct Caso {
        const char* utente;
        const char* installatore;
        int messaggio;  // 0 none
    };
    Apri(SitoDiProva());
    Chiudi(QMessageBox::No);
    for (const Caso& k : {Caso{"222222", "222222", 279}, Caso{"22222", "333333", 224},
                          Caso{"2a2222", "333333", 224}, Caso{"222222", "333333", 0}}) {
        SCOPED_TRACE(k.utente);
        Cliente().MappaCliente.CodiciAccount[1] = QLatin1String(kCodiceUtente);
        Cliente().MappaCliente.CodiceInstallatore = QLatin1String(kCodiceInstallatore);
        RiApri();
        E("txtAccountTipo_0")->setText(QLatin1String(k.utente));
        E("txtAccountTipo_1")->setText(QLatin1String(k.installatore));
        E("txtTempoSeqAuto")->setText(QStringLiteral("33"));
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        Chiudi(QMessageBox::Yes);
        const QStringList mostrati = Messaggi();
        EXPECT_EQ(mostrati.size(), k.messaggio ? 2 : 1) << mostrati.join(u'|').toStdString();
        if (k.messaggio) {
            EXPECT_EQ(mostrati.value(1), Msg(k.messaggio));
        }
        const Dati_Cliente& m = Cliente().MappaCliente;
        EXPECT_EQ(m.CodiciAccount[1], k.messaggio ? QLatin1String(kCodiceUtente) : QLatin1String(k.utente));
        EXPECT_EQ(m.CodiceInstallatore,
                  k.messaggio ? QLatin1String(kCodiceInstallatore) : QLatin1String(k.installatore));
        EXPECT_EQ(m.TempoSeqAuto, 33) << "the rest is stored";
        EXPECT_TRUE(form->ConfigurazioneModificata);
    }
}

TEST_F(Form2bCasi, ImmediateEffectsStayAfterNoAndNoKeepsTheFlagAsItWas) {
    SitoCliente s = SitoDiProva(1);
    s.MappaCliente.UsoSocket = 1;
    s.MappaCliente.VisualizzaIcone = 0;
    Apri(s);
    QPushButton* cmdUscite = W<QPushButton>("CMDUscite");
    EXPECT_FALSE(cmdUscite->isHidden()) << "the stored protocol X shows the relays tab";
    EXPECT_TRUE(C<QGroupBox>("frmSettoriAssociati")->isHidden());
    C<QRadioButton>("TipoLink_0")->click();
    EXPECT_TRUE(cmdUscite->isHidden());
    EXPECT_FALSE(C<QGroupBox>("frmSettoriAssociati")->isHidden());
    K("chkVisualizzaIcone")->click();
    EXPECT_EQ(Cliente().MappaCliente.VisualizzaIcone, 1) << "at once";
    EXPECT_TRUE(ClienteStato().UsoTCP);
    K("chkUsoSocket")->click();
    EXPECT_FALSE(ClienteStato().UsoTCP) << "the next connection goes over the serial port";
    EXPECT_FALSE(E("txtIP_KOVRA")->isEnabled());
    EXPECT_TRUE(C<QComboBox>("Combo1")->isEnabled());

    // Cancel keeps the window with every edit.
    E("txtTempoSeqAuto")->setText(QStringLiteral("77"));
    Chiudi(QMessageBox::Cancel);
    ASSERT_EQ(form->ContestoForm2b().Finestra(), f2b);
    EXPECT_EQ(E("txtTempoSeqAuto")->text(), QStringLiteral("77"));
    EXPECT_FALSE(K("chkUsoSocket")->isChecked());

    Chiudi(QMessageBox::No);
    EXPECT_EQ(form->ContestoForm2b().Finestra(), nullptr);
    EXPECT_FALSE(form->ConfigurazioneModificata);
    const Dati_Cliente& m = Cliente().MappaCliente;
    EXPECT_EQ(m.VisualizzaIcone, 1);
    EXPECT_EQ(m.UsoSocket, 1);
    EXPECT_EQ(m.TipoLink, 1);
    EXPECT_NE(m.TempoSeqAuto, 77);
    EXPECT_FALSE(ClienteStato().UsoTCP);
    EXPECT_TRUE(cmdUscite->isHidden());

    // After a Yes, a No keeps the changes to be saved.
    RiApri();
    Chiudi(QMessageBox::Yes);
    RiApri();
    Chiudi(QMessageBox::No);
    EXPECT_TRUE(form->ConfigurazioneModificata);
}

TEST_F(Form2bCasi, AfterYesTheMapButtonsStayHiddenUntilThePanelCloses) {
    SitoCliente s = SitoDiProva();
    s.MappaCliente.NumMappe = 2;
    for (int i = 1; i <= 2; ++i) s.MappaCliente.Mappe[i].NomeFile = QStringLiteral("m%1.bmp").arg(i);
    Apri(s);
    Chiudi(QMessageBox::Yes);
    for (int k : {0, 1, 63}) EXPECT_TRUE(cmdMappa(k)->isHidden()) << k;
    for (int i : {0, 1, 2, 13}) EXPECT_TRUE(SSCmdConfig(i)->isEnabled()) << i;
    SSCmdConfig(13)->click();
    for (int k : {0, 1}) EXPECT_FALSE(cmdMappa(k)->isHidden()) << k;
    EXPECT_TRUE(cmdMappa(2)->isHidden());
    EXPECT_TRUE(SSCommand(2)->isEnabled());
}

TEST_F(Form2bCasi, TheVoiceListIsTheMainWindowsAndAChoiceSelectsItAtOnce) {
    SitoCliente s = SitoDiProva();
    s.MappaCliente.IndiceVoce = 1;
    s.MappaCliente.AudioAttivo = 1;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    {
        const QSignalBlocker blocco(VoiceCB());
        VoiceCB()->clear();
        VoiceCB()->addItems({QStringLiteral("alfa"), QStringLiteral("beta"), QStringLiteral("gamma")});
        VoiceCB()->setCurrentIndex(-1);
    }
    RiApri();
    QComboBox* lista = C<QComboBox>("cmbListaVoice");
    EXPECT_EQ(lista->count(), 3);
    EXPECT_EQ(lista->itemText(2), QStringLiteral("gamma"));
    EXPECT_EQ(lista->currentIndex(), 1);
    EXPECT_EQ(VoiceCB()->currentIndex(), 1) << "the load's selection selects the voice";
    EXPECT_FALSE(lista->isHidden());
    K("chkAudioAttivo")->click();
    EXPECT_TRUE(lista->isHidden());
    lista->setCurrentIndex(2);
    EXPECT_EQ(VoiceCB()->currentIndex(), 2);
    EXPECT_EQ(Cliente().MappaCliente.IndiceVoce, 1) << "stored only with Yes";
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(Cliente().MappaCliente.IndiceVoce, 2);

    // Without voices the list is empty and the stored index stays.
    VoiceCB()->clear();
    RiApri();
    EXPECT_EQ(C<QComboBox>("cmbListaVoice")->count(), 0);
    Chiudi(QMessageBox::Yes);
    EXPECT_EQ(Cliente().MappaCliente.IndiceVoce, 2);
}

// The window fits a 800 x 600 screen with its frame; no caption is cut, no control overlaps another.
TEST_F(Form2bCasi, TheWindowAndItsCaptionsFit) {
    Apri(SitoDiProva());
    EXPECT_FALSE(f2b->windowFlags() & Qt::WindowCloseButtonHint) << "no close box";
    EXPECT_FALSE(f2b->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(f2b->minimumSize(), f2b->maximumSize()) << "a fixed border";
    ControllaCheEntri(QSize(800, 600));
}

}  // namespace
