#!/usr/bin/env bash
# Runs a Windows program under Wine, quietly, in a Wine prefix of its own
# (ZEMBRIT_WINEPREFIX, or one per user under the temporary folder), which is
# made on first use. Usage: wine-run.sh PROGRAM.exe ARGS...
set -euo pipefail
export WINEPREFIX=${ZEMBRIT_WINEPREFIX:-${TMPDIR:-/tmp}/zembrit-wine-$(id -u)}
export WINEDEBUG=-all
# No desktop integration or Mono/Gecko installers in a test prefix.
export WINEDLLOVERRIDES="winemenubuilder.exe,mscoree,mshtml=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    # Parallel tests may all arrive first; one of them makes the prefix.
    (
        flock 9
        [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
        wineserver --wait
    ) 9>"$WINEPREFIX.lock"
fi
exec wine "$@"
