#pragma once
// The main window behind its real link, against the panel test peer over TCP
// on 127.0.0.1, with the link's waits shortened and manual time catching up.
#include <QElapsedTimer>
#include <QThread>
#include <functional>

#include "mappe_fixture.h"
#include "panel_peer/panel_peer.h"

class MappeCollegamento : public MappeFixture {
protected:
    panel_peer::PanelPeer peer;
    qint64 debito = 0;
    int catene = 0;  // runs of Timer4

    void TearDown() override {
        MappeFixture::TearDown();
        peer.stop();
    }

    SitoCliente SitoTcp(int numMappe) {
        SitoCliente s = SitoMappe(numMappe);
        const std::string porta = peer.start(panel_peer::Options{});
        EXPECT_FALSE(porta.empty()) << peer.error();
        Dati_Cliente& m = s.MappaCliente;
        m.CodiceConnessione = QStringLiteral("123456");
        m.UsoSocket = 1;
        m.IndirizzoIP = {0, 127, 0, 0, 1};
        m.Port_IP_KOVRA = std::stoi(porta);
        return s;
    }
    // Starts the window, with the link's waits shortened (manual time catches
    // up with their full length), and counts the chains.
    void AvviaCollegato(const SitoCliente& s) {
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        form->Link().ImpostaAttesa([this](int ms) {
            debito += ms;
            form->Link().AttesaTrasporto(ms / 25);
        });
        QObject::connect(Catena().Timer4.get(), &ZubTimer::timeout, [this] { ++catene; });
    }
    bool Procedi(const std::function<bool()>& fatto, int ms = 20000) {
        QElapsedTimer reale;
        reale.start();
        while (!fatto()) {
            if (reale.elapsed() > ms) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
            TempoZub::Avanza(5 + debito);
            debito = 0;
        }
        return true;
    }
    bool OnLine() {
        SSCommand(0)->click();
        return Procedi([this] {
            return form->Link().Stato().Dlogin == OKTAR_SET && form->Link().Timer().tmrConn->isEnabled();
        });
    }
    // The panel has answered n more system requests: the poll went round n cycles.
    bool Cicli(int n) {
        const std::size_t da = peer.logSize();
        return Procedi([&] {
            int sistema = 0;
            for (const panel_peer::LogEntry& e : peer.log(da))
                if (e.direction == panel_peer::Direction::ToPc && e.code == 0x80) ++sistema;
            return sistema >= n;
        });
    }
};
