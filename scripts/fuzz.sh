#!/usr/bin/env bash
# Usage: scripts/fuzz.sh [SECONDS] — builds the libFuzzer targets (preset
# `fuzz`: clang-15, ASan + UBSan) and runs each for SECONDS (default 20),
# starting from seeds taken from the shipped data and the test fixtures.
# Fails on a crash, a leak, a sanitizer report or an input slower than 10 s;
# prints the executions each target reached.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-20}"
bash "$root/scripts/install-deps.sh"
cd "$root"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

work="$root/build/fuzz/runs"
rm -rf "$work"
mkdir -p "$work"/{json,profile,scene}
# Seeds: every shipped JSON file for the JSON reader and the scenes, the
# profile fixtures for the profile reader.
find assets -name '*.json' -size -64k -exec cp --backup=numbered -t "$work/json" {} +
cp assets/scenes/*.json "$work/scene/"
cp tests/tools/fixtures/profile_*.json "$work/profile/"
printf '{"Name":"a\\ud800","Xp":1,"Settings":{"VolumeMusic":1e-400}}' > "$work/profile/seed_edge.json"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export LSAN_OPTIONS="suppressions=$root/cmake/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
for target in json profile scene; do
  corpus="$work/$target"
  log="$work/$target.log"
  if ! "build/fuzz/bin/fuzz_$target" "$corpus" -dict=fuzz/json.dict -max_total_time="$seconds" -timeout=10 \
       -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/$target-" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "fuzz_$target: FAILED (input kept under $work/$target-*)"
    exit 1
  fi
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')"
  echo "fuzz_$target: ${runs} executions in ${seconds} s, no crash, leak or hang"
done
