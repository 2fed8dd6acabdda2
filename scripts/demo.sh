#!/usr/bin/env bash
# The main job on Linux: set up from nothing, build the stand-in host, show the
# plug-in's description, compress a generated drum loop with it and picture the
# editor after the loop has played through it.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${ORVEL_BUILD_DIR:-$root/build}"
out="$root/out"

bash "$root/scripts/setup.sh"
source "$root/scripts/configure.sh"
echo "== building orvel in $build (the first build compiles the framework: a few minutes)"
configure_tree "$build"
cmake --build "$build" --parallel --target orvel

orvel="$build/host/orvel"
mkdir -p "$out"
"$orvel" describe
echo
"$orvel" signal "$out/drums.wav" --seconds 8
"$orvel" render "$out/drums.wav" "$out/drums-compressed.wav" \
    --set threshold=0.6 --set ratio=0.7 --set attack=0.3 --set release=0.4 --set gain=0.45 \
    --save-state "$out/drums-compressed.state"
# The same instance state, with the loop played through it so the needle shows
# the gain reduction it caused.
"$orvel" snapshot "$out/editor.png" --scale 1.0 --state "$out/drums-compressed.state" \
    --input "$out/drums.wav"
echo
echo "Listen to $out/drums.wav (dry) and $out/drums-compressed.wav (compressed);"
echo "see the editor as it stood after the loop in $out/editor.png."
