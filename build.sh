#!/usr/bin/env bash
# Sets up, builds and runs Celovine, or runs its whole test suite.
#   ./build.sh run [OPTIONS...]   install what the program lacks to build and run, build it, start it
#   ./build.sh test               install what the tests lack too, then every test (plain and sanitized builds,
#                                 and the web build's under node and in Chromium)
#   ./build.sh web                install what the web build lacks, build the page into build-web/web
#   ./build.sh web serve [PORT]   the same, then serve the page on 127.0.0.1 (default port 8000)
set -euo pipefail
cd "$(dirname "$0")"

# What the program needs to build and run, and what only the tests need.
run_packages=(cmake g++ make pkg-config libsdl2-dev liberfa-dev libnova-dev libpng-dev libcairo2-dev
              nlohmann-json3-dev)
# The web build: emscripten (which needs node's acorn), the source packages'
# unpacker, and Chromium for the browser test.
# npm (with Debian's nodejs) only where no npm is installed: a node of
# another origin has its own.
web_packages=(emscripten node-acorn dpkg-dev python3 cmake make)
browser_packages=(chromium)
command -v npm > /dev/null || browser_packages+=(npm)
test_packages=(libgtest-dev libgmock-dev libbenchmark-dev clang clang-format libclang-rt-14-dev tmux libcli11-dev
               tzdata fonts-dejavu-core librsvg2-bin poppler-utils python3)

install_missing() {  # install_missing PACKAGE...
    if ! command -v dpkg-query > /dev/null; then
        echo "Not a Debian system: make sure these (or your system's equivalents) are installed: $*" >&2
        return 0
    fi
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    local sudo=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo > /dev/null; then
            echo "Missing packages; as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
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

# The page and celovine-node in build-web, on ERFA, libnova, libpng and zlib
# built for wasm from Debian's source packages (web/build_dependencies.sh).
build_web() {
    # Debian's emscripten finds acorn through NODE_PATH.
    export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
    mkdir -p build-web
    web/build_dependencies.sh build-web/dependencies build-web/prefix
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DCELOVINE_WERROR=ON \
        -DCELOVINE_WEB_PREFIX="$PWD/build-web/prefix" > build-web.configure.log 2>&1 ||
        { cat build-web.configure.log; return 1; }
    cmake --build build-web -j "$jobs"
}

# The web build's tests: the e2e cases and the astronomy's tests under node,
# and the page in Chromium. Skipped, saying why, where emscripten or Chromium
# cannot be installed.
test_web() {
    if ! (install_missing "${web_packages[@]}") || ! command -v emcc > /dev/null; then
        echo "SKIPPED: the web build's tests (emscripten could not be installed)"
        return 0
    fi
    (install_missing "${browser_packages[@]}") ||
        echo "Chromium could not be installed: the browser test will be skipped"
    local started=$SECONDS
    build_web
    (cd build-web && ctest --output-on-failure -j "$jobs" --timeout 600)
    echo "The web build and its tests took $((SECONDS - started)) s"
}

case "${1:-run}" in
run)
    shift || true
    install_missing "${run_packages[@]}"
    mkdir -p build
    # The program alone; a build folder made here has no tests (./build.sh
    # test turns them on again). Run from the build tree, the program finds
    # the repository's data by itself.
    options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
    [[ -f build/CMakeCache.txt ]] || options+=(-DCELOVINE_TESTS=OFF -DCELOVINE_BENCH=OFF)
    cmake -S . -B build -DCELOVINE_WERROR=ON "${options[@]}" > build.configure.log 2>&1 ||
        { cat build.configure.log; exit 1; }
    # Every program a user runs: the planetarium, the chart tool (when cairo
    # and nlohmann-json were found) and the printer-file viewer.
    targets=$(cmake --build build --target help)
    programs=(celovine) built=(build/celovine)
    for p in celovine-sky escp_to_png; do
        grep -qx "\.\.\. $p" <<< "$targets" || continue
        programs+=("$p")
        [[ $p == escp_to_png ]] && built+=("build/tools/$p") || built+=("build/$p")
    done
    cmake --build build -j "$jobs" --target "${programs[@]}"
    echo "Built: ${built[*]} (from $PWD; add $PWD/build to PATH to call them by name," \
         "or see Installing in README.md)" >&2
    exec ./build/celovine "$@"
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    mkdir -p build build-asan
    build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCELOVINE_TESTS=ON -DCELOVINE_BENCH=ON
    (cd build && ctest --output-on-failure -j "$jobs" --timeout 600)
    build build-asan -DCMAKE_BUILD_TYPE=Debug -DCELOVINE_SANITIZE=ON -DCELOVINE_TESTS=ON -DCELOVINE_BENCH=OFF
    (cd build-asan && ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions="$PWD/../tests/lsan.supp" \
        UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --output-on-failure -j "$jobs" --timeout 900)
    if [[ -x tests/fuzz_smoke.sh ]]; then
        tests/fuzz_smoke.sh
    fi
    test_web
    ;;
web)
    install_missing "${web_packages[@]}"
    build_web
    if [[ "${2:-}" == serve ]]; then
        port=${3:-8000}
        echo "Celovine is served on http://127.0.0.1:$port/ (Ctrl-C stops the server)"
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web/web
    fi
    echo "The page is in build-web/web: any web server serves it; ./build.sh web serve serves it on" \
         "http://127.0.0.1:8000/"
    ;;
*)
    echo "usage: ./build.sh run [program options] | ./build.sh test | ./build.sh web [serve [PORT]]" >&2
    exit 2
    ;;
esac
