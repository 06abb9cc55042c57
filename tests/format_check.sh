#!/usr/bin/env bash
# Fails when clang-format would change a C++ source of the project, and names the files; it never rewrites
# them (run `clang-format -i FILE` for that). Usage: format_check.sh [SOURCE FOLDER] [CLANG-FORMAT]
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
formatter=${2:-clang-format}
if ! command -v "$formatter" >/dev/null; then
    echo "$formatter not found: the test command installs it" >&2
    exit 1
fi

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -d '' files < <(git ls-files -z -- '*.cpp' '*.h')
else
    mapfile -d '' files < <(find . -path ./build\* -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0)
fi

unformatted=()
for file in "${files[@]}"; do
    [ -f "$file" ] || continue
    if ! "$formatter" --dry-run --Werror "$file" >/dev/null 2>&1; then
        unformatted+=("$file")
    fi
done

if [ "${#unformatted[@]}" -gt 0 ]; then
    printf 'clang-format would change:\n' >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "${#files[@]} sources formatted"
