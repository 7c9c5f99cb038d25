#!/usr/bin/env bash
# Starts or stops a Wine session that outlives single test programs, so each
# one starts in a fifth of a second instead of over one. Start returns once
# the session runs: the first Windows process starts Wine's own, which keep
# its output open, and ctest would wait for them if a test were first.
# Usage: wine_session.sh start EMULATOR WINE_SESSION_EXE HOLD_FILE
#        wine_session.sh stop HOLD_FILE
set -euo pipefail
case $1 in
start)
    rm -f "$4.ready"
    touch "$4"
    setsid -f "$2" "$3" "$4" </dev/null >/dev/null 2>&1
    for _ in $(seq 600); do
        [ -e "$4.ready" ] && exit 0
        sleep 0.1
    done
    echo "the Wine session did not start within 60 s" >&2
    exit 1
    ;;
stop)
    rm -f "$2" "$2.ready"
    ;;
esac
