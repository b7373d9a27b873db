#!/usr/bin/env bash
# Fails when SDL or terminal headers are included outside the platform backends.
set -euo pipefail
cd "$(dirname "$0")/.."
bad=$(grep -rnE '#\s*include\s*[<"](SDL[^>"]*|termios\.h|sys/ioctl\.h|curses\.h|ncurses\.h|term\.h)[>"]' \
      src tests bench fuzz tools 2>/dev/null | grep -v '^src/platform/backends/' || true)
if [[ -n "$bad" ]]; then
    echo "SDL or terminal headers outside src/platform/backends:"
    echo "$bad"
    exit 1
fi
echo "include check: ok"
