// The board view of the window, on status files the test writes, with manual time.
#include <QDeadlineTimer>
#include <QElapsedTimer>

#include "../qstring_print.h"
#include "frm_sinottico_fixture.h"

namespace {

TEST_F(FormSinottico, TheBoardComesAndGoesWithItsTimer) {
    Stato("000101", "-L1 -A2 -Z3 -SOFF1;HO2;\r\n");
    Stato("000102", "-L1\r\n");  // not in the archive
    EXPECT_TRUE(VistaArchivio());
    EXPECT_FALSE(form->TimerSinotico->isEnabled());

    const int larghezzaArchivio = form->width();
    form->CmdSinotico->click();
    EXPECT_EQ(form->frameGeometry().width(), 15350 / 15);  // with the frame
    EXPECT_FALSE(form->ListaClienti->isVisible() || form->fr1->isVisible() || form->fr2->isVisible() ||
                 form->CmdSinotico->isVisible());
    EXPECT_TRUE(form->MSFlexGrid1->isVisible());
    EXPECT_EQ(form->MSFlexGrid1->geometry(), QRect(8, 8, 1000, 705));
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 1);
    TempoZub::Avanza(99);
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 1);
    TempoZub::Avanza(1);
    ASSERT_EQ(form->MSFlexGrid1->rowCount(), 2);
    EXPECT_EQ(Testo(1, 0), "Rossi");
    EXPECT_EQ(Testo(1, 1), "000101");
    EXPECT_EQ(Testo(1, 2), form->Testi[32]);
    EXPECT_EQ(Sfondo(1, 2), QColor(255, 0, 0));
    EXPECT_EQ(Testo(1, 3), form->Testi[34]);
    EXPECT_EQ(Testo(1, 4), form->Testi[29]);
    EXPECT_EQ(Testo(1, 5), "OFF1");
    EXPECT_EQ(Sfondo(1, 5), QColor(0, 255, 0));
    EXPECT_EQ(Sfondo(1, 6), QColor(255, 0, 0));
    EXPECT_EQ(Sfondo(1, 7), QColor(255, 255, 255));
    EXPECT_EQ(Testo(1, 20), "");
    EXPECT_EQ(form->TimerSinotico->rimanenteMs(), 2000);

    Stato("000103", "-L0 -A0 -Z0 -S\r\n");
    TempoZub::Avanza(1999);
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 2);
    TempoZub::Avanza(1);
    ASSERT_EQ(form->MSFlexGrid1->rowCount(), 3);
    EXPECT_EQ(Testo(2, 0), "Bianchi");
    EXPECT_EQ(Testo(2, 2), form->Testi[31]);
    EXPECT_EQ(Sfondo(2, 2), QColor(0, 255, 0));

    // The corner goes back to the archive as it was left, and the timer stops.
    DoppioClic(0, 0);
    EXPECT_TRUE(VistaArchivio());
    EXPECT_EQ(form->width(), larghezzaArchivio);
    EXPECT_EQ(larghezzaArchivio, 6210 / 15);
    EXPECT_FALSE(form->TimerSinotico->isEnabled());
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 3);

    // Entering again waits 2000 ms, showing the last refresh's rows meanwhile.
    QFile::remove(cartella.file("Info_ZUB/C000101.mginf"));
    form->CmdSinotico->click();
    EXPECT_EQ(form->TimerSinotico->rimanenteMs(), 2000);
    TempoZub::Avanza(1999);
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 3);
    TempoZub::Avanza(1);
    ASSERT_EQ(form->MSFlexGrid1->rowCount(), 2);
    EXPECT_EQ(Testo(1, 0), "Bianchi");
    EXPECT_EQ(Sfondo(1, 3), QColor(255, 255, 255));  // not Rossi's red
}

TEST_F(FormSinottico, TheHeaderRowHoldsItsTextsAndTheTextsFitInBothLanguages) {
    QFile it(QStringLiteral(ZUB_SOURCE_DIR "/Lingua/it_mng_zub.txt"));
    ASSERT_TRUE(it.open(QIODevice::ReadOnly));
    cartella.write("Lingua/it_mng_zub.txt", it.readAll());
    for (const char* lingua : {"-len", "-lit"}) {
        SCOPED_TRACE(lingua);
        Avvia(QLatin1String(lingua));
        form->show();
        form->CmdSinotico->click();
        EXPECT_FALSE(form->Testi[34].isEmpty());
        const QFontMetrics metrica(form->MSFlexGrid1->font());
        const int attesi[] = {25, 26, 27, 28, 29, 30};
        for (int c = 0; c < 21; ++c) {
            const QString atteso = form->Testi[attesi[std::min(c, 5)]];
            EXPECT_EQ(Testo(0, c), atteso) << c;
            EXPECT_LE(metrica.horizontalAdvance(atteso), form->MSFlexGrid1->columnWidth(c) - 4) << c;
        }
        for (int n : {31, 32, 33, 34})
            EXPECT_LE(metrica.horizontalAdvance(form->Testi[n]),
                      form->MSFlexGrid1->columnWidth(n <= 32 ? 2 : 3) - 4)
                << n;
        EXPECT_EQ(Sfondo(0, 0), QColor(191, 196, 206));
        EXPECT_EQ(form->MSFlexGrid1->item(0, 0)->foreground().color(), QColor(0, 0, 255));
    }
}

TEST_F(FormSinottico, ADoubleClickOnANameAsksItsZubOnce) {
    Stato("000101", "-L1\r\n");
    form->CmdSinotico->click();
    TempoZub::Avanza(100);
    ASSERT_EQ(form->MSFlexGrid1->rowCount(), 2);
    const QString richiesta = cartella.file("Info_ZUB/C000101.mg0");

    DoppioClic(1, 1);
    DoppioClic(1, 2);
    EXPECT_FALSE(QFile::exists(richiesta));
    DoppioClic(1, 0);
    EXPECT_EQ(cartella.read("Info_ZUB/C000101.mg0"), "0\r\n");
    cartella.write("Info_ZUB/C000101.mg0", "x");
    DoppioClic(1, 0);
    EXPECT_EQ(cartella.read("Info_ZUB/C000101.mg0"), "x");
    EXPECT_TRUE(form->MSFlexGrid1->isVisible());

    // The account is column 1 trimmed, and only a customer number reaches the path.
    form->MSFlexGrid1->item(1, 1)->setText(" 000103 ");
    DoppioClic(1, 0);
    EXPECT_EQ(cartella.read("Info_ZUB/C000103.mg0"), "0\r\n");
    form->MSFlexGrid1->item(1, 1)->setText("../../x");
    DoppioClic(1, 0);
    EXPECT_EQ(QDir(cartella.file("Info_ZUB")).entryList({"*.mg0"}, QDir::Files),
              QStringList({"C000101.mg0", "C000103.mg0"}));
    EXPECT_TRUE(RisposteTest::Mostrati().isEmpty());
}

TEST_F(FormSinottico, TheRightReleasePutsTheCurrentCellOnTheCorner) {
    Stato("000101", "-L1 -SON1;ON2;\r\n");
    form->CmdSinotico->click();
    TempoZub::Avanza(100);
    Clic(1, 3);
    EXPECT_EQ(form->MSFlexGrid1->currentRow(), 1);
    Clic(1, 5, Qt::MiddleButton);
    EXPECT_EQ(form->MSFlexGrid1->currentRow(), 1);
    Clic(1, 5, Qt::RightButton);
    EXPECT_EQ(form->MSFlexGrid1->currentRow(), 0);
    EXPECT_EQ(form->MSFlexGrid1->currentColumn(), 0);
    const QList<QTableWidgetSelectionRange> scelta = form->MSFlexGrid1->selectedRanges();
    ASSERT_EQ(scelta.size(), 1);
    EXPECT_EQ(scelta[0].topRow() + scelta[0].bottomRow() + scelta[0].leftColumn() + scelta[0].rightColumn(),
              0);
}

class FormSinotticoReale : public FormSinottico {
protected:
    FormSinotticoReale() { manuale = false; }
};

// Real timers: 100 ms to the first refresh, then 2000 ms from the end of each.
// Wide bounds: the sanitizer build is slow and CI machines are shared.
TEST_F(FormSinotticoReale, TheRefreshesKeepTheirRhythm) {
    Stato("000101", "-L1\r\n");
    QElapsedTimer orologio;
    std::vector<qint64> fini;
    QObject::connect(form->TimerSinotico, &ZubTimer::timeout, form.get(),
                     [&] { fini.push_back(orologio.elapsed()); });
    orologio.start();
    form->CmdSinotico->click();
    const QDeadlineTimer scadenza(20000);
    while (fini.size() < 3 && !scadenza.hasExpired()) Gira(50);
    ASSERT_EQ(fini.size(), 3u);
    EXPECT_GE(fini[0], 95);
    EXPECT_LT(fini[0], 1500);
    for (std::size_t i = 1; i < fini.size(); ++i) {
        EXPECT_GE(fini[i] - fini[i - 1], 1990) << i;
        EXPECT_LT(fini[i] - fini[i - 1], 4500) << i;
    }
    EXPECT_EQ(form->MSFlexGrid1->rowCount(), 2);
}

}  // namespace
