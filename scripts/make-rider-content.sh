#!/bin/sh
# Regenerates the rider's committed content (bird model and clips, its state
# graph, outfit models and prints) from tools/rider-content into assets/.
set -e
cd "$(dirname "$0")/.."
cmake --preset debug >/dev/null
cmake --build --preset debug --target glacemut-rider-content
build/debug/bin/glacemut-rider-content assets
