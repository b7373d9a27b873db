#!/usr/bin/env bash
# The browser test: the page in build-web/web driven in the system's Chromium
# by tests/web/browser_test.mjs (playwright-core, the version package.json
# pins, with no browser of its own), after celovine-node has run the same
# steps headless for the pictures the page must show.
#   tests/web/run_browser_test.sh BUILD_WEB_DIR
# Exits 77 (skipped) where Chromium or npm is missing.
set -euo pipefail
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
chromium=${CELOVINE_CHROMIUM:-$(command -v chromium || command -v chromium-browser || true)}
if [[ -z "$chromium" ]]; then
    echo "SKIPPED: no chromium on PATH (install Debian's chromium, or name one in CELOVINE_CHROMIUM)"
    exit 77
fi
if ! command -v npm > /dev/null; then
    echo "SKIPPED: npm is missing, so playwright-core cannot be installed"
    exit 77
fi

# playwright-core as package-lock.json pins it, installed once in the build folder.
tool="$build/browser-test"
mkdir -p "$tool"
if ! cmp -s "$here/package-lock.json" "$tool/package-lock.json" || [[ ! -d "$tool/node_modules" ]]; then
    cp "$here/package.json" "$here/package-lock.json" "$tool/"
    (cd "$tool" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

# The pictures, the save file and the print of the same steps, headless, in
# a data folder of links to the shipped files (the page's user folder is
# one too, and the program calls it "." there as here): the walk through the
# program with the classic model, and the sky by the accurate one.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
reference() {  # reference NAME SCRIPT [NAME=value...]
    local folder="$work/$1" script=$2; shift 2
    mkdir -p "$folder"
    for f in "$repo"/data/*; do ln -s "$f" "$folder/"; done
    (cd "$folder" && env CELOVINE_DISPLAY=headless CELOVINE=. HOME="$work" CELOVINE_CLOCK="1994-06-15 21:30:00" \
        CELOVINE_SCRIPT="$script" "$@" "$build/celovine-node" > stdout.txt 2> stderr.txt) ||
        { echo "celovine-node could not run $script:"; cat "$folder/stderr.txt"; exit 1; }
}
reference classic "$here/browser_script.txt"
reference accurate "$here/browser_accurate_script.txt" CELOVINE_EPHEMERIS=accurate

node "$here/browser_test.mjs" "$tool" "$chromium" "$build/web" "$work" "$here/browser_script.txt" \
    "$here/browser_accurate_script.txt"
