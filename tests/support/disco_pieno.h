#pragma once
#include <QString>
#include <functional>
#include <optional>
#include <string>

// Runs a step in a child process where files cannot grow: what the step
// returns comes back to the test, which stays untouched by the limit.

// Every file of the child stops at `byte` bytes (RLIMIT_FSIZE, SIGXFSZ
// ignored): a write past it fails with EFBIG, one across it is short.
std::string ConFileLimitati(long byte, const std::function<std::string()>& passo);

// `cartella` becomes a tmpfs of `byte` bytes in the child's own mount space,
// so a write there fails with ENOSPC. Nothing when the system refuses the
// mount; the folder's former content is hidden in the child meanwhile.
std::optional<std::string> SuDiscoPiccolo(const QString& cartella, long byte,
                                          const std::function<std::string()>& passo);
