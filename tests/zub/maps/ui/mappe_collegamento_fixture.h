#pragma once
// The main window behind its real link, against the panel test peer over TCP
// on 127.0.0.1, with the link's waits shortened and manual time catching up.
#include "mappe_fixture.h"
#include "peer_form1.h"

class MappeCollegamento : public MappeFixture, public PeerForm1 {
protected:
    int catene = 0;  // runs of Timer4

    void TearDown() override {
        MappeFixture::TearDown();
        peer.stop();
    }

    SitoCliente SitoTcp(int numMappe) {
        SitoCliente s = SitoMappe(numMappe);
        CollegaAlPeer(s.MappaCliente);
        return s;
    }
    // Starts the window, with the link's waits shortened (manual time catches
    // up with their full length), and counts the chains.
    void AvviaCollegato(const SitoCliente& s) {
        ASSERT_NO_FATAL_FAILURE(AvviaCliente(s));
        AtteseBrevi(*form);
        QObject::connect(Catena().Timer4.get(), &ZubTimer::timeout, [this] { ++catene; });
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
