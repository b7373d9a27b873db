#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, -DCELOVINE_FUZZ=ON) in build-fuzz and runs
# each for a bounded time, new inputs going to a scratch folder, with the seed
# corpus fuzz/corpus/NAME/ and the dictionary fuzz/NAME.dict when the target
# has them.
#   FUZZ_SECONDS   seconds per target (default 20: the whole step stays within
#                  about five minutes with every target)
# Fails when a target finds a crash, a leak, a hang or undefined behaviour.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-20}
jobs=$(nproc 2>/dev/null || echo 2)
(( jobs > 8 )) && jobs=8

targets=()
for src in fuzz/*.cpp; do
    [[ -e $src ]] && targets+=("$(basename "$src" .cpp)")
done
if [[ ${#targets[@]} -eq 0 ]]; then
    echo "fuzz smoke: no targets"
    exit 0
fi

# Warnings are held as errors by the g++ builds; clang's own extra warnings
# must not keep the fuzz targets from running, so they stay warnings here.
mkdir -p build-fuzz
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCELOVINE_FUZZ=ON -DCELOVINE_WERROR=OFF \
    -DCELOVINE_TESTS=OFF -DCELOVINE_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    > build-fuzz/configure.log 2>&1 || { cat build-fuzz/configure.log; exit 1; }
cmake --build build-fuzz -j "$jobs" --target "${targets[@]}"

passed=0
failed=0
for target in "${targets[@]}"; do
    scratch=build-fuzz/corpus/$target
    rm -rf "$scratch" "build-fuzz/artifacts/$target"
    mkdir -p "$scratch" "build-fuzz/artifacts/$target"
    seeds=()
    [[ -d fuzz/corpus/$target ]] && seeds=("fuzz/corpus/$target")
    dictionary=()
    [[ -f fuzz/$target.dict ]] && dictionary=("-dict=fuzz/$target.dict")
    echo "fuzz smoke: $target for ${seconds}s"
    # The outer timeout holds a target that stops answering to its own limit.
    if UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
        timeout --kill-after=10 $((seconds + 60)) "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="build-fuzz/artifacts/$target/" -print_final_stats=1 \
        "${dictionary[@]}" "$scratch" "${seeds[@]}" > "build-fuzz/$target.log" 2>&1; then
        passed=$((passed + 1))
        grep -E '^stat::number_of_executed_units' "build-fuzz/$target.log" || true
    else
        failed=$((failed + 1))
        tail -40 "build-fuzz/$target.log"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
