#include <QComboBox>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <iostream>

#include "form1_fixture.h"
#include "zub/console/speech_engine.h"
#include "zub/console/speech_voice.h"
#include "zub/frame/istanza_unica.h"
#include "zub/frame/layout_twip.h"
#include "zub/frame/ui/form1_colori.h"

namespace {

using Avvio_Form1 = Form1Fixture;

TEST_F(Avvio_Form1, EveryNamedControlCarriesItsName) {
    form = std::make_unique<Form1>(VersioneZub{1, 0, 0}, QString());
    QStringList nomi{"SSPanel1",
                     "SSPanel2",
                     "SSPanel3",
                     "CMDMappe",
                     "CMDSettori",
                     "CMDUscite",
                     "SSPnMappe",
                     "SSPnStatoSettori",
                     "SSPnUscite",
                     "SSPnInfo",
                     "SSPnConfig",
                     "SSPnGSM",
                     "SSPnPSTN",
                     "SSPnUscita_ASS_6",
                     "lblConnessione",
                     "lblUtente",
                     "lblVisualizzaMess",
                     "ImgInfo",
                     "ImgAttesa",
                     "ImgVisMess",
                     "Cmdtmrsequenza",
                     "Cmdrefresh",
                     "ResetAllarmi",
                     "cmdMEM",
                     "NumMem",
                     "EscRecZona",
                     "NumZona",
                     "AttDisOC",
                     "NumOC",
                     "AccON",
                     "AccHO",
                     "AccAR",
                     "AccPE",
                     "AccOFF",
                     "NumSett",
                     "cmdblocco",
                     "cmdSblocco",
                     "txtAccount",
                     "ssTastierino",
                     "Image1",
                     "VoiceCB",
                     "FormatCB",
                     "AudioOutputCB",
                     "FileEmailAvi",
                     "Timer2",
                     "TmrControlloForm",
                     "TmrDatiManager",
                     "TmrFlash"};
    for (int i = 0; i <= 6; ++i) nomi << QStringLiteral("SSCommand_%1").arg(i);
    for (int i = 0; i <= 13; ++i) nomi << QStringLiteral("SSCmdConfig_%1").arg(i);
    for (int k = 0; k <= 63; ++k) nomi << QStringLiteral("cmdMappa_%1").arg(k);
    for (int k = 0; k <= 15; ++k) nomi << QStringLiteral("LblDesc_Mappa_%1").arg(k);
    for (int i = 1; i <= 64; ++i) nomi << QStringLiteral("Mappa_%1").arg(i);
    for (int i = 0; i <= 4; ++i)
        nomi << QStringLiteral("lblsettore_%1").arg(i) << QStringLiteral("lblStrSettore_%1").arg(i);
    for (int k = 0; k <= 5; ++k) nomi << QStringLiteral("lblrele_%1").arg(k);
    for (int k = 0; k <= 4; ++k) nomi << QStringLiteral("lblsirene_%1").arg(k);
    for (int i : {0, 2, 3, 4}) nomi << QStringLiteral("Line1_%1").arg(i);
    for (const QString& nome : nomi)
        EXPECT_NE(form->findChild<QObject*>(nome), nullptr) << nome.toStdString();
    EXPECT_EQ(form->objectName(), "Form1");
    EXPECT_EQ(SSCommand(3)->objectName(), "SSCommand_3");
}

TEST_F(Avvio_Form1, CaptionInEachMode) {
    ScriviCliente(Sito());
    struct Caso {
        QString altro;
        QString titolo;
    };
    const Caso casi[] = {
        {"", "Zub V 5.0p5r12"},
        {"-h11", "C123456"},
        {"-xdbg", "Zub V 5.0p5r12 << !!! DEBUG !!! >> C123456"},
        {"-h11 -xdbg", "C123456 << !!! DEBUG !!! >> C123456"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.altro.toStdString());
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, c.altro)), EsitoAvvio::Avviato);
        EXPECT_EQ(form->windowTitle(), c.titolo);
        EXPECT_EQ(form->EtichettaVersione, "V 5.0p5r12");
        form.reset();
    }
}

TEST_F(Avvio_Form1, FixedCaptionsFromTheLanguageFile) {
    ScriviCliente(Sito());
    ASSERT_EQ(Avvia(Riga(kCodiceUtente)), EsitoAvvio::Avviato);
    auto testo = [&](const char* nome) {
        QObject* o = form->findChild<QObject*>(QString::fromLatin1(nome));
        return o ? o->property("text").toString() : QStringLiteral("<missing>");
    };
    struct Caso {
        const char* nome;
        int messaggio;
    };
    for (const Caso& c :
         {Caso{"lblrele_0", 6}, Caso{"lblsirene_0", 7}, Caso{"EscRecZona", 140}, Caso{"AttDisOC", 141},
          Caso{"SSPnGSM", 186}, Caso{"SSPnPSTN", 187}, Caso{"SSPnUscita_ASS_6", 188},
          Caso{"SSCmdConfig_0", 50}, Caso{"SSCmdConfig_1", 107}, Caso{"SSCmdConfig_2", 237},
          Caso{"SSCmdConfig_3", 275}, Caso{"SSCmdConfig_13", 18}}) {
        EXPECT_FALSE(Msg(c.messaggio).isEmpty()) << c.messaggio;
        EXPECT_EQ(testo(c.nome), Msg(c.messaggio)) << c.nome;
    }
    // the layout gives the link buttons fixed captions in place of messages 1 and 2
    EXPECT_EQ(testo("SSCommand_0"), "OnLine");
    EXPECT_EQ(testo("SSCommand_4"), "OffLine");
    form->Imposta_Testi_Form();
    EXPECT_EQ(testo("SSCommand_0"), Msg(1));
    EXPECT_EQ(testo("SSCommand_4"), Msg(2));
    EXPECT_FALSE(Msg(1).isEmpty());
}

struct StatoControllo {
    const char* nome;
    bool abilitato;
    bool visibile;
};

void ControllaStati(Form1& f, const std::vector<StatoControllo>& attesi) {
    for (const StatoControllo& s : attesi) {
        QWidget* w = f.findChild<QWidget*>(QString::fromLatin1(s.nome));
        ASSERT_NE(w, nullptr) << s.nome;
        EXPECT_EQ(w->isEnabled(), s.abilitato) << s.nome;
        EXPECT_EQ(!w->isHidden(), s.visibile) << s.nome;
    }
}

TEST_F(Avvio_Form1, OffLineStateOfTheControlsForBothProtocolFamilies) {
    for (int tipoLink : {0, 1}) {
        SCOPED_TRACE(tipoLink);
        ScriviCliente(Sito("1024x768", tipoLink, 3));
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
        const bool x = tipoLink == 1;
        ControllaStati(*form, {
                                  {"SSCommand_0", true, true},   {"SSCommand_4", false, true},
                                  {"SSCommand_1", true, true},   {"SSCommand_2", false, true},
                                  {"SSCommand_5", true, true},   {"SSPanel3", true, true},
                                  {"CMDUscite", true, true},     {"cmdSblocco", false, true},
                                  {"txtAccount", false, true},   {"cmdblocco", false, true},
                                  {"Cmdrefresh", false, true},   {"ResetAllarmi", false, true},
                                  {"cmdMEM", false, x},          {"NumMem", false, x},
                                  {"AccPE", false, x},           {"EscRecZona", false, true},
                                  {"NumZona", false, true},      {"AttDisOC", false, true},
                                  {"NumOC", false, true},        {"AccON", false, true},
                                  {"AccHO", false, true},        {"AccAR", false, true},
                                  {"AccOFF", false, true},       {"NumSett", false, true},
                                  {"ssTastierino", true, false}, {"Image1", true, false},
                                  {"SSPnMappe", true, true},     {"SSPnStatoSettori", true, false},
                                  {"SSPnUscite", true, false},   {"SSPnInfo", true, false},
                                  {"SSPnConfig", true, false},   {"cmdMappa_0", true, true},
                                  {"cmdMappa_2", true, true},    {"cmdMappa_3", true, false},
                              });
        EXPECT_EQ(ColoreSfondo(W<QPushButton>("CMDMappe")), ColoreVB(0xC0C000));
        EXPECT_EQ(ColoreSfondo(Mappa(1)), ColoreVB(0x404040));
        EXPECT_EQ(ColoreSfondo(Mappa(64)), ColoreVB(0x404040));
        EXPECT_EQ(ColoreTesto(cmdMappa(0)), ColoreVB(0x0000FF));
        EXPECT_TRUE(W<ZubTimer>("Timer2")->isEnabled());
        EXPECT_FALSE(W<ZubTimer>("TmrControlloForm")->isEnabled());
        EXPECT_TRUE(W<QLabel>("SSPanel1")->text().isEmpty());
        // captions from the language file, link buttons from the layout
        EXPECT_EQ(SSCmdConfig(3)->text(), Msg(275));
        EXPECT_FALSE(Msg(275).isEmpty());
        EXPECT_EQ(W<QPushButton>("EscRecZona")->text(), Msg(140));
        EXPECT_EQ(SSCommand(0)->text(), "OnLine");
        EXPECT_EQ(SSCommand(4)->text(), "OffLine");
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

TEST_F(Avvio_Form1, UserAccessHidesConfigurationAndSave) {
    SitoCliente s = Sito();
    s.MappaCliente.RST_STOP_ALLARMI = 1;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceUtente)), EsitoAvvio::Avviato);
    EXPECT_TRUE(SSCommand(1)->isHidden());
    EXPECT_TRUE(SSCommand(2)->isHidden());
    EXPECT_FALSE(form->BordoSizable());
    EXPECT_TRUE(W<QPushButton>("ResetAllarmi")->isEnabled());
}

TEST_F(Avvio_Form1, NewCustomerWaitsForTheConfiguration) {
    Poi([] { NuovoClienteInForm3(); });
    ASSERT_EQ(Avvia(QString()), EsitoAvvio::Avviato);
    EXPECT_FALSE(ClienteStato().ClienteCaricato);
    EXPECT_TRUE(ClienteStato().ClienteNuovo);
    EXPECT_EQ(Zub().NumCliente, kCliente);
    EXPECT_TRUE(SSCommand(1)->isEnabled());
    EXPECT_FALSE(SSCommand(1)->isHidden());
    EXPECT_FALSE(SSCommand(2)->isEnabled());
    for (ZubTimer* t : {W<ZubTimer>("Timer2"), W<ZubTimer>("TmrControlloForm"), W<ZubTimer>("TmrDatiManager"),
                        W<ZubTimer>("TmrFlash")})
        EXPECT_FALSE(t->isEnabled()) << t->nome().toStdString();
    EXPECT_TRUE(form->BordoSizable());
    EXPECT_EQ(Esterne(), QSize(1024, 768));
    for (const char* cartella : {"Avi", "Avi/AviTmp", "Avi/AviMail"})
        EXPECT_TRUE(QFileInfo(CartellaCliente(kCliente) + u'/' + QLatin1String(cartella)).isDir())
            << cartella;
    EXPECT_EQ(form->CartellaFileEmailAvi, CartellaCliente(kCliente) + "/Avi/AviMail");
    // nothing is written until the first save
    EXPECT_FALSE(QFile::exists(FileCliente(kCliente)));
    EXPECT_EQ(Avvio().DimensioniFinestraAltezza, 11520);
    EXPECT_EQ(Avvio().DimensioniFinestraLarghezza, 15360);
    EXPECT_FALSE(Avvio().CaricamentoInCorso);
}

TEST_F(Avvio_Form1, ExistingCustomerStartsItsTimersAndListsWaitingClips) {
    SitoCliente s = Sito("1280x1024", 1, 2);
    s.MappaCliente.Mappe[1].Descrizione = "Piano terra";
    s.MappaCliente.Mappe[1].NomeFile = "terra.bmp";
    ScriviCliente(s);
    dir.write(QStringLiteral("CLIENTE/C%1/Avi/AviMail/clip1.avi").arg(kCliente), "x");
    dir.write("zub.ini", "[centrale]\nModelloCentrale=5\n");
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, "-h11")), EsitoAvvio::Avviato);
    EXPECT_EQ(Avvio().ModelloCentrale, 5);
    EXPECT_TRUE(W<ZubTimer>("Timer2")->isEnabled());
    EXPECT_TRUE(W<ZubTimer>("TmrControlloForm")->isEnabled());
    EXPECT_TRUE(W<ZubTimer>("TmrDatiManager")->isEnabled());
    EXPECT_TRUE(form->ControlloManagerSospeso());
    EXPECT_TRUE(QFileInfo(dir.file("Info_ZUB")).isDir());
    ASSERT_EQ(W<QListWidget>("FileEmailAvi")->count(), 1);
    EXPECT_EQ(W<QListWidget>("FileEmailAvi")->item(0)->text(), "clip1.avi");
    // the maps tab was pressed: the panel shows the customer's maps
    EXPECT_FALSE(cmdMappa(1)->isHidden());
    EXPECT_TRUE(cmdMappa(2)->isHidden());
    EXPECT_FALSE(LblDesc_Mappa(0)->isHidden());
    EXPECT_EQ(LblDesc_Mappa(0)->text(), "Piano terra");
    EXPECT_EQ(form->DimensioneMappaMax, "1130x888");
    EXPECT_EQ(Esterne(), QSize(1280, 1024));

    // the manager's status file, written 100 ms on
    TempoZub::Avanza(100);
    EXPECT_EQ(dir.read(QStringLiteral("Info_ZUB/C%1.mginf").arg(kCliente)), "-L0 -A0 -Z0 -S\r\n");
}

TEST_F(Avvio_Form1, AutomaticLogonPressesOnLineBeforeTheWindowShows) {
    SitoCliente s = Sito();
    s.MappaCliente.LogonAutomatico = 1;
    ScriviCliente(s);
    form = std::make_unique<Form1>(VersioneZub{1, 0, 0}, Riga(kCodiceUtente));
    int premuto = 0;
    QObject::connect(SSCommand(0), &QPushButton::clicked, [&] { ++premuto; });
    ASSERT_EQ(form->Load(), EsitoAvvio::Avviato);
    EXPECT_EQ(premuto, 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Avvio_Form1, SpeechListsAreFilled) {
    ScriviCliente(Sito());
    ASSERT_EQ(Avvia(Riga(kCodiceUtente)), EsitoAvvio::Avviato);
    ASSERT_EQ(W<QComboBox>("FormatCB")->count(), 36);
    EXPECT_EQ(W<QComboBox>("FormatCB")->currentText(), "SAFT22kHz16BitStereo");
    EXPECT_EQ(W<QComboBox>("FormatCB")->currentData().toInt(), 23);
    EXPECT_EQ(form->FlagsVoce, 11);
    ASSERT_NE(form->Voice, nullptr);
    EXPECT_EQ(form->Voice->rate(), -2);
    EXPECT_GT(W<QComboBox>("VoiceCB")->count(), 0);
    EXPECT_EQ(W<QComboBox>("VoiceCB")->currentIndex(), 0);  // IndiceVoce 0
    EXPECT_EQ(form->Voice->voice(), 0);
    EXPECT_EQ(W<QComboBox>("AudioOutputCB")->currentIndex(), 0);
    if (SpeechEngine::AudioOutputs().isEmpty()) {
        EXPECT_EQ(W<QComboBox>("AudioOutputCB")->count(), 1);
        EXPECT_EQ(W<QComboBox>("AudioOutputCB")->itemText(0), "No audio ouput object available");
        EXPECT_FALSE(W<QComboBox>("AudioOutputCB")->isEnabled());
    }
}

TEST_F(Avvio_Form1, VoiceIndexBeyondTheListLeavesNoSelection) {
    SitoCliente s = Sito();
    s.MappaCliente.IndiceVoce = 255;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceUtente)), EsitoAvvio::Avviato);
    EXPECT_EQ(W<QComboBox>("VoiceCB")->currentIndex(), -1);
    EXPECT_EQ(form->Voice->voice(), -1);
}

TEST_F(Avvio_Form1, HandSetSizeIsKeptAndHeldInThirtyTwoBits) {
    SitoCliente s = Sito("Ris_Resize 15000 37500");
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    EXPECT_EQ(Esterne(), QSize(2500, 1000));
    EXPECT_EQ(Avvio().DimensioniFinestraLarghezza, 37500);
    EXPECT_EQ(Avvio().DimensioniFinestraAltezza, 15000);
    // the layout follows the size
    EXPECT_EQ(W<QLabel>("SSPanel3")->geometry(),
              PixelDaTwip(QRect(2000, 15000 - 652 - 600 - 600 + 60, 37500 - 2100, 600)));
}

TEST_F(Avvio_Form1, EarlyEndsStopTheStartUp) {
    struct Caso {
        const char* risoluzione;
        const char* messaggio;
    };
    for (const Caso& c : {Caso{"1024X768", " Risoluzione video non supportata"},
                          Caso{"", " Risoluzione video non supportata"},
                          Caso{"800x600", " Risoluzione video non supportata"}}) {
        SCOPED_TRACE(c.risoluzione);
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        ScriviCliente(Sito(c.risoluzione));
        const QByteArray prima = dir.read(QStringLiteral("CLIENTE/C%1/%1.zub").arg(kCliente));
        EXPECT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Terminato);
        EXPECT_TRUE(form->ProgrammaTerminato());
        EXPECT_EQ(Messaggi(), QStringList{c.messaggio});
        EXPECT_EQ(dir.read(QStringLiteral("CLIENTE/C%1/%1.zub").arg(kCliente)), prima);
        EXPECT_TRUE(W<QComboBox>("FormatCB")->count() == 0);  // the speech set-up never ran
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

TEST_F(Avvio_Form1, RefusedCodeUnderTheManagerEndsTheProgram) {
    ScriviCliente(Sito());
    EXPECT_EQ(Avvia(Riga("000000", "-h11")), EsitoAvvio::Terminato);
    EXPECT_EQ(Messaggi(), QStringList{"ACCOUNT CODE NON VALIDO !"});
    // ended before it registered as a running copy
    EXPECT_TRUE(QDir(IstanzaUnica::Cartella()).entryList(QDir::Files).isEmpty());
}

TEST_F(Avvio_Form1, CancelInForm3EndsTheProgram) {
    Poi([] {
        Form3* d = DialogoAperto();
        ASSERT_NE(d, nullptr);
        d->cmdAnulla_Click();
    });
    EXPECT_EQ(Avvia(QString()), EsitoAvvio::Terminato);
    EXPECT_TRUE(Messaggi().isEmpty());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(Avvio_Form1, SecondStandaloneCopyIsRefusedBesideAnyRunningCopy) {
    ScriviCliente(Sito());
    struct Caso {
        QString primo, secondo;
        bool rifiutato;
    };
    const Caso casi[] = {
        {"", "", true},      {"-h11", "", true},  // a manager's copy counts too
        {"-xdbg", "", true}, {"", "-h11", false}, {"", "-xdbg", false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE((c.primo + " / " + c.secondo).toStdString());
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        Form1 primo(VersioneZub{1, 0, 0}, Riga(kCodiceInstallatore, c.primo));
        ASSERT_EQ(primo.Load(), EsitoAvvio::Avviato);
        const EsitoAvvio esito = Avvia(Riga(kCodiceInstallatore, c.secondo));
        EXPECT_EQ(esito, c.rifiutato ? EsitoAvvio::Terminato : EsitoAvvio::Avviato);
        EXPECT_EQ(Messaggi().contains(Msg(10)), c.rifiutato);
        form.reset();
    }
    // once the other copy is gone a standalone copy runs
    RisposteTest::Azzera();
    RisposteTest::Attiva();
    EXPECT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
}

// The message boxes' own buttons speak the run's language, from the start-up on.
TEST_F(Avvio_Form1, MessageBoxButtonsInTheRunsLanguage) {
    ScriviCliente(Sito());
    struct Caso {
        const char* lingua;
        const char* si;
        const char* annulla;
    };
    for (const Caso& c :
         {Caso{"it", "&Sì", "Annulla"}, Caso{"en", "&Yes", "Cancel"}, Caso{"it", "&Sì", "Annulla"}}) {
        SCOPED_TRACE(c.lingua);
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, QStringLiteral("-l") + c.lingua)), EsitoAvvio::Avviato);
        QMessageBox box(QMessageBox::Question, "Zub", "?",
                        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.si));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), c.annulla);
        form.reset();
    }
}

TEST_F(Avvio_Form1, LayoutAt1024x768) {
    ScriviCliente(Sito());
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    EXPECT_EQ(Esterne(), QSize(1024, 768));
    EXPECT_EQ(W<QLabel>("SSPanel2")->geometry(), PixelDaTwip(QRect(100, 10470, 15150, 500)));
    EXPECT_EQ(W<QLabel>("SSPanel1")->geometry(), PixelDaTwip(QRect(100, 60, 1900, 10420)));
    EXPECT_EQ(W<QLabel>("SSPanel3")->geometry(), PixelDaTwip(QRect(2000, 9920, 13260, 560)));
    EXPECT_EQ(W<QLineEdit>("txtAccount")->x(), PixelDaTwip(12064));
    EXPECT_EQ(W<QPushButton>("cmdSblocco")->x(), PixelDaTwip(11309));
    EXPECT_EQ(W<QPushButton>("cmdblocco")->x(), PixelDaTwip(10654));
    EXPECT_EQ(SSCommand(3)->y(), PixelDaTwip(9155));
    EXPECT_EQ(SSCommand(1)->y(), PixelDaTwip(9765));
    EXPECT_EQ(W<QLabel>("lblStrSettore_4")->y(), PixelDaTwip(3330));
    EXPECT_EQ(W<QLabel>("SSPanel2")->text(), "Zub project  ");
    EXPECT_EQ(form->DimensioneMappaMax, "874x647");
    EXPECT_EQ(SSCommand(0)->font().pointSize(), 10);
}

TEST_F(Avvio_Form1, ScreenshotOfTheMainWindowIsNotBlank) {
    SitoCliente s = Sito("1024x768", 1, 5);
    for (int i = 1; i <= 5; ++i) {
        s.MappaCliente.Mappe[i].NomeFile = QStringLiteral("m%1.bmp").arg(i);
        s.MappaCliente.Mappe[i].Descrizione = QStringLiteral("Mappa %1").arg(i);
    }
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    form->show();
    QApplication::processEvents();
    const QImage immagine = form->grab().toImage();
    ASSERT_EQ(Esterne(), QSize(1024, 768));
    ASSERT_EQ(immagine.size(), form->size());
    QSet<QRgb> colori;
    for (int y = 0; y < immagine.height(); y += 4)
        for (int x = 0; x < immagine.width(); x += 4) colori.insert(immagine.pixel(x, y));
    EXPECT_GT(colori.size(), 10);
    // the left column is drawn, not just the window's background
    EXPECT_NE(immagine.pixel(PixelDaTwip(1000), PixelDaTwip(3000)), ColoreVB(0x404040).rgb());
    const QString file = QDir::temp().filePath(QStringLiteral("zub_form1_1024x768.png"));
    EXPECT_TRUE(immagine.save(file));
    std::cout << "screenshot: " << file.toStdString() << "\n";
}

}  // namespace
