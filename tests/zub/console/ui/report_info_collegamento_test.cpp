// The Report and Info windows behind the real link of the main window, against
// the panel test peer: protocol X over TCP on 127.0.0.1.
#include "report_info_fixture.h"

namespace {

using ReportInfoCollegamento = ReportInfoFixture;

// The quiet central followed by a record of peripheral type 1 for each unit,
// condition bit 3 set: each unit gets an attention text.
panel_peer::Bytes RecordConUnita(std::initializer_list<std::uint8_t> unita) {
    panel_peer::Bytes b = panel_peer::QuietSystemRecords();
    for (std::uint8_t u : unita) b.insert(b.end(), {0x11, u, 0x08});
    return b;
}

TEST_F(ReportInfoCollegamento, AfterTheLoginTheReportOpensOnceAndTakesOnlyTheLinesOfItsOpenTime) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoTcp()));
    AccorciaAttese();
    ASSERT_EQ(ReportAperto(), nullptr);
    ASSERT_TRUE(OnLine());
    EXPECT_TRUE(form->Link().Stato().ReportDaAprire || ReportAperto()) << "the login asks for it";
    ASSERT_TRUE(Procedi([] { return ReportAperto() != nullptr; }, 5000))
        << "the next Timer1sec tick opens it";
    EXPECT_FALSE(form->Link().Stato().ReportDaAprire);
    EXPECT_TRUE(Mappe().Report_Aperto);
    Avanza(3000);
    EXPECT_EQ(Aperte<Report>("Report").size(), 1u) << "once";
    EXPECT_FALSE(SSCommand(3)->isEnabled()) << "disabled while it is loaded";

    // Closed by the operator: the button comes back and the window stays closed.
    ReportAperto()->close();
    QApplication::processEvents();
    EXPECT_FALSE(Mappe().Report_Aperto);
    EXPECT_TRUE(SSCommand(3)->isEnabled());
    Avanza(3000);
    EXPECT_EQ(ReportAperto(), nullptr);
    EXPECT_TRUE(SSCommand(3)->isEnabled());

    // An operator line of a pass while it is closed never shows, also not once it is open.
    Mappe().MessaggioReport = QStringLiteral("> 10:00:00 - chiusa");
    Mappe().MessaggioReportPendente = true;
    form->Aggiorna_Immagine();
    ASSERT_FALSE(Mappe().MessaggioReportPendente);
    SSCommand(3)->click();
    Report* r = ReportAperto();
    ASSERT_NE(r, nullptr);
    Console().Aggiorna_Report();
    EXPECT_TRUE(Mostrate(r).isEmpty());
    EXPECT_TRUE(Mappe().MessaggioReport.isEmpty());

    // One made while it is open is shown by the pass's own report refresh.
    Mappe().MessaggioReport = QStringLiteral("> 10:00:01 - aperta");
    Mappe().MessaggioReportPendente = true;
    form->Aggiorna_Immagine();
    EXPECT_TRUE(r->Liste().List1.isEmpty());
    EXPECT_EQ(Mostrate(r), QStringList{"> 10:00:01 - aperta"});
    EXPECT_TRUE(Mappe().MessaggioReport.isEmpty());
    Avanza(1100);
    EXPECT_FALSE(SSCommand(3)->isEnabled());

    // Going off line closes both windows and gives both openers back.
    ASSERT_NO_FATAL_FAILURE(ClicSSPnInfoA());
    ASSERT_NE(InfoAperta(), nullptr);
    EXPECT_FALSE(W<QLabel>(QStringLiteral("SSPnInfoA"))->isEnabled());
    SSCommand(4)->click();
    QApplication::processEvents();
    EXPECT_EQ(ReportAperto(), nullptr);
    EXPECT_EQ(InfoAperta(), nullptr);
    EXPECT_FALSE(Mappe().Report_Aperto);
    EXPECT_FALSE(Console().Info_Aperto());
    EXPECT_TRUE(SSCommand(3)->isEnabled());
    EXPECT_TRUE(W<QLabel>(QStringLiteral("SSPnInfoA"))->isEnabled());
    EXPECT_FALSE(form->Link().Stato().ReportDaAprire);
    EXPECT_EQ(peer.violations().total(), 0);
}

TEST_F(ReportInfoCollegamento, TheSystemParsersAttentionLinesReachTheInfoWindowOnlyWhileItIsOpen) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoTcp({}, 0)));
    AccorciaAttese();
    ASSERT_TRUE(OnLine());
    const DatiPeriferica& tipo1 = form->Link().Sistema().Periferica(1);
    const auto attenzione = [&](int unita) {
        return Procedi([&] { return !tipo1.stato_ATTENZIONE_STRINGA[unita].isEmpty(); }, 10000);
    };

    peer.setSystemRecords(RecordConUnita({5}));
    ASSERT_TRUE(attenzione(5));
    ASSERT_NO_FATAL_FAILURE(ClicSSPnInfoA());
    Info* i = InfoAperta();
    ASSERT_NE(i, nullptr);
    const QString riga5 = tipo1.stato_ATTENZIONE_STRINGA[5];
    EXPECT_EQ(Mostrate(i), QStringList{riga5}) << "the opening takes the texts that exist";
    EXPECT_TRUE(i->Liste().InfoList.isEmpty());

    // A new condition while it is open: the parser's line waits in InfoList for the merge.
    peer.setSystemRecords(RecordConUnita({5, 6}));
    ASSERT_TRUE(attenzione(6));
    const QString riga6 = tipo1.stato_ATTENZIONE_STRINGA[6];
    EXPECT_EQ(i->Liste().InfoList, QStringList{riga6}) << "unit 5 did not change: no new line";
    Console().Aggiorna_Info();
    EXPECT_EQ(Mostrate(i), QStringList({riga6, riga5}));

    // Closed: new lines go nowhere, and the next opening shows the texts as they stand.
    i->close();
    QApplication::processEvents();
    peer.setSystemRecords(RecordConUnita({5, 6, 7}));
    ASSERT_TRUE(attenzione(7));
    ASSERT_NO_FATAL_FAILURE(ClicSSPnInfoA());
    i = InfoAperta();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(Mostrate(i), QStringList({riga5, riga6, tipo1.stato_ATTENZIONE_STRINGA[7]}));
    EXPECT_TRUE(i->Liste().InfoList.isEmpty());
    EXPECT_EQ(peer.violations().total(), 0);
}

}  // namespace
