#!/usr/bin/env bash
# Usage: scripts/format.sh [--check] — formats every C++ file of the repository
# with clang-format-15 and the root .clang-format; with --check, changes
# nothing and fails listing the files that are not formatted.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
cd "$root"
mapfile -t files < <(git ls-files '*.h' '*.cpp' '*.cc')
if [[ "${1:-}" == "--check" ]]; then
    bad=()
    for file in "${files[@]}"; do
        if ! clang-format-15 --dry-run -Werror "$file" >/dev/null 2>&1; then
            bad+=("$file")
        fi
    done
    if ((${#bad[@]})); then
        printf 'not formatted (run scripts/format.sh): %s\n' "${bad[@]}" >&2
        exit 1
    fi
    echo "format: ${#files[@]} files formatted"
else
    clang-format-15 -i "${files[@]}"
fi
