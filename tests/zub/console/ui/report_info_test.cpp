// The Report and Info windows in the main window: their merges, their writers
// and openers, their size and place, and going off line.
#include "report_info_fixture.h"
#include "zub/frame/layout_twip.h"

namespace {

using ReportInfo = ReportInfoFixture;

QStringList Numerate(const char* prefisso, int n) {
    QStringList l;
    for (int i = 0; i < n; ++i) l << QStringLiteral("%1%2").arg(QLatin1String(prefisso)).arg(i);
    return l;
}

TEST_F(ReportInfo, TheMergePutsTheNewLinesInTheirOrderAboveTheOlderOnesAndEmptiesTheOperatorLine) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
    struct Caso {
        const char* cosa;
        QStringList mostrate, nuove, attese;
    };
    const Caso casi[] = {
        {"nothing to merge", {"X", "Y"}, {}, {"X", "Y"}},
        {"two new lines", {"X", "Y"}, {"A", "B"}, {"A", "B", "X", "Y"}},
        {"a hundred lines into an empty list", {}, Numerate("L", 100), Numerate("L", 100)},
        {"a hundred above a hundred", Numerate("V", 100), Numerate("N", 100),
         Numerate("N", 100) + Numerate("V", 100)},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        SSCommand(3)->click();
        Report* r = ReportAperto();
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(Mostrate(r).isEmpty()) << "a window opens with an empty list";
        for (const QString& riga : c.mostrate) Console().AggiungiList1(riga);
        Console().Aggiorna_Report();
        ASSERT_EQ(Mostrate(r), c.mostrate);

        for (const QString& riga : c.nuove) Console().AggiungiList1(riga);
        Mappe().MessaggioReport = QStringLiteral("> 10:00:00 - M1");
        Console().Aggiorna_Report();
        EXPECT_EQ(Mostrate(r), c.attese);
        EXPECT_TRUE(r->Liste().List1.isEmpty());
        EXPECT_TRUE(Mappe().MessaggioReport.isEmpty());
        r->close();
        QApplication::processEvents();
    }
    // With the window closed the merge still empties the operator line.
    Mappe().MessaggioReport = QStringLiteral("> 10:00:00 - M1");
    Console().Aggiorna_Report();
    EXPECT_TRUE(Mappe().MessaggioReport.isEmpty());
}

TEST_F(ReportInfo, TheReportButtonOpensOneWindowOnlyWhenTheJournalIsShown) {
    struct Caso {
        int visualizzaLog;
        std::size_t finestre;
    };
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
    for (const Caso c : {Caso{0, 0}, Caso{1, 1}}) {
        SCOPED_TRACE(c.visualizzaLog);
        Cliente().MappaCliente.VisualizzaLog = static_cast<std::int16_t>(c.visualizzaLog);
        SSCommand(3)->click();
        Report* prima = ReportAperto();
        SSCommand(3)->click();
        QApplication::processEvents();
        EXPECT_EQ(Aperte<Report>("Report").size(), c.finestre);
        EXPECT_EQ(ReportAperto(), prima) << "asking again only brings it to the front";
        EXPECT_EQ(Mappe().Report_Aperto, c.finestre == 1);
        if (prima) {
            EXPECT_TRUE(prima->isVisible());
            EXPECT_FALSE(prima->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_EQ(prima->parentWidget(), form.get()) << "owned by the main window";
            EXPECT_FALSE(prima->isModal());
        }
    }
}

TEST_F(ReportInfo, TheInfoWindowOpensWithTheAttentionTextsInOrderAndNewTextsComeOnTop) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
    QLabel* pannello = W<QLabel>(QStringLiteral("SSPnInfoA"));
    ASSERT_NE(pannello, nullptr);
    EXPECT_EQ(pannello->parentWidget(), W(QStringLiteral("SSPnUscite")));
    EXPECT_EQ(pannello->geometry(), PixelDaTwip(QRect(60, 60, 450, 450)));

    // Without a text the window opens empty.
    ASSERT_NO_FATAL_FAILURE(ClicSSPnInfoA());
    Info* i = InfoAperta();
    ASSERT_NE(i, nullptr);
    EXPECT_TRUE(Mostrate(i).isEmpty());
    i->close();
    QApplication::processEvents();

    StatoSistemaX& sistema = form->Link().Sistema();
    sistema.Periferica(5).stato_ATTENZIONE_STRINGA[32] = QStringLiteral("t5 u32");
    sistema.Periferica(2).stato_ATTENZIONE_STRINGA[5] = QStringLiteral("t2 u5");
    sistema.Periferica(0).stato_ATTENZIONE_STRINGA[3] = QStringLiteral("t0 u3");
    sistema.Periferica(0).stato_ATTENZIONE_STRINGA[0] = QStringLiteral("t0 u0");
    ASSERT_NO_FATAL_FAILURE(ClicSSPnInfoA());
    i = InfoAperta();
    ASSERT_NE(i, nullptr);
    const QStringList apertura{"t0 u0", "t0 u3", "t2 u5", "t5 u32"};
    EXPECT_EQ(Mostrate(i), apertura);
    EXPECT_TRUE(Console().Info_Aperto());
    EXPECT_FALSE(pannello->isEnabled()) << "the panel cannot open it twice";
    ASSERT_NO_FATAL_FAILURE(ClicSSPnInfoA());
    EXPECT_EQ(Aperte<Info>("Info").size(), 1u);

    Console().AggiungiInfoList(QStringLiteral("nuova 1"));
    Console().AggiungiInfoList(QStringLiteral("nuova 2"));
    EXPECT_EQ(Mostrate(i), apertura) << "until the next merge";
    Console().Aggiorna_Info();
    EXPECT_EQ(Mostrate(i), QStringList({"nuova 1", "nuova 2"}) + apertura);

    i->close();
    QApplication::processEvents();
    EXPECT_FALSE(Console().Info_Aperto());
    EXPECT_TRUE(pannello->isEnabled());
}

TEST_F(ReportInfo, AResizedWindowReopensAtItsSizeAndPlaceAMovedOneAtItsDefault) {
    ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport()));
    struct Finestra {
        const char* nome;
        QSize progetto;  // twips
        std::function<void()> apri;
    };
    const Finestra finestre[] = {{"Report", QSize(7530, 2520), [this] { SSCommand(3)->click(); }},
                                 {"Info", QSize(7545, 3675), [this] { ClicSSPnInfoA(); }}};
    const int sinistra = form->DestraColonna();
    const int sopra = form->SopraConsole();
    ASSERT_GT(sinistra, 0);
    ASSERT_GT(sopra, 0);
    for (const Finestra& f : finestre) {
        SCOPED_TRACE(f.nome);
        const auto aperta = [&]() -> FinestraElenco* {
            const auto v = Aperte<FinestraElenco>(f.nome);
            return v.size() == 1 ? v.front() : nullptr;
        };
        const auto chiudi = [&] {
            aperta()->close();
            QApplication::processEvents();
        };
        const QRect predefinito(PixelDaTwip(sinistra), PixelDaTwip(sopra - f.progetto.height() + 200),
                                PixelDaTwip(f.progetto.width()), PixelDaTwip(f.progetto.height()));

        f.apri();
        ASSERT_NE(aperta(), nullptr);
        EXPECT_EQ(aperta()->frameGeometry(), predefinito) << "the first opening";
        // Only moved: the default place again.
        aperta()->move(predefinito.topLeft() + QPoint(40, -30));
        QApplication::processEvents();
        chiudi();
        f.apri();
        EXPECT_EQ(aperta()->frameGeometry(), predefinito);

        // Resized, then moved: that size and place.
        aperta()->resize(aperta()->size() + QSize(90, 60));
        aperta()->move(130, 70);
        QApplication::processEvents();
        const QRect dopo = aperta()->frameGeometry();
        ASSERT_EQ(dopo.size(), predefinito.size() + QSize(90, 60));
        chiudi();
        f.apri();
        EXPECT_EQ(aperta()->frameGeometry(), dopo);

        // The place is kept when the window loses the focus, as well as when it closes.
        aperta()->activateWindow();
        QApplication::processEvents();
        aperta()->move(150, 90);
        QApplication::processEvents();
        form->activateWindow();
        QApplication::processEvents();
        if (!aperta()->isActiveWindow()) {
            const GeometriaStrumento& g =
                QLatin1String(f.nome) == u"Report" ? Console().GeometriaReport : Console().GeometriaInfo;
            EXPECT_EQ(QPoint(g.Sinistra, g.Sopra), QPoint(150, 90) * kTwipPerPixel);
        }
        chiudi();
    }
}

TEST_F(ReportInfo, CaptionsNameTheCustomerInManagerMode) {
    struct Caso {
        const char* riga;
        const char* prima;
    };
    for (const Caso c : {Caso{"", ""}, Caso{"-h11", "C123456 - "}}) {
        SCOPED_TRACE(c.riga);
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(SitoReport(), QLatin1String(c.riga)));
        SSCommand(3)->click();
        ASSERT_NO_FATAL_FAILURE(ClicSSPnInfoA());
        ASSERT_NE(ReportAperto(), nullptr);
        ASSERT_NE(InfoAperta(), nullptr);
        ASSERT_FALSE(Msg(3).isEmpty());
        ASSERT_FALSE(Msg(192).isEmpty());
        EXPECT_EQ(ReportAperto()->windowTitle(), QLatin1String(c.prima) + Msg(3));
        EXPECT_EQ(InfoAperta()->windowTitle(), QLatin1String(c.prima) + Msg(192));
        form.reset();
        QApplication::processEvents();
        Zub() = StatoZub();
    }
}

}  // namespace
