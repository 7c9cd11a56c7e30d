#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include "../archivio_prova.h"
#include "../qstring_print.h"
#include "frm_archivio_fixture.h"
#include "support/disco_pieno.h"

namespace {

struct StatoControlli {
    bool lista, listaSelezione, codice, rotazione, nuovo, modifica, elimina, annulla, salva, zub, anteprima;
    bool nuovoCliente, clienteSalvato;
    bool operator==(const StatoControlli&) const = default;
};

std::ostream& operator<<(std::ostream& os, const StatoControlli& s) {
    const bool v[] = {s.lista,     s.listaSelezione, s.codice,        s.rotazione, s.nuovo,
                      s.modifica,  s.elimina,        s.annulla,       s.salva,     s.zub,
                      s.anteprima, s.nuovoCliente,   s.clienteSalvato};
    for (bool b : v) os << (b ? '1' : '0');
    return os;
}

StatoControlli Leggi(const frmArchivio& f) {
    return {f.ListaClienti->isEnabled(),
            !f.ListaClienti->selectedItems().isEmpty(),
            f.txtcliente[0]->isEnabled(),
            f.AttivaRotazione->isEnabled(),
            f.btnNuovo->isEnabled(),
            f.btnModifica->isEnabled(),
            f.btnElimina->isEnabled(),
            f.btnAnnulla->isEnabled(),
            f.btnsalva->isEnabled(),
            f.btnZub->isEnabled(),
            f.AnteprimaTasti(),
            f.NuovoCliente,
            f.ClienteSalvato};
}

TEST_F(FormArchivio, FiveModesThroughTheButtons) {
    CreaArchivio();
    Avvia();
    const StatoControlli vuoto{false, false, true,  true,  false, false, false,
                               false, true,  false, false, true,  true};
    EXPECT_EQ(Leggi(*form), vuoto);
    // The empty archive offers neither Cancel nor New: its first customer is typed and saved.
    form->btnAnnulla->click();
    form->btnNuovo->click();
    EXPECT_EQ(Leggi(*form), vuoto);
    NuovoCliente("123", "Rossi");
    const StatoControlli sfoglia{true,  true,  false, false, true,  true, true,
                                 false, false, true,  true,  false, true};
    EXPECT_EQ(Leggi(*form), sfoglia);
    const StatoControlli nuovo{false, false, true,  true,  true, false, false,
                               true,  true,  false, false, true, true};
    const StatoControlli dopoAnnulla{true,  false, true,  true, true, true, true,
                                     false, false, false, true, true, true};
    for (int volta = 0; volta < 2; ++volta) {  // New starts again from after Cancel
        form->btnNuovo->click();
        EXPECT_EQ(Leggi(*form), nuovo) << volta;
        form->txtcliente[1]->setText("Bianchi");
        form->btnAnnulla->click();
        EXPECT_EQ(Leggi(*form), dopoAnnulla) << volta;
        EXPECT_EQ(form->txtcliente[1]->text(), "Bianchi");
    }
    EXPECT_EQ(Voci(), QStringList({"000123 - Rossi"}));
    form->ListaClienti->setCurrentRow(0);
    form->ListaClienti_Click();
    EXPECT_EQ(Leggi(*form), sfoglia);
    form->btnModifica->click();
    const StatoControlli modifica{false, true, false, true,  false, false, false,
                                  true,  true, false, false, false, false};
    EXPECT_EQ(Leggi(*form), modifica);
    form->btnAnnulla->click();
    EXPECT_EQ(Leggi(*form), sfoglia);
}

TEST_F(FormArchivio, CaptionWithVersionAndDebugMark) {
    CreaArchivio();
    const struct {
        const char* riga;
        const char* coda;
    } kCasi[] = {
        {"-len", " - V2.0p3"}, {"-l en -x dbg", " - V2.0p3 --- DEBUG --- "}, {"-len -xDBG", " - V2.0p3"}};
    for (const auto& c : kCasi) {
        Avvia(c.riga);
        EXPECT_EQ(form->windowTitle(), Testo(1) + c.coda) << c.riga;
    }
}

TEST_F(FormArchivio, SaveFillsCodesListsAndSurvivesARestart) {
    CreaArchivio();
    Avvia();
    NuovoCliente("123", "Rossi");
    NuovoCliente("AB", "Verdi");
    EXPECT_EQ(Voci(), QStringList({"0000AB - Verdi", "000123 - Rossi"}));
    EXPECT_EQ(form->txtcliente[0]->text(), "0000AB");
    NuovoCliente("0000ab", "Doppio");  // a duplicate in the other case
    EXPECT_EQ(RisposteTest::Mostrati().last(), Testo(15));
    EXPECT_TRUE(form->NuovoCliente);
    EXPECT_EQ(Voci().size(), 2);
    EXPECT_EQ(form->Archivio.Elenco().size(), 2u);
    form->btnAnnulla->click();

    form->ListaClienti->setCurrentRow(1);
    form->ListaClienti_Click();
    form->btnModifica->click();
    form->txtcliente[1]->setText("Rossi e figli");
    form->btnsalva->click();
    EXPECT_EQ(Voci(), QStringList({"0000AB - Verdi", "000123 - Rossi e figli"}));
    EXPECT_EQ(form->ListaClienti->currentRow(), 1);

    Avvia();  // a restart
    EXPECT_EQ(Voci(), QStringList({"0000AB - Verdi", "000123 - Rossi e figli"}));
}

TEST_F(FormArchivio, RequiredBoxesBlanksAndColumnsWithoutValue) {
    CreaArchivio();
    {
        ConnessioneProva altra(Archivio());
        ASSERT_TRUE(altra.Esegui("INSERT INTO Archivio (Codice, Nome) VALUES ('000009', 'Solo nome')"));
    }
    Avvia();
    EXPECT_EQ(form->txtcliente[2]->text(), "-");
    EXPECT_EQ(form->txtcliente_5->toPlainText(), "-");
    form->btnNuovo->click();
    form->txtcliente[0]->setText("1");
    form->txtcliente[1]->setText(" ");
    form->btnsalva->click();  // box 2 is empty
    EXPECT_EQ(RisposteTest::Mostrati().last(), Testo(16));
    EXPECT_EQ(form->txtcliente[0]->text(), "000001");
    form->txtcliente[2]->setText(" ");
    form->txtcliente[3]->setText(" ");
    form->txtcliente[4]->setText(" ");
    form->btnsalva->click();
    const auto letto = form->Archivio.Cerca("000001");
    ASSERT_TRUE(letto.has_value());
    EXPECT_EQ(letto->Nome, " ");
    EXPECT_EQ(letto->Note, "");
}

TEST_F(FormArchivio, DeleteAnsweredNoThenYes) {
    CreaArchivio();
    Avvia();
    NuovoCliente("1", "Uno");
    NuovoCliente("2", "Due");
    RisposteTest::Accoda(QMessageBox::No);
    form->btnElimina->click();
    EXPECT_EQ(Voci().size(), 2);
    EXPECT_EQ(form->txtcliente[0]->text(), "000002");
    RisposteTest::Accoda(QMessageBox::Yes);
    form->btnElimina->click();
    EXPECT_EQ(Voci(), QStringList({"000001 - Uno"}));
    EXPECT_EQ(form->txtcliente[0]->text(), "000001");
    EXPECT_FALSE(form->Archivio.Cerca("000002").has_value());
}

TEST_F(FormArchivio, MissingArchiveWarnsAndIsNotCreated) {
    Avvia();
    ASSERT_FALSE(RisposteTest::Mostrati().isEmpty());
    EXPECT_TRUE(RisposteTest::Mostrati().front().startsWith(Testo(110)));
    EXPECT_TRUE(RisposteTest::Mostrati().front().contains("DATABASE/clienti.mdb"));
    EXPECT_FALSE(QFile::exists(Archivio()));
    EXPECT_TRUE(form->NuovoCliente);
    NuovoCliente("1", "Uno");
    EXPECT_TRUE(RisposteTest::Mostrati().last().startsWith(Testo(111)));
    EXPECT_EQ(form->txtcliente[1]->text(), "Uno");  // the typed values stay
    EXPECT_TRUE(form->btnsalva->isEnabled());
    EXPECT_FALSE(QFile::exists(Archivio()));
}

TEST_F(FormArchivio, LockedArchiveFailsSaveAndDeleteAndKeepsThem) {
    CreaArchivio();
    Avvia();
    NuovoCliente("1", "Uno");
    ConnessioneProva altra(Archivio());
    ASSERT_TRUE(altra.Esegui("BEGIN EXCLUSIVE"));
    NuovoCliente("2", "Due");
    EXPECT_TRUE(RisposteTest::Mostrati().last().startsWith(Testo(111)));
    EXPECT_EQ(form->txtcliente[1]->text(), "Due");
    EXPECT_TRUE(form->NuovoCliente);
    form->btnAnnulla->click();
    form->ListaClienti->setCurrentRow(0);
    form->ListaClienti_Click();
    RisposteTest::Accoda(QMessageBox::Yes);
    form->btnElimina->click();
    EXPECT_TRUE(RisposteTest::Mostrati().last().startsWith(Testo(112)));
    EXPECT_EQ(Voci(), QStringList({"000001 - Uno"}));
    ASSERT_TRUE(altra.Esegui("ROLLBACK"));
}

TEST_F(FormArchivio, FullDiskFailsTheSaveAndKeepsTheEarlierRecords) {
    CreaArchivio();
    Avvia();
    NuovoCliente("1", "Uno");
    const long limite = static_cast<long>(QFileInfo(Archivio()).size()) + 16384;
    // The save runs where no file may grow past the limit; what the window then shows comes back.
    const std::string esito = ConFileLimitati(limite, [this] {
        form->btnNuovo->click();
        form->txtcliente[0]->setText("2");
        form->txtcliente[1]->setText("Due");
        form->txtcliente[2]->setText("Via Roma 2");
        form->txtcliente[3]->setText("Milano");
        form->txtcliente[4]->setText("02 2");
        form->txtcliente_5->setPlainText(QString(200000, u'n'));
        const bool salvato = form->btnsalva_Click();
        const QString ultimo =
            RisposteTest::Mostrati().isEmpty() ? QString() : RisposteTest::Mostrati().last();
        return std::string(salvato ? "saved" : "failed") + "|" + ultimo.toStdString() + "|" +
               form->txtcliente[1]->text().toStdString() + (form->NuovoCliente ? "|new" : "|browse");
    });
    EXPECT_TRUE(esito.starts_with("failed|" + Testo(111).toStdString())) << esito;
    EXPECT_TRUE(esito.ends_with("|Due|new")) << esito;
    EXPECT_EQ(esito.find("locked"), std::string::npos) << esito;
    form->Archivio.Chiudi();
    ArchivioClienti archivio;
    ASSERT_TRUE(archivio.Apri(Archivio()).ok());  // whole: its check passes
    ASSERT_EQ(archivio.Elenco().size(), 1u);
    EXPECT_EQ(archivio.Cerca("000001")->Nome, "Uno");
}

TEST_F(FormArchivio, CodePageLettersAndAnyTextComeBackAfterARestart) {
    CreaArchivio();
    Avvia();
    const QString lettere =
        QString::fromUtf8("\u00e0\u00e8\u00e9\u00ec\u00f2\u00f9\u20ac\u0160\u0152\u017d\u0178\u00df");
    const QString nome = (lettere + lettere + lettere + lettere).left(40);
    const QString testi[] = {"000042",
                             nome,
                             QStringLiteral("x'); DROP TABLE Archivio; --"),
                             QString(30, QChar(0x00c7)),
                             QStringLiteral("\"O'Brien\""),
                             lettere + QStringLiteral("\n") + lettere};
    for (int i = 0; i < 6; ++i) {
        if (i < 5)
            form->txtcliente[i]->setText(testi[i]);
        else
            form->txtcliente_5->setPlainText(testi[i]);
    }
    ASSERT_TRUE(form->btnsalva_Click());
    Avvia();
    EXPECT_EQ(Voci(), QStringList({"000042 - " + nome}));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(form->txtcliente[i]->text(), testi[i]) << i;
    EXPECT_EQ(form->txtcliente_5->toPlainText(), testi[5]);
}

TEST_F(FormArchivio, KeyboardGate) {
    CreaArchivio();
    Avvia();
    NuovoCliente("1", "Uno");
    Digita(form->txtcliente[1], "xy");
    EXPECT_EQ(beep, 2);
    EXPECT_EQ(form->txtcliente[1]->text(), "Uno");
    QApplication::clipboard()->setText("incollato");
    QKeyEvent incolla(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(form->txtcliente[1], &incolla);
    EXPECT_EQ(beep, 3);
    EXPECT_TRUE(form->txtcliente[1]->isReadOnly());  // no menu or mouse paste either
    EXPECT_EQ(form->txtcliente[1]->text(), "Uno");
    QFocusEvent dentro(QEvent::FocusIn);
    QApplication::sendEvent(form->Password, &dentro);
    EXPECT_TRUE(form->TastieraAbilitata);
    form->Password->setFocus();
    Digita(form->Password, "12a");
    EXPECT_EQ(beep, 4);  // the letter only
    EXPECT_EQ(form->Password->text(), "12");
    QFocusEvent fuori(QEvent::FocusOut);
    QApplication::sendEvent(form->Password, &fuori);
    EXPECT_FALSE(form->TastieraAbilitata);
}

// Waits for the stand-in's record; the deadline only ends a hung run.
QStringList ArgomentiRegistrati(const TempProgramFolder& cartella) {
    const QDeadlineTimer scadenza(60000);
    while (!QFile::exists(cartella.file("zub_args.txt")) && !scadenza.hasExpired()) QThread::msleep(10);
    QStringList righe = QString::fromUtf8(cartella.read("zub_args.txt")).split(u'\n', Qt::SkipEmptyParts);
    if (!righe.isEmpty()) righe.removeFirst();
    return righe;
}

TEST_F(FormArchivio, StartButtonChecksStartsAndEmptiesTheBox) {
    CreaArchivio();
    Avvia("-l en -x dbg");
    NuovoCliente("123", "Rossi");
    ASSERT_TRUE(QFile::copy(ZUB_STAND_IN, cartella.file("zub")));
    const struct {
        const char* codice;
        int messaggio;
    } kCasi[] = {{"", 10}, {"12345", 23}};
    for (const auto& c : kCasi) {
        form->Password->setText(c.codice);
        form->btnZub->click();
        EXPECT_EQ(RisposteTest::Mostrati().last(), Testo(c.messaggio)) << c.codice;
        EXPECT_EQ(form->Password->text(), "");
    }
    ASSERT_TRUE(QDir().mkpath(cartella.file("CLIENTE/C000123")));
    form->Password->setText("12345");
    form->btnZub->click();
    EXPECT_EQ(RisposteTest::Mostrati().last(), Testo(11));
    QApplication::clipboard()->setText("12 -xd");
    form->Password->paste();
    EXPECT_EQ(form->Password->text(), "");
    form->Password->setText("123456");
    const qsizetype mostrati = RisposteTest::Mostrati().size();
    form->btnZub->click();
    EXPECT_EQ(RisposteTest::Mostrati().size(), mostrati);
    EXPECT_EQ(form->Password->text(), "");
    EXPECT_EQ(ArgomentiRegistrati(cartella), QStringList({"-a123456", "-f000123", "-len", "-h11", "-xdbg"}));
}

TEST_F(FormArchivio, StoredNumberThatIsNoCustomerNumberStartsNothing) {
    CreaArchivio();
    {
        ConnessioneProva altra(Archivio());
        ASSERT_TRUE(altra.Esegui("INSERT INTO Archivio VALUES ('../x', 'Furbo', 'a', 'b', 'c', '', 0)"));
    }
    ASSERT_TRUE(QDir().mkpath(cartella.file("x")));
    ASSERT_TRUE(QFile::copy(ZUB_STAND_IN, cartella.file("zub")));
    Avvia();
    form->Password->setText("123456");
    form->btnZub->click();
    ASSERT_FALSE(RisposteTest::Mostrati().isEmpty());
    EXPECT_EQ(RisposteTest::Mostrati().last(), Testo(23));
    EXPECT_FALSE(QFile::exists(cartella.file("zub_args.txt")));
}

TEST_F(FormArchivio, ExitQuestions) {
    CreaArchivio();
    Avvia();
    NuovoCliente("1", "Uno");
    RisposteTest::Accoda(QMessageBox::No);
    QCloseEvent primo;
    QApplication::sendEvent(form.get(), &primo);
    EXPECT_FALSE(primo.isAccepted());
    form->btnModifica->click();
    form->txtcliente[1]->setText("Cambiato");
    RisposteTest::Accoda(QMessageBox::Yes);
    RisposteTest::Accoda(QMessageBox::Cancel);
    QCloseEvent secondo;
    QApplication::sendEvent(form.get(), &secondo);
    EXPECT_FALSE(secondo.isAccepted());
    EXPECT_FALSE(form->ClienteSalvato);
    EXPECT_EQ(form->txtcliente[1]->text(), "Cambiato");
    RisposteTest::Accoda(QMessageBox::Yes);
    RisposteTest::Accoda(QMessageBox::Yes);
    QCloseEvent terzo;
    QApplication::sendEvent(form.get(), &terzo);
    EXPECT_TRUE(terzo.isAccepted());
    ArchivioClienti archivio;
    ASSERT_TRUE(archivio.Apri(Archivio()).ok());
    EXPECT_EQ(archivio.Cerca("000001")->Nome, "Cambiato");
}

TEST_F(FormArchivio, RotationFileIsDeletedEvenWithoutArchive) {
    cartella.write("MG_ZUB.ini", "45\r\n");
    cartella.write("MG_ZUB_R.txt", "C000001\r\n");
    Avvia();
    EXPECT_EQ(form->txtTempoRotazione->text(), "45");
    RisposteTest::Accoda(QMessageBox::Yes);
    QCloseEvent chiusura;
    QApplication::sendEvent(form.get(), &chiusura);
    EXPECT_TRUE(chiusura.isAccepted());
    EXPECT_FALSE(QFile::exists(cartella.file("MG_ZUB_R.txt")));
}

}  // namespace

namespace {

// The picture buttons carry a picture of their own, within the button, and no text.
TEST_F(FormArchivio, PictureButtonsShowTheirPictures) {
    CreaArchivio();
    Avvia();
    QPushButton* pulsanti[] = {form->btnNuovo, form->btnModifica, form->btnElimina,   form->btnAnnulla,
                               form->btnsalva, form->btnZub,      form->btnRotazione, form->CmdSinotico};
    QList<QImage> immagini;
    for (QPushButton* p : pulsanti) {
        EXPECT_TRUE(p->text().isEmpty()) << p->objectName().toStdString();
        const QSize lato = p->iconSize();
        EXPECT_LE(lato.width(), p->width() - 8) << p->objectName().toStdString();
        EXPECT_LE(lato.height(), p->height() - 8) << p->objectName().toStdString();
        const QImage immagine = p->icon().pixmap(lato).toImage();
        ASSERT_FALSE(immagine.isNull()) << p->objectName().toStdString();
        int tinte = 0;
        for (int y = 0; y < immagine.height(); ++y)
            for (int x = 0; x < immagine.width(); ++x) tinte += qAlpha(immagine.pixel(x, y)) > 0;
        EXPECT_GT(tinte, immagine.width() * immagine.height() / 20) << p->objectName().toStdString();
        for (const QImage& altra : immagini) EXPECT_NE(immagine.scaled(32, 32), altra.scaled(32, 32));
        immagini << immagine;
    }
}

}  // namespace

namespace {

// Every caption of the window fits its control in both languages.
TEST_F(FormArchivio, CaptionsFitTheirControls) {
    QFile italiano(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_mng_zub.txt"));
    ASSERT_TRUE(italiano.open(QIODevice::ReadOnly));
    cartella.write("Lingua/it_mng_zub.txt", italiano.readAll());
    CreaArchivio();
    for (const char* riga : {"-len", "-lit"}) {
        Avvia(riga);
        for (QLabel* l : form->findChildren<QLabel*>()) {
            const QRect area = l->contentsRect();
            const QFontMetrics fm = l->fontMetrics();
            // A line's ink, not its leading, must fit: "PASSWORD" has no descenders.
            const QSize serve = l->wordWrap() ? fm.boundingRect(area, Qt::TextWordWrap, l->text()).size()
                                              : QSize(fm.horizontalAdvance(l->text()),
                                                      fm.tightBoundingRect(l->text()).height());
            EXPECT_LE(serve.width(), area.width()) << riga << " " << l->objectName().toStdString();
            EXPECT_LE(serve.height(), area.height()) << riga << " " << l->objectName().toStdString();
        }
        const QFontMetrics fm = form->AttivaRotazione->fontMetrics();
        EXPECT_LE(fm.horizontalAdvance(form->AttivaRotazione->text()) + 20, form->AttivaRotazione->width())
            << riga;
        EXPECT_LE(form->fr1->fontMetrics().horizontalAdvance(form->fr1->title()), form->fr1->width()) << riga;
    }
}

}  // namespace
