#!/usr/bin/env bash
# The parameter-list check against a small file with each kind of list it
# must count or skip, and against a stale exception.
set -euo pipefail
check="$(cd "$(dirname "$0")" && pwd)/long_parameter_lists.py"
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cat > "$tree/sample.h" << 'SAMPLE'
#pragma once
#include <functional>
#include <map>
// void inComment(int a, int b, int c, int d, int e, int f, int g);
void six(int a, int b, int c, int d, int e, int f);
void seven(int a, int b, int c, int d, int e, int f,
           int g = 0);
void templated(std::map<int, int> a, std::map<int, int> b, int c, int d, int e, int f);
void braced(int a = {}, int b = int{1}, int c = 0, int d = 0, int e = 0, int f = (1, 2));
namespace inner {
struct Record {
    std::function<void(int, int, int, int, int, int, int)> callback;
    Record(int a, int b, int c, int d, int e, int f, int g);
    const char* text = "f(1, 2, 3, 4, 5, 6, 7)";
};
}  // namespace inner
inline void body() {
    auto lambda = [](int a, int b, int c, int d, int e, int f, int g) { return a + b + c + d + e + f + g; };
    lambda(1, 2, 3, 4, 5, 6, 7);
}
TEST_P(Suite, Name, a, b, c, d, e, f) {}
SAMPLE
printf 'sample.h seven  # the call of a library\nsample.h gone  # no longer long\n' > "$tree/exceptions.txt"

expected="sample.h:6: seven takes 7 parameters (at most 6)
sample.h:12: void takes 7 parameters (at most 6)
sample.h:13: Record takes 7 parameters (at most 6)"
got=$(python3 "$check" --root "$tree" "$tree" || true)
if [[ "$got" != "$expected" ]]; then
    printf 'found:\n%s\nexpected:\n%s\n' "$got" "$expected"
    exit 1
fi
# An exception silences its function; one that names nothing long is stale.
got=$(python3 "$check" --root "$tree" --exceptions "$tree/exceptions.txt" "$tree" || true)
if [[ "$got" == *"seven takes"* || "$got" != *"stale exception: sample.h gone"* ]]; then
    printf 'with exceptions:\n%s\n' "$got"
    exit 1
fi
if python3 "$check" --root "$tree" --limit 7 "$tree/sample.h" > /dev/null; then :; else
    echo "a limit of 7 still found a list"
    exit 1
fi
echo "parameter-list check: ok"
