#!/usr/bin/env bash
# Paints the README's picture of the faceplate, docs/faceplate.png: the editor at
# the default scale after the demo's drum loop has played through the demo's
# setting. Every step is deterministic, so the file comes out the same each time.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${ORVEL_BUILD_DIR:-$root/build}"

bash "$root/scripts/demo.sh" >/dev/null
"$build/host/orvel" snapshot "$root/docs/faceplate.png" --scale 0.55 \
    --state "$root/out/drums-compressed.state" --input "$root/out/drums.wav"
echo "wrote $root/docs/faceplate.png"
