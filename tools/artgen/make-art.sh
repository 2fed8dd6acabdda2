#!/usr/bin/env bash
# Builds the art generator, paints every embedded image into resources/ and
# writes a contact sheet of them all into the build dir (not committed).
# The build dir is ORVEL_BUILD_DIR, as for scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build="${ORVEL_BUILD_DIR:-$root/build}"

[[ -f "$build/CMakeCache.txt" ]] ||
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target orvel_art
