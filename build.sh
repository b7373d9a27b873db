#!/usr/bin/env bash
# Sets up, builds and runs Celovine, or runs its whole test suite.
#   ./build.sh run [OPTIONS...]   install what the build lacks, build, start the program
#   ./build.sh test               the same set-up, then every test (plain and sanitized builds)
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev liberfa-dev libnova-dev
          clang clang-format libclang-rt-14-dev tmux libcli11-dev nlohmann-json3-dev libcairo2-dev libpng-dev tzdata fonts-dejavu-core)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

build() {  # build DIR [cmake options...]
    local dir=$1; shift
    cmake -S . -B "$dir" -DCELOVINE_WERROR=ON "$@" > "$dir.configure.log" 2>&1 ||
        { cat "$dir.configure.log"; return 1; }
    cmake --build "$dir" -j "$jobs"
}

case "${1:-run}" in
run)
    shift || true
    install_missing
    mkdir -p build
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    CELOVINE="${CELOVINE:-$PWD/data}" exec ./build/celovine "$@"
    ;;
test)
    install_missing
    mkdir -p build build-asan
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    (cd build && ctest --output-on-failure -j "$jobs" --timeout 600)
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DCELOVINE_SANITIZE=ON -DCELOVINE_BENCH=OFF
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -j "$jobs" --timeout 900)
    if [[ -x tests/fuzz_smoke.sh ]]; then
        tests/fuzz_smoke.sh
    fi
    ;;
*)
    echo "usage: ./build.sh run [program options] | ./build.sh test" >&2
    exit 2
    ;;
esac
