#!/usr/bin/env bash
# zlib's CRC-32 and inflate for the WebAssembly core, built with emscripten
# from Debian's own zlib source package: the same code as the native build's
# zlib, with Debian's fixes, and nothing downloaded from elsewhere
# (emscripten's own zlib port would fetch it from the web). The core reads
# archives but never makes one, so deflate's sources are left out.
#
# Installs include/ and lib/libz.a into a cache folder outside any build
# tree, named by the source's version, and prints that folder; a later run
# for the same version reuses it.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/debian-source.sh

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/zembrit-editor
version=$(apt-cache policy zlib1g | awk '/Candidate:/ { print $2 }')
[ -n "$version" ] && [ "$version" != "(none)" ] || { echo "apt knows no zlib1g" >&2; exit 1; }
# Named for what it holds, so that a cache of the CRC-32 alone is not taken.
prefix="$cache_root/zlib-wasm-inflate-${version//[:+~]/_}"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work="$cache_root/zlib-wasm-work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix/include" "$prefix/lib"
echo "zlib for WebAssembly: fetching Debian's zlib $version source" >&2
source_dir=$(fetch_debian_source "$work" "zlib=$version")
export NODE_PATH=/usr/share/nodejs
objects=()
for source in adler32 crc32 inflate inftrees inffast zutil; do
    emcc -O2 -ffile-prefix-map="$source_dir"/= -c "$source_dir/$source.c" -I "$source_dir" -o "$work/$source.o"
    objects+=("$work/$source.o")
done
emar rcs "$prefix/lib/libz.a" "${objects[@]}"
cp "$source_dir/zlib.h" "$source_dir/zconf.h" "$prefix/include/"
sed -n '/Copyright notice/,$p' "$source_dir/README" >"$prefix/LICENSE"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
