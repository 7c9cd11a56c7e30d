#pragma once

namespace panel_peer {

// A loopback port that nobody listens on (bound, read and closed again): a connect to it is
// refused at once. 0 when no port could be had.
int FreeLoopbackPort();

}  // namespace panel_peer
