#!/usr/bin/env bash
# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer,
# then the fuzz targets, built by clang with the same sanitizers, for
# ORVEL_FUZZ_SECONDS (default 30) each:
#   build-asan  every test but the fuzz targets, default compiler
#   build-fuzz  clang with libFuzzer, ctest -L fuzz
# Both parts always run; the script fails when either did. ORVEL_WARNINGS_AS_ERRORS
# as for scripts/test.sh.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
jobs=${ORVEL_JOBS:-$(nproc)}
sanitizers=address,undefined
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1}"

bash "$root/scripts/setup.sh"
source "$root/scripts/configure.sh"

suite() {
    local build="$root/build-asan"
    configure_tree "$build" -DORVEL_SANITIZERS=$sanitizers -DORVEL_BUILD_BENCHMARKS=OFF &&
    cmake --build "$build" --parallel "$jobs" &&
    # The display tests show editors in windows, on a virtual X server of their own.
    xvfb-run -a -s "-screen 0 2560x1600x24" \
        ctest --test-dir "$build" --output-on-failure --parallel "$jobs" --label-exclude fuzz
}

fuzzers() {
    local build="$root/build-fuzz"
    configure_tree "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
          -DORVEL_SANITIZERS=$sanitizers -DORVEL_FUZZ=ON -DORVEL_FUZZ_SECONDS="${ORVEL_FUZZ_SECONDS:-30}" \
          -DORVEL_BUILD_TESTS=OFF -DORVEL_BUILD_BENCHMARKS=OFF &&
    cmake --build "$build" --parallel "$jobs" &&
    ctest --test-dir "$build" --output-on-failure --parallel 3 --label-regex fuzz
}

failed=()
suite || failed+=("build-asan")
fuzzers || failed+=("build-fuzz")
if ((${#failed[@]})); then
    echo "sanitizers: failed in ${failed[*]}" >&2
    exit 1
fi
