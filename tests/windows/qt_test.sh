#!/usr/bin/env bash
# Runs a Qt Test program under Wine and prints its report. With no console,
# Qt Test on Windows sends its report to the debugger rather than to a pipe,
# so the report goes to a file first. Wine's note on every drive listing (the
# open dialog lists drives) is left out. Usage: qt_test.sh EMULATOR TEST.exe ARGS...
set -uo pipefail
emulator=$1
program=$2
shift 2
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
"$emulator" "$program" -o "Z:${report//\//\\},txt" "$@" 2> >(grep -v 'FS volume label and serial are not available' >&2)
status=$?
cat "$report"
exit "$status"
