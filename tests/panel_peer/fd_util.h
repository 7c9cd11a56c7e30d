#pragma once

#include <string>

namespace panel_peer {

void CloseFd(int& fd);
std::string ErrnoText(const char* what);

}  // namespace panel_peer
