#pragma once
// The main window on a customer with its Report and Info windows, on manual
// time, and the panel test peer over TCP on 127.0.0.1 for the tests that log in.
#include <QImage>
#include <QListView>
#include <QMouseEvent>

#include "form1_fixture.h"
#include "peer_form1.h"
#include "zub/console/servizi_console_minimi.h"
#include "zub/console/ui/info.h"
#include "zub/console/ui/report.h"
#include "zub/link/collegamento.h"
#include "zub/maps/stato_mappe.h"

class ReportInfoFixture : public Form1Fixture, public PeerForm1 {
protected:
    void TearDown() override {
        Form1Fixture::TearDown();
        peer.stop();
    }

    // One map with its picture (going on line needs it).
    static SitoCliente SitoReport(int visualizzaLog = 1) {
        SitoCliente s = Sito();
        s.MappaCliente.VisualizzaLog = static_cast<decltype(s.MappaCliente.VisualizzaLog)>(visualizzaLog);
        Dati_Mappa& m = s.MappaCliente.Mappe[1];
        m.NomeFile = QStringLiteral("mappa1.bmp");
        m.Left = 2400;
        m.Top = 1650;
        m.Width = 6000;
        m.Height = 4500;
        return s;
    }
    // The customer is written once; a second start in the same test opens it again.
    void AvviaCliente(const SitoCliente& s, const QString& altro = {}) {
        if (!QFile::exists(FileCliente(QString::fromLatin1(kCliente)))) {
            ASSERT_NO_FATAL_FAILURE(ScriviCliente(s));
            const QString disegni = CartellaDisegni(QString::fromLatin1(kCliente));
            ASSERT_TRUE(QDir().mkpath(disegni));
            QImage figura(400, 300, QImage::Format_RGB32);
            figura.fill(Qt::white);
            ASSERT_TRUE(figura.save(disegni + QStringLiteral("/mappa1.bmp"), "BMP"));
        }
        ASSERT_EQ(Avvia(Riga(kCodiceInstallatore, altro)), EsitoAvvio::Avviato);
        form->show();
        QApplication::processEvents();
    }
    // The customer on the peer, protocol X over TCP.
    SitoCliente SitoTcp(const panel_peer::Options& o = {}, int visualizzaLog = 1) {
        SitoCliente s = SitoReport(visualizzaLog);
        CollegaAlPeer(s.MappaCliente, o);
        return s;
    }
    void AccorciaAttese() { AtteseBrevi(*form); }
    // Manual time moves on by ms, the events handled on the way.
    void Avanza(int ms) {
        for (int t = 0; t < ms; t += 50) {
            TempoZub::Avanza(50);
            QApplication::processEvents();
        }
    }
    bool OnLine() {
        SSCommand(0)->click();
        return Procedi([this] {
            return form->Link().Stato().Dlogin == OKTAR_SET && form->Link().Timer().tmrConn->isEnabled();
        });
    }

    ServiziConsoleMinimi& Console() const { return form->Console(); }
    StatoMappe& Mappe() const { return form->ServiziMappe().Stato(); }

    // The tool windows of that name that are open (not closed, whether deleted yet or not).
    template <class T>
    static std::vector<T*> Aperte(const char* nome) {
        std::vector<T*> v;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<T*>(w); f && w->objectName() == QLatin1String(nome) && f->Caricata())
                v.push_back(f);
        return v;
    }
    static Report* ReportAperto() {
        const auto v = Aperte<Report>("Report");
        return v.size() == 1 ? v.front() : nullptr;
    }
    static Info* InfoAperta() {
        const auto v = Aperte<Info>("Info");
        return v.size() == 1 ? v.front() : nullptr;
    }
    // What a window's shown list shows, top to bottom.
    static QStringList Mostrate(QWidget* finestra) {
        QStringList righe;
        auto* lista = finestra->findChild<QListView*>(QStringLiteral("List3"));
        EXPECT_NE(lista, nullptr);
        if (!lista || !lista->model()) return righe;
        for (int r = 0; r < lista->model()->rowCount(); ++r)
            righe << lista->model()->index(r, 0).data().toString();
        return righe;
    }
    // A right-button release on a window's shown list, as the operator's.
    static void RilascioDestro(QWidget* finestra) {
        auto* lista = finestra->findChild<QListView*>(QStringLiteral("List3"));
        ASSERT_NE(lista, nullptr);
        QWidget* area = lista->viewport();
        const QPointF p(5, 5);
        QMouseEvent premuto(QEvent::MouseButtonPress, p, area->mapToGlobal(p), Qt::RightButton,
                            Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(area, &premuto);
        QMouseEvent rilascio(QEvent::MouseButtonRelease, p, area->mapToGlobal(p), Qt::RightButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &rilascio);
    }
    // A left click on the info panel.
    void ClicSSPnInfoA() {
        QLabel* pannello = W<QLabel>(QStringLiteral("SSPnInfoA"));
        ASSERT_NE(pannello, nullptr);
        const QPointF p(3, 3);
        QMouseEvent premuto(QEvent::MouseButtonPress, p, pannello->mapToGlobal(p), Qt::LeftButton,
                            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(pannello, &premuto);
        QMouseEvent rilascio(QEvent::MouseButtonRelease, p, pannello->mapToGlobal(p), Qt::LeftButton,
                             Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(pannello, &rilascio);
    }
};
