#!/usr/bin/env bash
# The exported mutable globals of the modules above the platform, read from
# the symbol tables of their libraries in a build folder: every object of
# external linkage that lives in a writable section (.data, .bss and their
# thread-local forms; not .data.rel.ro, which is constant after loading).
# Such a global is state that any module can reach without it showing in a
# signature. tests/exported_globals.txt lists the ones still to be taken out;
# a new one fails, and so does a listed one that is gone (delete its line).
# Arguments: the build folder, and another list (the check's own test).
set -euo pipefail
build=$1
list=${2:-"$(cd "$(dirname "$0")" && pwd)/exported_globals.txt"}
modules=(core astro catalogue devices sky displays menus shell sky_tool)

found=$(for module in "${modules[@]}"; do
    library="$build/libcelovine_$module.a"
    [[ -f "$library" ]] || continue
    nm -C --defined-only -f sysv "$library" 2> /dev/null |
        awk -F'|' -v module="$module" '
            { name = $1; class = $3; type = $4; section = $7
              gsub(/^ +| +$/, "", name); gsub(/ /, "", class); gsub(/ /, "", type); gsub(/ /, "", section) }
            type == "OBJECT" && class ~ /^[BDGSVu]$/ && section ~ /^\.(t?data|t?bss)/ &&
                section !~ /^\.data\.rel\.ro/ && name !~ /^(guard variable|DW\.ref\.|__odr_asan|__asan|(CLI|std|__gnu_cxx|nlohmann)::)/ {
                print module " " name }'
done | sort -u)

known=$(grep -vE '^\s*(#|$)' "$list" | sort -u || true)
status=0
new=$(comm -23 <(echo "$found") <(echo "$known") | sed '/^$/d')
gone=$(comm -13 <(echo "$found") <(echo "$known") | sed '/^$/d')
if [[ -n "$new" ]]; then
    echo "New exported mutable globals (pass the state in a record by reference instead):"
    echo "$new"
    status=1
fi
if [[ -n "$gone" ]]; then
    echo "Listed in $list but no longer exported (delete the lines):"
    echo "$gone"
    status=1
fi
echo "exported mutable globals outside the platform: $(echo "$found" | sed '/^$/d' | wc -l)"
exit $status
