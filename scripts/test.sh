#!/usr/bin/env bash
# Sets up from nothing, builds everything and runs the whole test suite: the
# main build, then the thread tests under ThreadSanitizer, then the suite under
# AddressSanitizer and UndefinedBehaviorSanitizer with the fuzz targets.
# ORVEL_QUICK=1 runs the main build's tests only; ORVEL_JOBS caps the parallel
# jobs. ORVEL_WARNINGS_AS_ERRORS=ON fails every build on a warning in the
# project's own sources (CI sets it).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${ORVEL_JOBS:-$(nproc)}

bash "$root/scripts/setup.sh"
source "$root/scripts/configure.sh"

build="${ORVEL_BUILD_DIR:-$root/build}"
configure_tree "$build"
cmake --build "$build" --parallel "$jobs"
# Display tests (label display) show editors in windows: the suite runs on a virtual
# X server of its own, with the pointer resting below the tallest editor.
xvfb=(xvfb-run -a -s "-screen 0 2560x1600x24")
"${xvfb[@]}" ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --label-exclude fuzz "$@"

# One live run as a user starts it: the editor in a window while the drum loop
# plays. The screenshot must be the editor at its default size, and differ from
# the same face painted without music: the needle, which follows the input on the
# In scale, moved.
live="$build/live-run"
orvel="$build/host/orvel"
mkdir -p "$live"
"$orvel" signal "$live/drums.wav" --seconds 4 >/dev/null
"${xvfb[@]}" "$orvel" open --input "$live/drums.wav" --set meter=0 --seconds 3 --screenshot "$live/playing.png"
"$orvel" snapshot "$live/silent.png" --set meter=0
png_size() {
    local header
    header=$(od -An -tx1 -j16 -N8 "$1" | tr -d ' \n')
    echo "$((16#${header:0:8})) x $((16#${header:8:8}))"
}
if [[ $(png_size "$live/playing.png") != "1086 x 348" ]]; then
    echo "orvel open: the screenshot is $(png_size "$live/playing.png"), not the editor's 1086 x 348" >&2
    exit 1
fi
if cmp -s "$live/playing.png" "$live/silent.png"; then
    echo "orvel open: the needle did not move while the drum loop played" >&2
    exit 1
fi

[[ "${ORVEL_QUICK:-0}" == 1 ]] && exit 0

tsan="$root/build-tsan"
configure_tree "$tsan" -DORVEL_SANITIZERS=thread -DORVEL_BUILD_BENCHMARKS=OFF
cmake --build "$tsan" --parallel "$jobs"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" \
    ctest --test-dir "$tsan" --output-on-failure --parallel "$jobs" --label-regex threads

bash "$root/scripts/sanitizers.sh"
