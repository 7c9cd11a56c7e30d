// The camera-file and memory-report windows on a real customer folder: what
// they list and open, the newest report shown (also one written while the
// window is open), and printing the shown report to a PDF read back with
// pdftotext.
#include <unistd.h>

#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QTextCursor>

#include "common/cp1252.h"
#include "common/prompt.h"
#include "report_info_fixture.h"
#include "zub/console/ui/dialogo_stampa.h"
#include "zub/console/ui/form5.h"
#include "zub/console/ui/form6.h"
#include "zub/frame/cartella_cliente.h"
#include "zub/frame/ui/form1_colori.h"

namespace {

class Visualizzatori : public ReportInfoFixture {
protected:
    void SetUp() override {
        ReportInfoFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
        cliente = CartellaCliente(QString::fromLatin1(kCliente));
    }
    void TearDown() override {
        DialogoStampaTest::Rispondi(nullptr);
        ReportInfoFixture::TearDown();
    }
    void Scrivi(const QString& relativo, const QByteArray& dati) const {
        dir.write(QStringLiteral("CLIENTE/C%1/").arg(QLatin1String(kCliente)) + relativo, dati);
    }
    template <class T>
    static T* Aperta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<T*>(w); f && f->isVisible()) return f;
        return nullptr;
    }
    static QStringList Voci(QListWidget* l) {
        QStringList v;
        for (int i = 0; i < l->count(); ++i) v << l->item(i)->text();
        return v;
    }
    QString cliente;
};

TEST_F(Visualizzatori, TheCameraFilesWindowListsFilesOnlyAndOpensTheOneChosen) {
    Scrivi(QStringLiteral("Avi/b clip 3 .avi"), "x");
    Scrivi(QStringLiteral("Avi/A_clip.AVI"), "x");
    Scrivi(QStringLiteral("Avi/.parziale.avi"), "x");
    Scrivi(QStringLiteral("Avi/AviMail/attesa.avi"), "x");
    Scrivi(QStringLiteral("SnapShot/cam1.jpg"), "x");
    Scrivi(QStringLiteral("SnapShot/note.txt"), "x");
    QStringList aperti;
    Form5 finestra(
        cliente, [&](QWidget*, const QString& p) { aperti << p; }, nullptr);
    auto* video = finestra.findChild<QListWidget*>(QStringLiteral("FileVideo"));
    auto* immagini = finestra.findChild<QListWidget*>(QStringLiteral("FileImage"));
    EXPECT_EQ(Voci(video), (QStringList{"A_clip.AVI", "b clip 3 .avi"}));
    EXPECT_EQ(Voci(immagini), (QStringList{"cam1.jpg", "note.txt"}));
    emit video->itemDoubleClicked(video->item(1));
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti[0], cliente + QStringLiteral("/Avi/b clip 3 .avi"));
    EXPECT_EQ(finestra.FileAperto(), aperti[0]);

    QDir(cliente + QStringLiteral("/SnapShot")).removeRecursively();
    Form5 senza(cliente, {}, nullptr);
    EXPECT_EQ(senza.findChild<QListWidget*>(QStringLiteral("FileImage"))->count(), 0);
}

TEST_F(Visualizzatori, TheMemoryWindowShowsTheNewestReportAlsoOneWrittenWhileItIsOpen) {
    Form6 vuota(cliente, nullptr);
    EXPECT_EQ(vuota.windowTitle(), QStringLiteral("MEM"));
    EXPECT_TRUE(vuota.findChild<QPlainTextEdit*>(QStringLiteral("DispMem"))->toPlainText().isEmpty());

    Scrivi(QStringLiteral("Report/MEM21-03-04_09-59-59.txt"), "prima");
    Scrivi(QStringLiteral("Report/MEM21-03-04_10-00-00.txt"), ACp1252(u"evento – già\r\nriga 2"));
    Scrivi(QStringLiteral("Report/r210304.log"), "log");
    Scrivi(QStringLiteral("Report/tmp_mem.bin"), "dump");
    Form6 finestra(cliente, nullptr);
    auto* testo = finestra.findChild<QPlainTextEdit*>(QStringLiteral("DispMem"));
    auto* elenco = finestra.findChild<QListWidget*>(QStringLiteral("FileListMEM"));
    EXPECT_EQ(Voci(elenco), (QStringList{"MEM21-03-04_09-59-59.txt", "MEM21-03-04_10-00-00.txt"}));
    EXPECT_EQ(finestra.windowTitle(), QStringLiteral("MEM  : MEM21-03-04_10-00-00.txt"));
    EXPECT_EQ(testo->toPlainText(), QString::fromUtf8("evento – già\nriga 2"));
    emit elenco->itemDoubleClicked(elenco->item(0));
    EXPECT_EQ(testo->toPlainText(), QStringLiteral("prima"));

    // A memory read finishes while the window is open: its report is shown.
    Scrivi(QStringLiteral("Report/MEM21-03-05_08-00-00.txt"), "nuovo");
    ASSERT_TRUE(Procedi([&] { return finestra.RapportoMostrato() == u"MEM21-03-05_08-00-00.txt"; }, 10000));
    EXPECT_EQ(testo->toPlainText(), QStringLiteral("nuovo"));

    // One that cannot be read shows nothing under its name, not the old text.
    Scrivi(QStringLiteral("Report/MEM21-03-06_08-00-00.txt"), "chiuso");
    QFile::setPermissions(cliente + QStringLiteral("/Report/MEM21-03-06_08-00-00.txt"), {});
    if (::geteuid() != 0) {
        ASSERT_TRUE(
            Procedi([&] { return finestra.RapportoMostrato() == u"MEM21-03-06_08-00-00.txt"; }, 10000));
        EXPECT_TRUE(testo->toPlainText().isEmpty());
    }
}

TEST_F(Visualizzatori, TheShownReportPrintsWholeOrItsSelection) {
    Scrivi(QStringLiteral("Report/MEM21-03-04_10-00-00.txt"), "ALFA uno\r\nBETA due\r\nGAMMA tre");
    Form6 finestra(cliente, nullptr);
    finestra.show();
    auto* testo = finestra.findChild<QPlainTextEdit*>(QStringLiteral("DispMem"));
    const QString pdf = dir.file("mem.pdf");
    int dialoghi = 0;
    DialogoStampaTest::Rispondi([&](QPrinter& p) {
        ++dialoghi;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    const auto rilascia = [&] {
        QMouseEvent e(QEvent::MouseButtonRelease, QPointF(5, 5),
                      testo->viewport()->mapToGlobal(QPointF(5, 5)), Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(testo->viewport(), &e);
    };
    const auto stampato = [&] {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        QFile::remove(pdf);
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    };

    RisposteTest::Accoda(QMessageBox::No);
    rilascia();
    EXPECT_EQ(dialoghi, 0);
    EXPECT_FALSE(QFile::exists(pdf));

    RisposteTest::Accoda(QMessageBox::Yes);
    rilascia();
    EXPECT_EQ(stampato(), QStringLiteral("ALFA uno BETA due GAMMA tre"));

    QTextCursor c = testo->textCursor();
    c.setPosition(9);
    c.setPosition(17, QTextCursor::KeepAnchor);
    testo->setTextCursor(c);
    RisposteTest::Accoda(QMessageBox::Yes);
    rilascia();
    EXPECT_EQ(stampato(), QStringLiteral("BETA due"));
    EXPECT_EQ(dialoghi, 2);
}

// SSCommand(6) shows the window owned by the main window, a memory read shows
// it on its own; SSCommand(5) turns its red face back and shows the clips.
TEST_F(Visualizzatori, TheCommandBarAndTheMemoryReadShowTheWindows) {
    SSCommand(6)->click();
    Form6* f6 = Aperta<Form6>();
    ASSERT_NE(f6, nullptr);
    EXPECT_EQ(f6->parentWidget(), form.get());
    SSCommand(6)->click();
    EXPECT_EQ(Aperta<Form6>(), f6) << "brought to the front, not opened twice";
    f6->close();
    QApplication::processEvents();
    form->MostraForm6();
    ASSERT_NE(Aperta<Form6>(), nullptr);
    EXPECT_EQ(Aperta<Form6>()->parentWidget(), nullptr);
    Aperta<Form6>()->close();

    ImpostaColoreSfondo(SSCommand(5), QColor(255, 0, 0));
    SSCommand(5)->click();
    ASSERT_NE(Aperta<Form5>(), nullptr);
    EXPECT_EQ(Aperta<Form5>()->parentWidget(), form.get());
    EXPECT_EQ(SSCommand(5)->palette().color(QPalette::Button),
              QApplication::palette().color(QPalette::Button));
}

}  // namespace
