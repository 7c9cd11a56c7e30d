#pragma once
#include "panel_peer/panel_peer.h"

// A classic panel on a pseudo-terminal with code 123456 and sectors 0x02,
// quick enough for tests.
inline panel_peer::Options OpzioniPeerClassico() {
    panel_peer::Options o;
    o.family = panel_peer::Family::Classic;
    o.transport = panel_peer::TransportKind::Pty;
    o.timing.startDelayMs = 20;
    o.timing.gapMs = 1;
    o.timing.answerTimeoutMs = 5000;
    o.timing.hangupCheckMs = 5;
    o.timing.staleFrameMs = 100;
    o.panel.code = "123456";
    o.panel.assocSectors = 2;
    return o;
}
