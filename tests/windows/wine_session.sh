#!/usr/bin/env bash
# Starts or stops a Wine session that outlives single test programs, so each
# one starts in a fifth of a second instead of over one.
# Usage: wine_session.sh start EMULATOR WINE_SESSION_EXE HOLD_FILE
#        wine_session.sh stop HOLD_FILE
set -euo pipefail
case $1 in
start)
    touch "$4"
    setsid -f "$2" "$3" "$4" </dev/null >/dev/null 2>&1
    ;;
stop)
    rm -f "$2"
    ;;
esac
