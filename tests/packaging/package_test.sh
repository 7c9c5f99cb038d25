#!/usr/bin/env bash
# The Debian package as a user's machine would see it: built by CPack,
# unpacked into a private root, its programs run from there (zembrit's
# version and a round trip; the editor under Xvfb opening the ROM named on
# its command line, an edit saved with Ctrl+S), its desktop entry and
# AppStream metadata validated, and lintian without errors.
# Usage: package_test.sh BUILD_DIR MAKE_DEMO_ROM VERSION
source "$(dirname "$0")/../e2e/x_session.sh"
build_dir=$1 version=$3

cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work_dir/package" >"$work_dir/cpack.log" 2>&1 ||
    { cat "$work_dir/cpack.log" >&2; fail "cpack did not make the package"; }
deb=$(ls "$work_dir"/package/zembrit-editor_"$version"_*.deb)
root="$work_dir/root"
dpkg-deb -x "$deb" "$root"

check() {  # check WHAT EXPECTED ACTUAL
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

check "zembrit --version" "zembrit $version" "$("$root/usr/bin/zembrit" --version)"
# Linked to the system's libraries, so that their security updates reach it.
check "zembrit needs the system's zlib and C library" "libc.so.6 libz.so.1" \
    "$(readelf -d "$root/usr/bin/zembrit" | sed -n 's/.*Shared library: \[\(libc\.so\.6\|libz\.so\.1\)\]/\1/p' | sort | tr '\n' ' ' | sed 's/ $//')"
for component in "Files: CLI/\*" "Files: nlohmann/\*" "License: BSD-3-clause" "License: Expat"; do
    grep -q "^$component" "$root/usr/share/doc/zembrit-editor/copyright" ||
        fail "the copyright file does not list '$component'"
done
zcat "$root/usr/share/man/man1/zembrit.1.gz" | grep -q -- 'any\\-rom' ||
    fail "zembrit's man page does not name --any-rom"
check "zembrit_editor --version" "zembrit_editor $version" "$("$root/usr/bin/zembrit_editor" --version)"

rom="$work_dir/synthetic.nes"
"$2" "$rom" >/dev/null
cp "$rom" "$work_dir/original.nes"
"$root/usr/bin/zembrit" export "$rom" -o "$work_dir/stats.csv" || fail "export"
sed -i 's/^Judo Fighter,2,\([0-9]*\),/Judo Fighter,2,123,/' "$work_dir/stats.csv"
"$root/usr/bin/zembrit" import "$rom" "$work_dir/stats.csv" -o "$work_dir/imported.nes" >/dev/null || fail "import"
check "the round trip changes one byte" "$((0x10BC9)) 173" \
    "$(cmp -l "$rom" "$work_dir/imported.nes" | awk '{print $1 - 1, $3}')"

desktop-file-validate "$root/usr/share/applications/zembrit-editor.desktop" || fail "desktop-file-validate"
# The window speaks five languages besides English: its menu entry, its
# AppStream record and Qt's own dialogs (through the package it recommends) too.
check "Recommends" "qt6-translations-l10n" "$(dpkg-deb -f "$deb" Recommends)"
for language in es pt_BR fr de ja; do
    grep -q "^Comment\[$language\]=" "$root/usr/share/applications/zembrit-editor.desktop" ||
        fail "the desktop entry has no $language comment"
    grep -q "<lang percentage=\"100\">$language</lang>" "$root"/usr/share/metainfo/*.metainfo.xml ||
        fail "the AppStream record does not list $language"
done
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml >"$work_dir/appstream.log" 2>&1 ||
    { cat "$work_dir/appstream.log" >&2; fail "appstreamcli validate"; }
lintian --tag-display-limit 0 "$deb" >"$work_dir/lintian.log" 2>&1 || true
if grep -q '^[EW]:' "$work_dir/lintian.log"; then
    cat "$work_dir/lintian.log" >&2
    fail "lintian reports errors or warnings"
fi

# The installed editor finds its portraits under share/ (an error box would
# be a second window named "Zembrit Editor") and opens the ROM it is given.
start_x_server
editor_title='^synthetic\.nes — Zembrit Editor$' start_editor "$root/usr/bin/zembrit_editor" "$rom"
type_into "${wrestler1_hp[@]}" 7
press ctrl+s
# A portrait error would have shown a modal box before the window took keys,
# and the save would never land; once it has, the box would be there.
expect_changes "after Ctrl+S in the editor opened from the command line," "$((0x10AF9)):7 "
xdotool search --onlyvisible --name '^Zembrit Editor$' >/dev/null 2>&1 && fail "the installed editor showed an error"
echo "package_test: 1 passed, 0 failed"
