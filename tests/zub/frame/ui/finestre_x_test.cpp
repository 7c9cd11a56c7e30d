// The windows on a real X server at 1024x768 with a window manager: the whole
// window, frame and title bar included, as an operator meets it.
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QStandardPaths>
#include <QThread>
#include <iostream>

#include "form1_fixture.h"
#include "support/server_x.h"

namespace {

QRect AreaLibera() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The strip above the client area that the window manager draws.
QRect BarraTitolo(const QWidget& w) {
    const QRect f = w.frameGeometry();
    return QRect(f.left(), f.top(), f.width(), w.geometry().top() - f.top());
}

// Distinct colours of a region of the screen as it is shown.
int ColoriSulloSchermo(const QRect& r) {
    const QImage img =
        QGuiApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage();
    QSet<QRgb> colori;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) colori.insert(img.pixel(x, y));
    return int(colori.size());
}

class FinestreX : public Form1Fixture {
protected:
    void SetUp() override {
        if (!ServerXAttivo()) {
            if (ServerXMancante()) GTEST_SKIP() << "no X server: " << MotivoSenzaServerX().toStdString();
            FAIL() << "no X server: " << MotivoSenzaServerX().toStdString();
        }
        Form1Fixture::SetUp();
    }
};

TEST_F(FinestreX, TheMainWindowWithItsFrameFitsOrKeepsItsTitleBarOnTheScreen) {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
    struct Caso {
        const char* risoluzione;
        QSize esterne;
        bool entra;  // fits the screen as a whole
    };
    const Caso casi[] = {
        {"1024x768", {1024, 768}, true},
        {"1280x1024", {1280, 1024}, false},
        {"Ris_Resize 9000 12000", {800, 600}, true},
        // far beyond any screen: held at twice the screen
        {"Ris_Resize 245760 245760", {2048, 1536}, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risoluzione);
        RisposteTest::Azzera();
        RisposteTest::Attiva();
        SitoCliente s = Sito(c.risoluzione, 1, 3);
        const char* descrizioni[] = {"Ingresso", "Magazzino ricambi, piano terra est", "Uffici"};
        for (int i = 1; i <= 3; ++i) s.MappaCliente.Mappe[i].Descrizione = QLatin1String(descrizioni[i - 1]);
        ScriviCliente(s);
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
        form->show();
        Assesta(*form);
        const QRect esterno = form->frameGeometry();
        EXPECT_EQ(esterno.size(), c.esterne);
        EXPECT_GT(BarraTitolo(*form).height(), 10);
        if (c.entra) {
            EXPECT_TRUE(AreaLibera().contains(esterno)) << esterno.x() << "," << esterno.y();
        }
        // the title bar, with the caption at its left, is on the screen and drawn
        const QRect barra = BarraTitolo(*form) & AreaLibera();
        EXPECT_EQ(barra.top(), BarraTitolo(*form).top());
        EXPECT_GE(barra.width(), std::min(esterno.width(), AreaLibera().width()));
        EXPECT_GT(ColoriSulloSchermo(barra), 1);
        // the client area keeps the layout: the link buttons' tops are on the screen
        EXPECT_GE(SSCommand(0)->mapToGlobal(QPoint(0, 0)).y(), AreaLibera().top());
        const QImage cliente = form->grab().toImage();
        EXPECT_EQ(cliente.size(), form->size());
        if (c.entra) {
            const QWidget* stato = W("SSPanel2");
            EXPECT_LE(stato->geometry().bottom(), form->height()) << "status bar cut";
        }
        if (c.esterne == QSize(1024, 768)) SalvaSchermo("zub_x_form1_1024x768.png");
        form.reset();
        QDir(CartellaCliente(kCliente)).removeRecursively();
    }
}

TEST_F(FinestreX, Form3WithItsBorderIsCentredAndItsPanelHidesTheButtons) {
    ASSERT_TRUE(Carica_Lingua_Zub());
    Form3 dialogo;
    dialogo.show();
    Assesta(dialogo);
    TempoZub::Avanza(3000);  // the logo phase ends, the border comes
    Assesta(dialogo);
    const QRect esterno = dialogo.frameGeometry();
    EXPECT_EQ(esterno.size(), QSize(247, 229));
    EXPECT_TRUE(AreaLibera().contains(esterno));
    EXPECT_GT(BarraTitolo(dialogo).height(), 10);
    EXPECT_GT(ColoriSulloSchermo(BarraTitolo(dialogo)), 1);

    for (const char* scelta : {"SSApri", "SSNuovo"}) {
        SCOPED_TRACE(scelta);
        Controllo<QPushButton>(dialogo, scelta)->click();
        Assesta(dialogo);
        const QImage conPulsanti = dialogo.grab().toImage();
        for (const char* nome : {"SSApri", "SSNuovo"}) Controllo<QWidget>(dialogo, nome)->hide();
        const QImage senzaPulsanti = dialogo.grab().toImage();
        for (const char* nome : {"SSApri", "SSNuovo"}) {
            QWidget* b = Controllo<QWidget>(dialogo, nome);
            EXPECT_TRUE(conPulsanti.copy(b->geometry()) == senzaPulsanti.copy(b->geometry())) << nome;
            b->show();
        }
        SalvaSchermo(QByteArray(scelta) == "SSApri" ? "zub_x_form3_apri.png" : "zub_x_form3_nuovo.png");
        // the panel's fields are inside the client area
        EXPECT_TRUE(dialogo.rect().contains(Controllo<QWidget>(dialogo, "SSPanel1")->geometry()));
    }
    Controllo<QPushButton>(dialogo, "SScmdTastierino")->click();
    Assesta(dialogo);
    EXPECT_EQ(dialogo.frameGeometry().width(), 503);
}

// The real program on a screen without a window manager: nothing frames the
// window, so it lies on the screen as it is, read back by xwininfo.
TEST_F(FinestreX, TheProgramWithoutAWindowManagerLiesOnTheScreen) {
    const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
    if (xwininfo.isEmpty()) GTEST_SKIP() << "xwininfo is not installed (tools/deps.sh installs x11-utils)";
    ServerX nudo;
    ASSERT_TRUE(nudo.Avvia(1024, 768, false)) << nudo.Errore().toStdString();
    ScriviCliente(Sito("1024x768"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("ZUB_HOME", dir.path());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("DISPLAY", nudo.Display());
    env.insert("ZUB_TEST_ANSWERS", "");
    QProcess zub;
    zub.setProcessEnvironment(env);
    zub.start(QStringLiteral(ZUB_PROGRAM_DIR "/zub"),
              {QStringLiteral("-f") + kCliente, QStringLiteral("-a") + kCodiceInstallatore});
    ASSERT_TRUE(zub.waitForStarted(10000));
    const QRegularExpression riga(QStringLiteral(R"re("Zub [^"]*":.*\s(\d+)x(\d+)\+(-?\d+)\+(-?\d+))re"));
    QRect finestra;
    QElapsedTimer t;
    t.start();
    while (finestra.isNull() && t.elapsed() < 60000 && zub.state() == QProcess::Running) {
        QProcess info;
        info.setProcessEnvironment(env);
        info.start(xwininfo, {"-root", "-tree"});
        info.waitForFinished(10000);
        for (const QString& r : QString::fromLocal8Bit(info.readAllStandardOutput()).split(u'\n')) {
            const auto m = riga.match(r);
            if (m.hasMatch() && m.captured(1).toInt() > 100)
                finestra = QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(),
                                 m.captured(2).toInt());
        }
        if (finestra.isNull()) QThread::msleep(100);
    }
    zub.kill();
    zub.waitForFinished(10000);
    EXPECT_EQ(finestra, QRect(0, 0, 1024, 768));
}

}  // namespace

namespace {

TEST_F(FinestreX, TheReportWindowWithItsFrameHasItsDesignedSizeAndReopensAsTheOperatorLeftIt) {
    SitoCliente s = Sito("1024x768");
    s.MappaCliente.VisualizzaLog = 1;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    form->show();
    Assesta(*form);
    const auto report = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"Report" && w->isVisible()) return w;
        return static_cast<QWidget*>(nullptr);
    };
    SSCommand(3)->click();
    ASSERT_NE(report(), nullptr);
    Assesta(*report());
    EXPECT_EQ(report()->frameGeometry().size(), QSize(502, 168)) << "7530 x 2520 twips with the frame";
    EXPECT_GT(BarraTitolo(*report()).height(), 10);

    // Resized as a drag of its border would, then closed: it reopens with the same outer size.
    QWidget* r = report();
    r->resize(r->size() + QSize(100, 80));
    Assesta(*r);
    const QSize esterne = r->frameGeometry().size();
    r->close();
    QApplication::processEvents();
    SSCommand(3)->click();
    ASSERT_NE(report(), nullptr);
    Assesta(*report());
    EXPECT_EQ(report()->frameGeometry().size(), esterne);
    SalvaSchermo("zub_x_report.png");
}

}  // namespace

namespace {

// The sectors and relays tabs as the operator sees them: every control of the
// page inside the page, no two shown boxes overlapping, every caption within
// its control.
TEST_F(FinestreX, TheSectorsAndRelaysPagesFitTheirColumn) {
    SitoCliente s = Sito("1024x768");
    s.MappaCliente.SettoriAbilitati.fill(0);
    s.MappaCliente.SettoriAbilitati[0] = 0x44;
    s.MappaCliente.NomiSettori[3] = QStringLiteral("Ingresso principale");
    s.MappaCliente.NomiSettori[7] = QStringLiteral("Magazzino");
    s.MappaCliente.NumRele = 32;
    ScriviCliente(s);
    ASSERT_EQ(Avvia(Riga(kCodiceInstallatore)), EsitoAvvio::Avviato);
    form->show();
    Assesta(*form);
    struct Pagina {
        const char* scheda;
        const char* pagina;
        const char* schermo;
    };
    for (const Pagina& p : {Pagina{"CMDUscite", "SSPnUscite", "zub_x_uscite.png"},
                            Pagina{"CMDSettori", "SSPnStatoSettori", "zub_x_settori.png"}}) {
        SCOPED_TRACE(p.pagina);
        W<QPushButton>(p.scheda)->click();
        QApplication::processEvents();
        QWidget* pagina = W(p.pagina);
        ASSERT_FALSE(pagina->isHidden());
        std::vector<QWidget*> riquadri;
        for (QWidget* w : pagina->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isHidden()) continue;
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_TRUE(pagina->rect().contains(w->geometry()));
            riquadri.push_back(w);
        }
        for (std::size_t i = 0; i < riquadri.size(); ++i)
            for (std::size_t j = i + 1; j < riquadri.size(); ++j)
                EXPECT_FALSE(riquadri[i]->geometry().intersects(riquadri[j]->geometry()))
                    << riquadri[i]->objectName().toStdString() << " "
                    << riquadri[j]->objectName().toStdString();
        for (QLabel* l : pagina->findChildren<QLabel*>()) {
            if (l->text().isEmpty() || !l->isVisibleTo(pagina)) continue;
            SCOPED_TRACE(l->objectName().toStdString() + ": " + l->text().toStdString());
            const QStringList righe = l->text().split(u'\n');
            EXPECT_LE(l->fontMetrics().height() * righe.size(), l->contentsRect().height());
            for (const QString& riga : righe)
                EXPECT_LE(l->fontMetrics().horizontalAdvance(riga), l->contentsRect().width());
        }
        SalvaSchermo(p.schermo);
    }
}

}  // namespace
