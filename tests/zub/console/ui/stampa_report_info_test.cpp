// Printing the shown lists on a right-button release, to a PDF printer read
// back with pdftotext.
#include <QDate>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include "report_info_fixture.h"
#include "zub/console/ui/dialogo_stampa.h"

namespace {

class StampaReportInfo : public ReportInfoFixture {
protected:
    QString pdf;
    int dialoghi = 0;
    QPrinter::PrintRange intervallo = QPrinter::AllPages;
    QRectF area;  // the printable area of the page, points

    void SetUp() override {
        ReportInfoFixture::SetUp();
        pdf = dir.file("stampa.pdf");
        RispondiDialogo(true);
    }
    void TearDown() override {
        DialogoStampaTest::Rispondi(nullptr);
        ReportInfoFixture::TearDown();
    }
    // The dialog confirmed (to a PDF file) or cancelled.
    void RispondiDialogo(bool conferma, const QString& file = {}) {
        const QString uscita = file.isEmpty() ? pdf : file;
        DialogoStampaTest::Rispondi([this, conferma, uscita](QPrinter& p) {
            ++dialoghi;
            intervallo = p.printRange();
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(uscita);
            area = p.pageLayout().paintRectPoints();
            return conferma;
        });
    }
    // Report window open with these lines shown, the first on top.
    Report* ReportConRighe(const QStringList& righe) {
        SSCommand(3)->click();
        Report* r = ReportAperto();
        EXPECT_NE(r, nullptr);
        if (!r) return nullptr;
        for (const QString& riga : righe) Console().AggiungiList1(riga);
        Console().Aggiorna_Report();
        return r;
    }
    // The text of pages da..a (0: to the end), blank lines dropped.
    static QStringList Testo(const QString& file, int da = 1, int a = 0) {
        QStringList argomenti{"-f", QString::number(da)};
        if (a > 0) argomenti << "-l" << QString::number(a);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), argomenti << "-layout" << file << "-");
        EXPECT_TRUE(p.waitForFinished(30000)) << "pdftotext (poppler-utils) is needed";
        QStringList righe;
        for (const QString& r : QString::fromUtf8(p.readAllStandardOutput()).split(u'\n')) {
            const QString t = r.trimmed().remove(u'\f');
            if (!t.isEmpty()) righe << t;
        }
        return righe;
    }
    // The left and top, in points, of the first word of each printed line of page 1.
    static std::vector<QPointF> PostiRighe(const QString& file) {
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {"-f", "1", "-l", "1", "-bbox", file, "-"});
        EXPECT_TRUE(p.waitForFinished(30000));
        std::vector<QPointF> posti;
        static const QRegularExpression parola(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\""));
        for (auto m = parola.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
            const auto w = m.next();
            const QPointF posto(w.captured(1).toDouble(), w.captured(2).toDouble());
            if (posti.empty() || posto.y() > posti.back().y() + 1) posti.push_back(posto);
        }
        return posti;
    }
    static int Pagine(const QString& file) {
        QProcess p;
        p.start(QStringLiteral("pdfinfo"), {file});
        EXPECT_TRUE(p.waitForFinished(30000));
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                           .match(QString::fromUtf8(p.readAllStandardOutput()));
        return m.hasMatch() ? m.captured(1).toInt() : 0;
    }
    static QString Intestazione(const char* titolo) {
        const QString dieci(10, u' ');
        return QLatin1String(titolo) + dieci +
               QLocale::system().toString(TempoZub::Data(), QLocale::ShortFormat) + dieci;
    }
};

TEST_F(StampaReportInfo, AnEmptyListPrintsItsHeaderOnly) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
    struct Caso {
        const char* finestra;
        const char* titolo;
    };
    for (const Caso c : {Caso{"Report", "ZUB REPORT"}, Caso{"Info", "ZUB INFO REPORT"}}) {
        SCOPED_TRACE(c.finestra);
        QFile::remove(pdf);
        if (QLatin1String(c.finestra) == u"Report")
            SSCommand(3)->click();
        else
            ASSERT_NO_FATAL_FAILURE(ClicSSPnInfoA());
        const auto v = Aperte<FinestraElenco>(c.finestra);
        ASSERT_EQ(v.size(), 1u);
        RisposteTest::Accoda(PulsanteSi);
        ASSERT_NO_FATAL_FAILURE(RilascioDestro(v.front()));
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(intervallo, QPrinter::Selection) << "the selection is preset";
        const QStringList testo = Testo(pdf);
        ASSERT_EQ(testo.size(), 1) << testo.join(u'|').toStdString();
        // pdftotext may shorten the runs of blanks: the words in order.
        const QString atteso = Intestazione(c.titolo).simplified();
        EXPECT_TRUE(testo[0].simplified().startsWith(atteso)) << testo[0].toStdString();
        EXPECT_EQ(Messaggi().last(), Msg(202));
        v.front()->close();
        QApplication::processEvents();
    }
}

TEST_F(StampaReportInfo, TheLinesComeOutInTheirOrderAndALongListGoesOnToTheNextPage) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
    struct Caso {
        int righe;
        bool piuPagine;
    };
    for (const Caso c : {Caso{5, false}, Caso{300, true}}) {
        SCOPED_TRACE(c.righe);
        QFile::remove(pdf);
        QStringList righe;
        for (int i = c.righe; i >= 1; --i)
            righe << QStringLiteral("> 10:00:00 - riga %1").arg(i, 3, 10, QLatin1Char('0'));
        Report* r = ReportConRighe(righe);
        ASSERT_NE(r, nullptr);
        RisposteTest::Accoda(PulsanteSi);
        r->Stampa();
        ASSERT_TRUE(QFile::exists(pdf));
        QStringList testo = Testo(pdf);
        ASSERT_FALSE(testo.isEmpty());
        EXPECT_TRUE(testo.takeFirst().startsWith(QStringLiteral("ZUB REPORT")));
        EXPECT_EQ(testo, righe);
        // 620 twips (31 points) from the left; three empty lines above and below the header.
        const std::vector<QPointF> posti = PostiRighe(pdf);
        ASSERT_GE(posti.size(), 3u);
        const double passo = posti[2].y() - posti[1].y();
        for (const QPointF& posto : posti) EXPECT_NEAR(posto.x(), area.left() + 31, 1.0);
        EXPECT_NEAR(posti[1].y() - posti[0].y(), 4 * passo, 1.0);
        EXPECT_NEAR(posti[0].y() - area.top(), 3 * passo, passo / 2);
        const int pagine = Pagine(pdf);
        EXPECT_EQ(pagine > 1, c.piuPagine) << pagine;
        if (c.piuPagine) {
            // Page 2 goes on with the line after page 1's last.
            const QStringList prima = Testo(pdf, 1, 1);
            const QStringList seconda = Testo(pdf, 2, 2);
            ASSERT_FALSE(seconda.isEmpty());
            EXPECT_EQ(righe.indexOf(seconda.first()), righe.indexOf(prima.last()) + 1);
        }
        r->close();
        QApplication::processEvents();
    }
}

TEST_F(StampaReportInfo, NoToTheQuestionACancelledDialogOrAFailingPrinterPrintNothingAndTheWindowGoesOn) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
    Report* r = ReportConRighe({"uno", "due"});
    ASSERT_NE(r, nullptr);

    RisposteTest::Accoda(PulsanteNo);
    ASSERT_NO_FATAL_FAILURE(RilascioDestro(r));
    EXPECT_EQ(dialoghi, 0) << "no dialog after No";
    EXPECT_FALSE(QFile::exists(pdf));

    RispondiDialogo(false);
    RisposteTest::Accoda(PulsanteSi);
    r->Stampa();
    EXPECT_EQ(dialoghi, 1);
    EXPECT_FALSE(QFile::exists(pdf));

    // A printer that cannot start: nothing, and the window still works.
    const QString altrove = dir.file("manca/stampa.pdf");
    RispondiDialogo(true, altrove);
    RisposteTest::Accoda(PulsanteSi);
    r->Stampa();
    EXPECT_FALSE(QFile::exists(altrove));
    ASSERT_EQ(ReportAperto(), r);
    Console().AggiungiList1(QStringLiteral("tre"));
    Console().Aggiorna_Report();
    RispondiDialogo(true);
    RisposteTest::Accoda(PulsanteSi);
    r->Stampa();
    QStringList testo = Testo(pdf);
    ASSERT_FALSE(testo.isEmpty());
    testo.removeFirst();
    EXPECT_EQ(testo, QStringList({"tre", "uno", "due"}));
}

TEST_F(StampaReportInfo, LinesOfAnyLengthAndContentAreListedAndPrintedAsTheyStand) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
    const QString lunga = QStringLiteral("inizio ") + QString(20000, u'x');
    const QStringList righe{lunga,
                            QString(),
                            QStringLiteral("tab\tritorno\r\na capo"),
                            QString(QChar(0)) + QStringLiteral("nul"),
                            QStringLiteral("\u20AC \u00E8 \U0001F600"),
                            QStringLiteral("end")};
    Report* r = ReportConRighe(righe);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Mostrate(r), righe);
    RisposteTest::Accoda(PulsanteSi);
    r->Stampa();
    const QStringList testo = Testo(pdf);
    ASSERT_GE(testo.size(), 3);
    EXPECT_TRUE(testo[1].startsWith(QStringLiteral("inizio xxx"))) << testo[1].left(40).toStdString();
    EXPECT_EQ(testo.last(), QStringLiteral("end"));
    EXPECT_TRUE(r->isVisible());
}

}  // namespace
