#!/usr/bin/env bash
# Rewrites the editor's golden snapshots (tests/editor/golden/*.png, and the browser's
# and the dialog's in tests/editor/presets/golden/) from the face
# as it paints now. Run it after a deliberate change of the look, look at the new
# images, and commit them with the change.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${ORVEL_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup.sh"
source "$root/scripts/configure.sh"
configure_tree "$build"
cmake --build "$build" --parallel "$(nproc)" --target editor_golden_tests editor_presets_golden_tests
mkdir -p "$root/tests/editor/golden" "$root/tests/editor/presets/golden"
ORVEL_UPDATE_GOLDENS=1 "$build/tests/editor/editor_golden_tests" --gtest_filter='Editor/Golden.*'
ORVEL_UPDATE_GOLDENS=1 "$build/tests/editor/presets/editor_presets_golden_tests"
git -C "$root" status --short -- tests/editor/golden tests/editor/presets/golden
