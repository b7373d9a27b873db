#!/usr/bin/env bash
# Fails when a C++ source under src/, tests/, bench/, fuzz/ or tools/ differs
# from what clang-format makes of it under the repository's .clang-format, and
# names each such file with the command that mends it.
set -euo pipefail
cd "$(dirname "$0")/.."
formatter=${CLANG_FORMAT:-clang-format}
if ! command -v "$formatter" > /dev/null; then
    echo "format check: $formatter not found (build.sh installs it)"
    exit 1
fi
mapfile -t files < <(find src tests bench fuzz tools -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
# One run over every file; each complaint starts with the file's name.
mapfile -t off < <("$formatter" --dry-run "${files[@]}" 2>&1 | grep -oE '^[^:]+:[0-9]+:[0-9]+: (warning|error)' |
                   cut -d: -f1 | sort -u)
if [[ ${#off[@]} -gt 0 ]]; then
    echo "format check: ${#off[@]} file(s) differ from clang-format; mend with"
    printf '  clang-format -i %s\n' "${off[@]}"
    exit 1
fi
echo "format check: ok (${#files[@]} files)"
