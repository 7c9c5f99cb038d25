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
. tools/debian-source.sh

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
mkdir -p "$work"
echo "Qt $upstream for Windows: fetching Debian's qt6-base source"
source_dir=$(fetch_debian_source "$work" "qt6-base=$host_version")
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
