#!/usr/bin/env bash
# Usage: scripts/play.sh [GAME OPTIONS...] — builds the release game and starts it: the loading
# screen, the career, the levels (`--scene NAME` runs a demo scene instead, `--level NAME` one level).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/build.sh" release
exec "$root/build/release/bin/glacemut" "$@"
