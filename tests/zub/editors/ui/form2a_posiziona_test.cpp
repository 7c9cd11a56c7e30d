// Browsing, copying, placing and sizing a map picture on the real main window.
#include "form2a_fixture.h"

namespace {

class Posiziona_Form2a : public Form2aFixture {
protected:
    Form2a* f = nullptr;
    QString scelta;  // a picture outside the program folder's customer

    // Map 1 with the picture m1.bmp of 200 x 100 pixels at 450, 300; map 2 without.
    void SetUp() override {
        Form2aFixture::SetUp();
        SitoCliente s = Sito("1024x768", 1, 3);
        Dati_Mappa& m1 = s.MappaCliente.Mappe[1];
        m1.NomeFile = "m1.bmp";
        m1.Left = 450;
        m1.Top = 300;
        m1.Width = 3000;
        m1.Height = 1500;
        scelta = dir.file("Scelte/nuova.bmp");
        ScriviFile(scelta, ImmagineProva(QSize(400, 300)));
        f = Apri(s, [] { ScriviFile(Disegni("m1.bmp"), ImmagineProva(QSize(200, 100))); });
        ASSERT_NE(f, nullptr);
    }
    // Browse and Place on row k with the dialog's answer.
    void SfogliaEPosiziona(int k, const QString& risposta, const QString& nome = {}) {
        risposteDialogo << risposta;
        Sfoglia(f, k)->click();
        if (!nome.isNull()) NomeBox(f, k)->setText(nome);
        Posiziona(f, k)->click();
    }
    QPushButton* Conferma() { return C<QPushButton>(f, "cmdConfermaPosizione"); }
    QPushButton* Annulla() { return C<QPushButton>(f, "cmdAnnullaPosizione"); }
    void Ridimensiona(const char* v) {
        C<QLineEdit>(f, "FactorX")->setText(QString::fromLatin1(v));
        C<QPushButton>(f, "Command1")->click();
    }
};

TEST_F(Posiziona_Form2a, BrowseOpensTheDialogEveryOtherPress) {
    risposteDialogo << scelta << scelta;
    Sfoglia(f, 2)->click();
    ASSERT_EQ(aperture.size(), 1u);
    EXPECT_EQ(aperture[0].cartella, dir.path());
    EXPECT_EQ(aperture[0].filtri,
              (QStringList{"All file (*)", "File .wmf (*.wmf)", "File .bmp (*.bmp)", "File .jpg (*.jpg)"}));
    EXPECT_EQ(aperture[0].selezionato, "File .wmf (*.wmf)");
    EXPECT_EQ(NomeBox(f, 2)->text(), "nuova.bmp");
    EXPECT_TRUE(NomeBox(f, 2)->isEnabled());
    EXPECT_TRUE(Posiziona(f, 2)->isEnabled());
    EXPECT_FALSE(Posiziona(f, 2)->isHidden());
    Sfoglia(f, 2)->click();
    EXPECT_EQ(aperture.size(), 1u) << "the second press only re-arms";
    Sfoglia(f, 2)->click();
    EXPECT_EQ(aperture.size(), 2u);
}

TEST_F(Posiziona_Form2a, AnEditedNameIsCopiedAndStoredTrimmed) {
    SfogliaEPosiziona(1, scelta, "  piano terra.bmp ");
    EXPECT_EQ(LeggiFile(Disegni("piano terra.bmp")), LeggiFile(scelta));
    EXPECT_EQ(f->MappaInPosizionamento(), 2);
    EXPECT_FALSE(C(f, "pnPosizionaMappa")->isHidden());
    EXPECT_EQ(ClienteStato().NumMappaAttiva, 2);
    EXPECT_FALSE(Mappa(2)->isHidden());
    for (int n : {1, 3, 64}) EXPECT_TRUE(Mappa(n)->isHidden()) << n;
    EXPECT_EQ(Mappa(2)->geometry(), QRect(0, 0, 400, 300));
    EXPECT_EQ(Voce(2).Width, 6000);
    EXPECT_EQ(Voce(2).Height, 4500);
    Conferma()->click();
    EXPECT_EQ(Voce(2).NomeFile, "piano terra.bmp");
    EXPECT_EQ(f->MappaInPosizionamento(), 0);
    EXPECT_FALSE(Mappa(2)->isHidden()) << "the picture stays shown";
    EXPECT_TRUE(Posiziona(f, 1)->isHidden());
    EXPECT_FALSE(NomeBox(f, 1)->isEnabled());
}

TEST_F(Posiziona_Form2a, ANameThatLeadsOutOfDisegniIsRefused) {
    for (const char* nome : {"../x.jpg", "a/b.jpg", "..", "  "}) {
        SCOPED_TRACE(nome);
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        const Dati_Mappa prima = Voce(2);
        SfogliaEPosiziona(1, scelta, QString::fromLatin1(nome));
        EXPECT_EQ(Messaggi(), QStringList{Msg(104)});
        EXPECT_EQ(f->MappaInPosizionamento(), 0);
        EXPECT_TRUE(C(f, "pnPosizionaMappa")->isHidden());
        EXPECT_TRUE(Chiudi(f)->isEnabled()) << "the window can still be closed";
        EXPECT_TRUE(C(f, "txtNumMappe")->isEnabled());
        EXPECT_TRUE(Sfoglia(f, 1)->isEnabled());
        Conferma()->click();
        EXPECT_EQ(Voce(2), prima) << "Confirm does nothing";
        // Browse re-arms after the failed Place, so the next press opens the dialog.
        Sfoglia(f, 1)->click();
    }
    EXPECT_FALSE(QFile::exists(CartellaCliente(kCliente) + "/x.jpg"));
    EXPECT_FALSE(QFileInfo::exists(Disegni("a")));
    EXPECT_EQ(QDir(Disegni()).entryList(QDir::Files), QStringList{"m1.bmp"});
}

TEST_F(Posiziona_Form2a, TheDestinationItselfKeepsItsBytesAndIsPlaced) {
    const QByteArray prima = LeggiFile(Disegni("m1.bmp"));
    SfogliaEPosiziona(0, Disegni("m1.bmp"));
    EXPECT_EQ(LeggiFile(Disegni("m1.bmp")), prima);
    EXPECT_EQ(f->MappaInPosizionamento(), 1);
}

TEST_F(Posiziona_Form2a, ACancelledDialogCopiesNothingAndPlaceRepositionsTheExistingPicture) {
    risposteDialogo << scelta;
    Sfoglia(f, 1)->click();  // a choice for row 2 ...
    Sfoglia(f, 1)->click();
    SfogliaEPosiziona(0, QString());  // ... then a cancelled dialog on row 1
    EXPECT_EQ(NomeBox(f, 0)->text(), "m1.bmp");
    EXPECT_EQ(f->MappaInPosizionamento(), 1);
    EXPECT_EQ(Mappa(1)->geometry(), QRect(0, 0, 200, 100));
    EXPECT_EQ(LeggiFile(Disegni("m1.bmp")), ImmagineProva(QSize(200, 100)))
        << "not replaced by the earlier choice";
    EXPECT_TRUE(Messaggi().isEmpty());
}

TEST_F(Posiziona_Form2a, ArrowsMoveInStepsAndRepeatWhileHeld) {
    SfogliaEPosiziona(0, QString());
    ASSERT_EQ(f->MappaInPosizionamento(), 1);
    Freccia(f, 0)->click();
    EXPECT_EQ(Mappa(1)->pos(), QPoint(0, 0)) << "not past the top";
    Freccia(f, 2)->click();
    Freccia(f, 1)->click();
    EXPECT_EQ(Mappa(1)->pos(), QPoint(3, 3));
    Freccia(f, 0)->click();
    Freccia(f, 3)->click();
    EXPECT_EQ(Mappa(1)->pos(), QPoint(0, 0));

    // Down held for one second: 20 ticks of 50 ms, and the click at the release.
    Mouse(Freccia(f, 2), QEvent::MouseButtonPress);
    TempoZub::Avanza(1000);
    Mouse(Freccia(f, 2), QEvent::MouseButtonRelease);
    TempoZub::Avanza(1000);
    Conferma()->click();
    EXPECT_EQ(Voce(1).Top, 21 * 50);
    EXPECT_EQ(Voce(1).Left, 0);
    EXPECT_EQ(Mappa(1)->pos(), QPoint(0, 70));
}

TEST_F(Posiziona_Form2a, ResizeAddsUpAndHundredReturnsToTheLoadedSize) {
    SfogliaEPosiziona(1, scelta);  // 400 x 300 pixels: 6000 x 4500 twips
    Ridimensiona("90");
    Ridimensiona("90");
    EXPECT_EQ(Mappa(2)->size(), QSize(267, 167));
    Ridimensiona("100");
    EXPECT_EQ(Mappa(2)->size(), QSize(400, 300));
    Ridimensiona("110");
    Conferma()->click();
    EXPECT_EQ(Voce(2).Width, 7000);
    EXPECT_EQ(Voce(2).Height, 5500);
    EXPECT_EQ(Mappa(2)->size(), QSize(467, 367));
}

TEST_F(Posiziona_Form2a, ALargePictureAndASmallResizeStayWithinTheLimits) {
    ScriviFile(scelta, ImmagineProva(QSize(3000, 1500)));
    SfogliaEPosiziona(1, scelta);
    EXPECT_EQ(Voce(2).Width, 2184 * 15);
    EXPECT_EQ(Voce(2).Height, 1092 * 15);
    Ridimensiona("999");
    Conferma()->click();
    EXPECT_EQ(Voce(2).Width, 32767);
    EXPECT_EQ(Voce(2).Height, 32767);

    risposteDialogo << QString();
    Sfoglia(f, 1)->click();
    Posiziona(f, 1)->click();
    for (int i = 0; i < 4; ++i) Ridimensiona("0");
    Conferma()->click();
    EXPECT_EQ(Voce(2).Width, 15);
    EXPECT_EQ(Voce(2).Height, 15);
}

TEST_F(Posiziona_Form2a, CancelHidesANewMapAndRestoresOneThatHadAPicture) {
    SfogliaEPosiziona(1, scelta);
    Freccia(f, 2)->click();
    Annulla()->click();
    EXPECT_TRUE(Mappa(2)->isHidden());
    EXPECT_EQ(Voce(2).Left, 0);
    EXPECT_EQ(Voce(2).Top, 0);
    EXPECT_EQ(Voce(2).Width, 6000);
    EXPECT_TRUE(Voce(2).NomeFile.isEmpty());
    EXPECT_FALSE(Posiziona(f, 1)->isEnabled());
    EXPECT_TRUE(Sfoglia(f, 1)->isEnabled());
    EXPECT_TRUE(Chiudi(f)->isEnabled());

    // Map 1 moved and sized, then cancelled: its place and size come back.
    SfogliaEPosiziona(0, scelta);
    Freccia(f, 2)->click();
    Ridimensiona("50");
    Annulla()->click();
    EXPECT_EQ(Voce(1).Left, 450);
    EXPECT_EQ(Voce(1).Top, 300);
    EXPECT_EQ(Voce(1).Width, 3000);
    EXPECT_EQ(Voce(1).Height, 1500);
    EXPECT_EQ(Mappa(1)->geometry(), QRect(30, 20, 200, 100));
    EXPECT_TRUE(Mappa(1)->isHidden());
}

TEST_F(Posiziona_Form2a, WhilePositioningOnlyThePanelWorksAndTheWindowStays) {
    risposteDialogo << scelta;
    Sfoglia(f, 2)->click();  // row 3 ready to place
    Sfoglia(f, 1)->click();  // re-arms
    SfogliaEPosiziona(1, scelta);
    ASSERT_EQ(f->MappaInPosizionamento(), 2);
    for (int k : {0, 1, 2}) {
        EXPECT_FALSE(Sfoglia(f, k)->isEnabled()) << k;
        EXPECT_FALSE(Posiziona(f, k)->isEnabled()) << k;
    }
    EXPECT_FALSE(Chiudi(f)->isEnabled());
    QPointer<Form2a> finestra = f;
    f->close();
    QApplication::processEvents();
    EXPECT_TRUE(finestra);
    EXPECT_TRUE(Messaggi().isEmpty()) << "refused without a question";

    Conferma()->click();
    EXPECT_TRUE(Posiziona(f, 2)->isEnabled()) << "row 3's Place as it was";
    EXPECT_TRUE(Sfoglia(f, 0)->isEnabled());
    RisposteTest::Accoda(QMessageBox::Cancel);
    f->close();
    EXPECT_EQ(Messaggi(), QStringList{Msg(102)});
    // The arrows, resize, Confirm and Cancel address no map now.
    const Dati_Mappa prima = Voce(2);
    Freccia(f, 2)->click();
    Ridimensiona("120");
    Conferma()->click();
    Annulla()->click();
    EXPECT_EQ(Voce(2), prima);
}

TEST_F(Posiziona_Form2a, AMissingOrUnreadablePictureEndsAFailedPlace) {
    ScriviFile(Disegni("testo.jpg"), "non sono una foto");
    for (const char* nome : {"assente.bmp", "testo.jpg"}) {
        SCOPED_TRACE(nome);
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        SfogliaEPosiziona(1, QString(), QString::fromLatin1(nome));
        EXPECT_EQ(Messaggi(), QStringList{Msg(104)});
        EXPECT_EQ(f->MappaInPosizionamento(), 0);
        EXPECT_TRUE(Chiudi(f)->isEnabled());
        EXPECT_TRUE(C(f, "txtNumMappe")->isEnabled());
        Sfoglia(f, 1)->click();
    }
    QPointer<Form2a> finestra = f;
    RisposteTest::Accoda(QMessageBox::Yes);
    Chiudi(f)->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(finestra);
}

TEST_F(Posiziona_Form2a, AFailedCopySaysWhyAndEndsAFailedPlace) {
    QDir(Disegni()).removeRecursively();
    SfogliaEPosiziona(1, scelta);
    ASSERT_EQ(Messaggi().size(), 1);
    EXPECT_TRUE(Messaggi()[0].startsWith(Msg(104) + "\n"));
    EXPECT_TRUE(Messaggi()[0].contains("nuova.bmp")) << Messaggi()[0].toStdString();
    EXPECT_EQ(f->MappaInPosizionamento(), 0);
    EXPECT_TRUE(Chiudi(f)->isEnabled());
    EXPECT_TRUE(Sfoglia(f, 1)->isEnabled());
    EXPECT_FALSE(QFileInfo::exists(Disegni()));
}

TEST_F(Posiziona_Form2a, NoAfterAConfirmKeepsThePlacementOnly) {
    C<QLineEdit>(f, "txtNumMappe")->setText("5");
    Descrizione(f, 1)->setText("Seconda");
    SfogliaEPosiziona(1, scelta);
    Freccia(f, 1)->click();
    Conferma()->click();
    RisposteTest::Accoda(QMessageBox::No);
    Chiudi(f)->click();
    EXPECT_EQ(Cliente().MappaCliente.NumMappe, 3);
    EXPECT_TRUE(Voce(2).Descrizione.isEmpty());
    EXPECT_EQ(Voce(2).NomeFile, "nuova.bmp");
    EXPECT_EQ(Voce(2).Left, 50);
    EXPECT_EQ(Voce(2).Width, 6000);
    EXPECT_TRUE(QFile::exists(Disegni("nuova.bmp")));
}

}  // namespace
