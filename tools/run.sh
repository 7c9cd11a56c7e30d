#!/usr/bin/env bash
# Installs what is missing, builds the programs and starts zub.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/deps.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build "$root/build" -j"$(nproc)"
exec "$root/build/bin/zub" "$@"
