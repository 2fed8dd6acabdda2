#!/usr/bin/env bash
# Sets up from nothing, builds everything and runs the whole test suite: the
# main build, then the thread tests under ThreadSanitizer, then the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer with the fuzz targets.
# ORVEL_QUICK=1 runs the main build's tests only.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/setup.sh"

build="${ORVEL_BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel "$jobs"
# Display tests (label display) show editors in windows: the suite runs on a virtual
# X server of its own, with the pointer resting below the tallest editor.
xvfb=(xvfb-run -a -s "-screen 0 2560x1600x24")
"${xvfb[@]}" ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --label-exclude fuzz "$@"

[[ "${ORVEL_QUICK:-0}" == 1 ]] && exit 0

tsan="$root/build-tsan"
cmake -S "$root" -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEL_SANITIZERS=thread \
      -DORVEL_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$tsan" --parallel "$jobs"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --test-dir "$tsan" --output-on-failure --parallel "$jobs" --label-regex threads

bash "$root/scripts/sanitizers.sh"
