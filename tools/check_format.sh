#!/usr/bin/env bash
# Fails, naming the files, when a C++ source is not formatted as .clang-format says.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
else
  mapfile -t files < <(find . -path ./build -prune -o -path ./build-test -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
fi
off=()
for f in "${files[@]}"; do
  [[ -f "$f" ]] || continue
  clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || off+=("$f")
done
if ((${#off[@]})); then
  echo "Not formatted as .clang-format says (run clang-format -i on them):"
  printf '  %s\n' "${off[@]}"
  exit 1
fi
