#!/usr/bin/env bash
# The main job on Linux: set up from nothing, build the stand-in host, show the
# plug-in's description and compress a generated drum loop with it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${ORVEL_BUILD_DIR:-$root/build}"
out="$root/out"

bash "$root/scripts/setup.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --parallel --target orvel

orvel="$build/host/orvel"
mkdir -p "$out"
"$orvel" describe
echo
"$orvel" signal "$out/drums.wav" --seconds 8
"$orvel" render "$out/drums.wav" "$out/drums-compressed.wav" \
    --set threshold=0.6 --set ratio=0.7 --set attack=0.3 --set release=0.4 --set gain=0.45 \
    --save-state "$out/drums-compressed.state"
echo
echo "Listen to $out/drums.wav (dry) and $out/drums-compressed.wav (compressed)."
