#!/usr/bin/env bash
# The include rules between the program's modules:
# - SDL, terminal and emscripten headers only inside src/platform/backends,
#   emscripten's only inside src/platform/backends/web;
# - each module under src/ includes only itself and the modules below it, as the
#   table `allowed` says (the layers of docs/ARCHITECTURE.md);
# - no Settings instance declared outside the unit tests' own
#   (tests/test_settings.h): a program's record is its session's, passed by
#   reference; the Settings record itself
#   only in the modules that take it as an argument;
# - the back-edges listed in tests/include_exceptions.txt are the known ones
#   still to be taken out; a new one fails, and so does a listed one that is
#   gone (delete its line).
# Every include line counts, however it is indented or spelled: a quoted name
# is looked up beside the including file first, then under src/ (the include
# folder), an angled one under src/ only; "../" and "./" are resolved, so the
# check sees the header the compiler reads. A name found in neither place is
# a system or library header.
set -euo pipefail
# The tree to check: the repository, or the folder given (the check's own test).
cd "${1:-$(dirname "$0")/..}"
status=0

bad=$(grep -rnE '^\s*#\s*include\s*[<"](SDL[^>"]*|termios\.h|sys/ioctl\.h|n?curses\.h|term\.h|emscripten[^>"]*)[>"]' \
      src tests bench fuzz tools 2>/dev/null | grep -v '^src/platform/backends/' || true)
if [[ -n "$bad" ]]; then
    echo "SDL, terminal or emscripten headers outside src/platform/backends:"
    echo "$bad"
    status=1
fi

bad=$(grep -rnE '#\s*include\s*[<"]emscripten[/.][^>"]*[>"]' src tests bench fuzz tools 2>/dev/null |
      grep -v '^src/platform/backends/web/' || true)
if [[ -n "$bad" ]]; then
    echo "emscripten headers outside src/platform/backends/web:"
    echo "$bad"
    status=1
fi

# Module -> the modules it may include besides itself, bottom layer first.
declare -A allowed=(
    [platform]=""
    [core]=""
    [astro]="core"
    [catalogue]="core platform astro"
    [devices]="core platform"
    [sky]="core platform astro catalogue devices"
    [displays]="core platform astro catalogue devices sky"
    [menus]="core platform astro catalogue devices displays"
    [shell]="core platform astro catalogue devices sky displays menus"
    [sky_tool]="core platform astro catalogue devices sky displays menus shell"
)

# The modules that may include core/settings.h, the Settings record: the menus
# edit the record they are handed, the sky draws with the one the shell
# installs; the others get what they need as arguments or options set at
# start-up.
settings_readers=" core shell menus sky sky_tool "

stray=$(grep -rnE '^\s*extern\s+Settings\b' src tests bench fuzz tools | grep -v '^tests/test_settings\.h:' || true)
if [[ -n "$stray" ]]; then
    echo "Settings declared extern outside tests/test_settings.h (pass the record by reference):"
    echo "$stray"
    status=1
fi

exceptions_file=tests/include_exceptions.txt
declare -A excepted=()
while read -r file header; do
    [[ -z "$file" || "$file" == \#* ]] && continue
    excepted["$file $header"]=0
done < "$exceptions_file"

# The path with "." and ".." taken out (no symbolic links are followed).
normalised() {
    local IFS=/ part
    local -a parts=() out=()
    read -ra parts <<< "$1"
    for part in "${parts[@]}"; do
        case "$part" in
            '' | .) ;;
            ..) if [[ ${#out[@]} -gt 0 && ${out[-1]} != .. ]]; then unset 'out[-1]'; else out+=(..); fi ;;
            *) out+=("$part") ;;
        esac
    done
    resolved="${out[*]}"
}

# Sets `resolved` to the file under the repository that the include names,
# or to nothing for a system or library header.
resolve() {  # resolve INCLUDING-FILE QUOTE NAME
    local dir=${1%/*}
    if [[ "$2" == '"' && -f "$dir/$3" ]]; then
        normalised "$dir/$3"
    elif [[ -f "src/$3" ]]; then
        normalised "src/$3"
    else
        resolved=""
    fi
}

check_include() {  # check_include FILE LINE HEADER-UNDER-SRC
    local file=$1 line=$2 header=$3
    local module=${file#src/}
    module=${module%%/*}
    local target=${header%%/*}
    if [[ "$header" == "core/settings.h" && "$settings_readers" != *" $module "* ]]; then
        echo "$file:$line includes core/settings.h: $module gets its settings as arguments, not from the global"
        status=1
    fi
    [[ "$target" == "$module" ]] && return
    if [[ -z ${allowed[$module]+set} ]]; then
        echo "$file: module '$module' is not in the table of tests/check_includes.sh"
        status=1
        return
    fi
    [[ " ${allowed[$module]} " == *" $target "* ]] && return
    if [[ -n ${excepted["$file $header"]+set} ]]; then
        excepted["$file $header"]=1
        return
    fi
    echo "$file:$line includes $header: $module may include only: ${allowed[$module]:-nothing outside itself}"
    status=1
}

include_line='^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"]'
while IFS=: read -r file line text; do
    [[ "$text" =~ $include_line ]] || continue
    resolve "$file" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    [[ -z "$resolved" ]] && continue
    if [[ "$resolved" != src/* ]]; then
        echo "$file:$line includes $resolved, which is outside src/"
        status=1
        continue
    fi
    check_include "$file" "$line" "${resolved#src/}"
done < <(grep -rnE '^\s*#\s*include' src --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.inc')

for key in "${!excepted[@]}"; do
    if [[ ${excepted[$key]} -eq 0 ]]; then
        echo "$exceptions_file: '$key' is no longer included; delete the line"
        status=1
    fi
done

if [[ $status -eq 0 ]]; then echo "include check: ok"; fi
exit $status
