// A metafile map from the map manager to the main window, across a save and a restart.
#include "form2a_fixture.h"
#include "support/immagini_prova.h"
#include "zub/frame/cliente_file.h"

namespace {

class Metafile_Form2a : public Form2aFixture {
protected:
    QString wmf;
    void SetUp() override {
        Form2aFixture::SetUp();
        wmf = dir.file("Scelte/pianta.wmf");
        ScriviFile(wmf, MetafileProva());
    }
};

TEST_F(Metafile_Form2a, AMetafileMapIsPlacedSavedAndShownAfterARestart) {
    Form2a* f = Apri(Sito("1024x768", 1, 1));
    ASSERT_NE(f, nullptr);
    risposteDialogo << wmf;
    Sfoglia(f, 0)->click();
    Posiziona(f, 0)->click();
    ASSERT_EQ(f->MappaInPosizionamento(), 1) << Messaggi().join('|').toStdString();
    EXPECT_EQ(Mappa(1)->size(), QSize(75, 37));
    Freccia(f, 1)->click();
    Freccia(f, 2)->click();
    C<QPushButton>(f, "cmdConfermaPosizione")->click();
    Descrizione(f, 0)->setText("Pianta");
    auto* numero = C<QLineEdit>(f, "txtNumMappe");
    numero->selectAll();
    Digita(numero, Qt::Key_2, "2");
    RisposteTest::Accoda(QMessageBox::Yes);
    Chiudi(f)->click();
    SSCmdConfig(13)->click();
    ASSERT_TRUE(SSCommand(2)->isEnabled());
    RisposteTest::Accoda(QMessageBox::Yes);
    SSCommand(2)->click();

    SitoCliente letto;
    ASSERT_TRUE(LeggiFileCliente(FileCliente(kCliente), letto).ok);
    const Dati_Mappa& m = letto.MappaCliente.Mappe[1];
    EXPECT_EQ(letto.MappaCliente.NumMappe, 2);
    EXPECT_EQ(m.NomeFile, "pianta.wmf") << "the stored name keeps its .wmf";
    EXPECT_EQ(m.Descrizione, "Pianta");
    EXPECT_EQ(m.Left, 50);
    EXPECT_EQ(m.Top, 50);
    EXPECT_EQ(m.Width, 75 * 15);
    EXPECT_EQ(m.Height, 37 * 15);

    form.reset();
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    form->show();
    cmdMappa(0)->click();
    TempoZub::Avanza(1000);
    QApplication::processEvents();
    EXPECT_FALSE(Mappa(1)->isHidden());
    EXPECT_EQ(Mappa(1)->pixmap().size(), QSize(75, 37));
    EXPECT_EQ(Mappa(1)->geometry(), QRect(3, 3, 75, 37));
}

TEST_F(Metafile_Form2a, WithoutWmf2gdTheMetafileCannotBePlaced) {
    Form2a* f = Apri(Sito("1024x768", 1, 1));
    ASSERT_NE(f, nullptr);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", dir.path().toLocal8Bit());
    risposteDialogo << wmf;
    Sfoglia(f, 0)->click();
    Posiziona(f, 0)->click();
    qputenv("PATH", path);
    EXPECT_EQ(Messaggi(), QStringList{Msg(104)});
    EXPECT_EQ(f->MappaInPosizionamento(), 0);
    EXPECT_TRUE(QFile::exists(Disegni("pianta.wmf"))) << "copied, only not readable";
    EXPECT_TRUE(Chiudi(f)->isEnabled());
}

}  // namespace
