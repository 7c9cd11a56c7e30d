#pragma once
// The main window's link against the panel test peer over TCP on 127.0.0.1:
// the customer's IP link to the peer, the link's waits shortened, and manual
// time catching up with their full length while the test waits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <functional>
#include <string>

#include "panel_peer/panel_peer.h"
#include "zub/frame/cliente_dati.h"
#include "zub/frame/ui/form1.h"
#include "zub/frame/zub_timer.h"

class PeerForm1 {
public:
    panel_peer::PanelPeer peer;

    // Starts the peer and points the customer's IP link at it.
    void CollegaAlPeer(Dati_Cliente& m, const panel_peer::Options& o = {}) {
        const std::string porta = peer.start(o);
        EXPECT_FALSE(porta.empty()) << peer.error();
        m.CodiceConnessione = QStringLiteral("123456");
        m.UsoSocket = 1;
        m.IndirizzoIP = {0, 127, 0, 0, 1};
        m.Port_IP_KOVRA = porta.empty() ? 0 : std::stoi(porta);
    }
    void AtteseBrevi(Form1& form) {
        form.Link().ImpostaAttesa([this, &form](int ms) {
            debito_ += ms;
            form.Link().AttesaTrasporto(ms / 25);
        });
    }
    // Handles events until fatto() holds or ms of real time have passed.
    bool Procedi(const std::function<bool()>& fatto, int ms = 20000) {
        QElapsedTimer reale;
        reale.start();
        while (!fatto()) {
            if (reale.elapsed() > ms) return false;
            QApplication::processEvents(QEventLoop::AllEvents, 5);
            QThread::msleep(1);
            TempoZub::Avanza(5 + debito_);
            debito_ = 0;
        }
        return true;
    }

private:
    qint64 debito_ = 0;
};
