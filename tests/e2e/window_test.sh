#!/usr/bin/env bash
# The real editor in a real X server: its title, its client area (the
# 449 × 273 form below a menu bar), and size hints that forbid resizing.
# Usage: window_test.sh ZEMBRIT_EDITOR
source "$(dirname "$0")/x_session.sh"

start_x_server
start_editor "$1"

[ "$(xdotool getwindowname "$main_window")" = "Zembrit Editor" ] || fail "wrong title"
geometry=$(xdotool getwindowgeometry "$main_window" | sed -n 's/.*Geometry: //p')
width=${geometry%x*} height=${geometry#*x}
{ [ "$width" = 449 ] && [ "$height" -gt 273 ] && [ "$height" -le 313 ]; } ||
    fail "client area is $geometry, not 449 wide and 273 plus a menu bar high"

hints=$(xprop -id "$main_window" WM_NORMAL_HINTS)
echo "$hints" | grep -q "program specified minimum size: 449 by $height" || fail "no fixed minimum size: $hints"
echo "$hints" | grep -q "program specified maximum size: 449 by $height" || fail "no fixed maximum size: $hints"

echo "window_test: 1 passed, 0 failed"
