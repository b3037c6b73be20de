#!/usr/bin/env bash
# Usage: scripts/test.sh [PRESET] — builds PRESET (default: debug) and runs the
# whole test suite in parallel.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
preset="${1:-debug}"
bash "$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset" -j "$(nproc)"
