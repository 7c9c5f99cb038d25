#!/usr/bin/env bash
# Qt 6 for Windows (MinGW-w64), built from Debian's own qt6-base source
# package, the same version as the Linux build's Qt, whose tools (moc, uic,
# rcc) it uses. Only what the editor and its tests need is built, as shared
# libraries (DLLs), with the C++ run time linked into each, so a program and
# Qt share one run time and a user may replace Qt's DLLs.
#
# Installs into a cache folder outside any build tree, named by Qt's version
# and a hash of the options, and points "qt-windows" beside it at that
# folder; a later run with the same options reuses it.
# Usage: tools/build-qt-windows.sh            (prints the folder it uses)
set -euo pipefail
cd "$(dirname "$0")/.."
project=$PWD

cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/zembrit-editor
jobs=$(nproc)

# The source must be the host Qt's version: its tools generate code for it.
host_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${host_version%%-*}
upstream=${upstream#*:}
upstream=${upstream%%+*}

options=(
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_accessibility=ON
    # Modules and features the editor does not use.
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_printsupport=OFF
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=OFF
    -DFEATURE_fontconfig=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_textmarkdownwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textodfwriter=OFF
    # Qt's own copies, not the build machine's.
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_zlib=OFF
    # One C++ run time, linked into every DLL, plugin and program.
    "-DCMAKE_SHARED_LINKER_FLAGS=-static"
    "-DCMAKE_MODULE_LINKER_FLAGS=-static"
    "-DCMAKE_EXE_LINKER_FLAGS=-static"
)
# Source file names compiled into Qt (__FILE__ in a few messages) are given
# relative to the work folder, so no path of this machine is shipped.
prefix_map='-ffile-prefix-map=WORK/='
hash=$( { printf '%s\n' "${options[@]}" "$prefix_map"; cat cmake/mingw-w64-x86_64.cmake; } | sha256sum | cut -c1-12)
prefix="$cache_root/qt-$upstream-windows-$hash"
link="$cache_root/qt-windows"

if [ -f "$prefix/.complete" ]; then
    echo "Qt $upstream for Windows: reusing $prefix"
    ln -sfn "$prefix" "$link"
    exit 0
fi

started=$SECONDS
work="$cache_root/qt-$upstream-windows-work"
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"

# A deb-src entry for every deb entry the machine has, in a private list and
# state folder: the system's own apt configuration is never changed. apt
# checks what it fetches against the signed index; dpkg-source checks the
# tarballs against the .dsc.
echo "Qt $upstream for Windows: fetching Debian's qt6-base source"
sources="$work/apt/sources.list"
: >"$sources"
shopt -s nullglob
for file in /etc/apt/sources.list.d/*.sources; do
    awk -v out="$sources" '
        function flush() { if (types ~ /deb/ && uris != "") for (u in U) for (s in S) printf "deb-src %s%s %s %s\n", keyring, U[u], S[s], components >> out; types = uris = ""; keyring = ""; delete U; delete S }
        /^[ \t]*$/ { flush(); next }
        /^Types:/ { types = $0 }
        /^URIs:/ { uris = $0; for (i = 2; i <= NF; i++) U[i] = $i }
        /^Suites:/ { for (i = 2; i <= NF; i++) S[i] = $i }
        /^Components:/ { components = ""; for (i = 2; i <= NF; i++) components = components " " $i }
        /^Signed-By:/ { keyring = "[signed-by=" $2 "] " }
        END { flush() }' "$file"
done
for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$file" ] || continue
    sed -n 's/^[ \t]*deb[ \t]/deb-src /p' "$file" >>"$sources"
done
shopt -u nullglob
[ -s "$sources" ] || { echo "no Debian package sources are configured" >&2; exit 1; }
apt_private=(-o "Dir::Etc::SourceList=$sources" -o "Dir::Etc::SourceParts=/nonexistent"
             -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::Archives=$work/apt/archives"
             -o "Debug::NoLocking=1" -o "APT::Sandbox::User=root")
apt-get "${apt_private[@]}" -qq update
(cd "$work" && apt-get "${apt_private[@]}" -qq --only-source source "qt6-base=$host_version" >"$work/source.log" 2>&1) ||
    { cat "$work/source.log" >&2; exit 1; }
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -n "$source_dir" ] || { echo "the qt6-base source did not unpack" >&2; exit 1; }
echo "Qt $upstream for Windows: source ready after $((SECONDS - started)) s"

echo "Qt $upstream for Windows: configuring"
CFLAGS="${prefix_map/WORK/$work}" CXXFLAGS="${prefix_map/WORK/$work}" \
cmake -G Ninja -S "$source_dir" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$project/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_CROSSCOMPILING_EMULATOR= \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    "${options[@]}" >"$work/configure.log" 2>&1 ||
    { tail -n 60 "$work/configure.log" >&2; exit 1; }
echo "Qt $upstream for Windows: configured after $((SECONDS - started)) s; building with $jobs jobs"

# Progress every 100 steps, so a long build shows it is moving.
if ! cmake --build "$work/build" --parallel "$jobs" 2>&1 | tee "$work/build.log" |
    awk '/^\[[0-9]+\/[0-9]+\]/ { gsub(/[][]/, "", $1); split($1, n, "/"); if (n[1] % 100 == 0 || n[1] == n[2]) { print "  step " n[1] " of " n[2]; fflush() } }'; then
    grep -m 5 -B 2 -A 10 'error' "$work/build.log" >&2
    exit 1
fi
cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; exit 1; }
mkdir -p "$prefix/licenses"
cp "$source_dir"/LICENSES/*.txt "$source_dir/debian/copyright" "$prefix/licenses/" 2>/dev/null || true
touch "$prefix/.complete"
ln -sfn "$prefix" "$link"
rm -rf "$work"
echo "Qt $upstream for Windows: built and installed in $prefix after $((SECONDS - started)) s"
