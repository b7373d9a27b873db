#!/usr/bin/env bash
# The include check against small trees, each with one fault of the kinds it
# must see (a "../" path, an angled include, an indented line, a name with
# capitals and digits, a header outside src/) and one clean tree.
set -uo pipefail
check="$(cd "$(dirname "$0")" && pwd)/check_includes.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree with a sky module and the headers it might include.
make_tree() {  # make_tree DIR
    mkdir -p "$1/src/sky" "$1/src/shell" "$1/src/menus" "$1/src/astro" "$1/src/core" "$1/tests" "$1/extra"
    : > "$1/tests/include_exceptions.txt"
    touch "$1/src/shell/settings_instance.h" "$1/src/menus/main_menu.h" "$1/src/menus/Menu2Table.h"
    touch "$1/src/astro/calendar.h" "$1/src/core/settings.h" "$1/extra/outside.h"
}

expect() {  # expect LABEL WANT(pass|fail) LINE-IN-sky/find.cpp
    local dir="$work/$1" out
    make_tree "$dir"
    printf '%s\n' "$3" > "$dir/src/sky/find.cpp"
    if out=$(bash "$check" "$dir" 2>&1); then got=pass; else got=fail; fi
    if [[ "$got" != "$2" ]]; then
        echo "FAIL $1: wanted $2, got $got: $out"
        failures=$((failures + 1))
    fi
}

expect clean pass '#include "astro/calendar.h"'
expect system_header pass '#include <vector>'
expect dot_dot fail '#include "../shell/settings_instance.h"'
expect dot_dot_within pass '#include "../sky/../astro/calendar.h"'
expect angled fail '#include <menus/main_menu.h>'
expect indented fail '   #  include "menus/main_menu.h"'
expect capitals_and_digits fail '#include "menus/Menu2Table.h"'
expect outside_src fail '#include "../../extra/outside.h"'
expect settings_record pass '#include "core/settings.h"'

if [[ $failures -eq 0 ]]; then echo "include check test: ok"; fi
exit $((failures > 0))
