#!/usr/bin/env bash
# Builds the libraries the web build links (ERFA, libnova, libpng, zlib) for
# wasm from Debian's own source packages, into PREFIX (include/ and lib/).
#   web/build_dependencies.sh WORKDIR PREFIX
# The sources are fetched with apt-get source through a list of source
# archives made from the system's own package lists (the same archives, as
# deb-src), kept in WORKDIR: the system's apt configuration is not changed.
set -euo pipefail
work=$(realpath -m "$1")
prefix=$(realpath -m "$2")
packages=(erfa libnova libpng1.6 zlib)
[[ -f "$prefix/.complete" ]] && exit 0
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src" "$prefix/include" "$prefix/lib"

# The system's archives as source archives (deb822 .sources files and
# one-line .list files alike).
source_lists() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" ]] && sed -E 's/^Types:.*/Types: deb-src/' "$f" > "$work/apt/parts/$(basename "$f")"
    done
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f "$f" ]] && sed -nE 's/^deb(\s)/deb-src\1/p' "$f" > "$work/apt/parts/src-$(basename "$f")"
    done
    return 0
}

apt_options=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/parts"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache")
fetch_sources() {
    source_lists
    apt-get "${apt_options[@]}" update > "$work/apt/update.log" 2>&1 ||
        { cat "$work/apt/update.log"; return 1; }
    (cd "$work/src" && apt-get "${apt_options[@]}" source "${packages[@]}" > ../apt/source.log 2>&1) ||
        { cat "$work/apt/source.log"; return 1; }
}

# compile_into LIBRARY SOURCE... : each C file to an object (eight at a
# time), then one archive.
compile_into() {
    local library=$1; shift
    mkdir -p "$work/obj/$library"
    printf '%s\n' "$@" | xargs -P 8 -I{} sh -c \
        'emcc -O2 "$@" -c "{}" -o "$0/$(basename "{}" .c).o"' "$work/obj/$library" "${cflags[@]}"
    rm -f "$prefix/lib/lib$library.a"
    emar rcs "$prefix/lib/lib$library.a" "$work/obj/$library"/*.o
}

one_dir() { ls -d "$work/src/$1"-*/ | head -n 1; }

build_zlib() {
    local dir; dir=$(one_dir zlib)
    cflags=(-I"$dir" -DHAVE_UNISTD_H -DHAVE_STDARG_H)
    compile_into z "$dir"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
    cp "$dir"/zlib.h "$dir"/zconf.h "$prefix/include/"
}

build_libpng() {
    local dir; dir=$(one_dir libpng1.6)
    cp "$dir/scripts/pnglibconf.h.prebuilt" "$dir/pnglibconf.h"
    cflags=(-I"$dir" -I"$prefix/include")
    compile_into png "$dir"/{png,pngerror,pngget,pngmem,pngpread,pngread,pngrio,pngrtran,pngrutil,pngset,pngtrans,pngwio,pngwrite,pngwtran,pngwutil}.c
    cp "$dir"/png.h "$dir"/pngconf.h "$dir"/pnglibconf.h "$prefix/include/"
}

# ERFA's configure would write its version macros into config.h; they are
# taken from its configure.ac here.
build_erfa() {
    local dir version sofa; dir=$(one_dir erfa)
    version=$(sed -nE 's/^AC_INIT\(\[erfa\], *\[([0-9.]+)\].*/\1/p' "$dir/configure.ac")
    sofa=$(sed -nE 's/.*AC_DEFINE\(\[SOFA_VERSION\], *\["([0-9]+)"\].*/\1/p' "$dir/configure.ac")
    IFS=. read -r major minor micro <<< "$version"
    cat > "$dir/src/config.h" << CONFIG
#define PACKAGE_VERSION "$version"
#define PACKAGE_VERSION_MAJOR $major
#define PACKAGE_VERSION_MINOR $minor
#define PACKAGE_VERSION_MICRO ${micro:-0}
#define SOFA_VERSION "$sofa"
CONFIG
    cflags=(-I"$dir/src" -DHAVE_CONFIG_H)
    compile_into erfa $(ls "$dir"/src/*.c | grep -v '/t_erfa_c')
    cp "$dir"/src/erfa.h "$dir"/src/erfam.h "$dir"/src/erfaextra.h "$prefix/include/"
}

# libnova's configure finds the C library's long-double and rounding
# functions; emscripten's has them all.
build_libnova() {
    local dir; dir=$(one_dir libnova)
    printf '#define HAVE_%s 1\n' ROUND COSL SINL ACOSL ASINL ATAN2L ATAN > "$dir/src/config.h"
    cflags=(-I"$dir/src" -DHAVE_CONFIG_H)
    # The library's sources as its Makefile.am lists them (misc.c is not one).
    compile_into nova $(sed -n '/^libnova_la_SOURCES/,/^$/p' "$dir/src/Makefile.am" | grep -o '[a-z0-9_]*\.c' |
                        sed "s|^|$dir/src/|")
    mkdir -p "$prefix/include/libnova"
    cp "$dir"/src/libnova/*.h "$prefix/include/libnova/"
}

ls -d "$work"/src/zlib-*/ > /dev/null 2>&1 || fetch_sources
build_zlib
build_libpng
build_erfa
build_libnova
touch "$prefix/.complete"
