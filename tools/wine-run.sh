#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly, in a Wine prefix of its own
# (ZEMBRIT_WINEPREFIX, or one per user under the temporary folder), which is
# made on first use. Usage: wine-run.sh PROGRAM.exe ARGS...
set -euo pipefail
export WINEPREFIX=${ZEMBRIT_WINEPREFIX:-${TMPDIR:-/tmp}/zembrit-wine-$(id -u)}
export WINEDEBUG=-all
# No desktop integration or Mono/Gecko installers in a test prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml=d"
# Windows are left unmanaged: with no window manager on a test display, Wine
# would otherwise wait two seconds for one on every window it hides.
unmanaged='"Managed"="N"'
mkdir -p "$WINEPREFIX"
# Parallel tests may all arrive first; one of them makes the prefix, and
# every other looks for it only under the same lock: one that looked
# without it could start Wine before the prefix was ready (on a fresh
# machine a test failed so, at once and without output).
(
    flock 9
    # A step that fails says so and lets the program run: under set -e it
    # would end the test at once and without a word.
    if ! grep -qs "$unmanaged" "$WINEPREFIX/user.reg"; then
        [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1 ||
            echo "wine-run.sh: wineboot --init failed in $WINEPREFIX" >&2
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 ||
            echo "wine-run.sh: windows could not be left unmanaged in $WINEPREFIX" >&2
        wineserver --wait || true
    fi
) 9>"$WINEPREFIX.lock"
# Wine's own failures (a process that could not start, or died) end with
# statuses no program here gives: those go to a log beside the prefix, with
# the command, since standard error must hold the program's words alone.
status=0
wine "$@" || status=$?
if [ "$status" -gt 2 ]; then
    printf '%s exit %s: %s\n' "$(date -u +%FT%TZ)" "$status" "$*" >>"$WINEPREFIX.failures.log"
fi
exit "$status"
