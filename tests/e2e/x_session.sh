# Shared by the end-to-end tests: a private X server for the real editor,
# and helpers that act on it as a person would. Source it, then call
# start_x_server. Everything started here is stopped on exit.

set -euo pipefail

work_dir=$(mktemp -d)
x_pid=""
app_pid=""
# Settings, backups and caches of the test's own, never the user's.
export XDG_CONFIG_HOME="$work_dir/config" XDG_DATA_HOME="$work_dir/data" XDG_CACHE_HOME="$work_dir/cache"

stop_all() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$x_pid" ] && kill "$x_pid" 2>/dev/null || true
    rm -rf "$work_dir"
}
trap stop_all EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        local shot="${TMPDIR:-/tmp}/zembrit-e2e-failure.png"
        import -window root "$shot" 2>/dev/null && echo "screen at the failure: $shot" >&2
    fi
    exit 1
}

start_x_server() {
    command -v Xvfb >/dev/null || fail "Xvfb is not installed"
    command -v xdotool >/dev/null || fail "xdotool is not installed"
    # -displayfd picks a free display and reports its number.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work_dir/display" 2>/dev/null &
    x_pid=$!
    for _ in $(seq 100); do
        [ -s "$work_dir/display" ] && break
        sleep 0.05
    done
    [ -s "$work_dir/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work_dir/display")"
    export QT_QPA_PLATFORM=xcb
    # The tests read the window's English texts, whatever the machine's language.
    export LANGUAGE=en
    unset QT_QPA_PLATFORMTHEME
}

start_editor() {
    "$1" "${@:2}" >"$work_dir/editor.log" 2>&1 &
    app_pid=$!
    main_window=$(wait_for_window "${editor_title:-^Zembrit Editor\$}")
    locate_form
}

# Client-area points of the editor's controls, from the form's layout, which
# sits below a menu bar of the platform's height.
locate_form() {
    local height
    height=$(xdotool getwindowgeometry "$main_window" | sed -n 's/.*Geometry: [0-9]*x//p')
    menu_height=$((height - 273))
    load_button=(68 $((244 + menu_height)))
    save_button=(364 $((244 + menu_height)))
    team_list=(212 $((246 + menu_height)))
    wrestler1_hp=(65 $((59 + menu_height)))     # StatsEdit1: member 1, HP
    judo4_day=(404 $((179 + menu_height)))      # StatsEdit32: member 4, Day
}

# Prints the id of the first visible window whose name matches, waiting up to 20 s.
wait_for_window() {
    local id=""
    for _ in $(seq 200); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window named '$1' appeared"
}

wait_until_gone() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "window '$1' did not close"
}

# Input needs no pause after it: the X server hands the editor its events in
# the order they were made, and the editor handles them in that order. What
# the tests wait for is what a person would see: a window, a title, the file.

# Clicks at x, y within a window, leaving the pointer there so typed keys go to it.
click_at() {
    xdotool mousemove --sync --window "$1" "$2" "$3"
    xdotool click 1
}

type_text() {
    xdotool type --delay 30 "$1"
}

press() {
    xdotool key --delay 50 "$@"
}

# The number of the editor's windows on screen, its popups included.
shown_windows() {
    xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | wc -l
}

wait_for_shown_windows() {  # wait_for_shown_windows WHAT COUNT
    for _ in $(seq 200); do
        [ "$(shown_windows)" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$1: $(shown_windows) windows shown, not $2"
}

# The names of the editor's windows on screen, for a failure's message.
shown_window_names() {
    local id names=""
    for id in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        names+="${names:+, }'$(xdotool getwindowname "$id" 2>/dev/null || true)'"
    done
    echo "${names:-none}"
}

# Waits up to 20 s for the editor to exit.
wait_until_exited() {  # wait_until_exited WHAT
    for _ in $(seq 200); do
        kill -0 "$app_pid" 2>/dev/null || { app_pid=""; return 0; }
        sleep 0.1
    done
    fail "$1: the program is still running, its windows on screen: $(shown_window_names)"
}

# Waits up to 20 s for the editor's title to read exactly title.
wait_for_title() {  # wait_for_title WHAT TITLE
    local title=""
    for _ in $(seq 200); do
        title=$(xdotool getwindowname "$main_window" 2>/dev/null || true)
        [ "$title" = "$2" ] && return 0
        sleep 0.1
    done
    fail "$1: the title is '$title', not '$2'"
}

# Load Rom through the real open dialog, typing the path as a person would.
# Waits up to 20 s until window has the keyboard focus: a slow build shows a
# dialog some time before it takes keys, and keys typed before then are lost.
wait_for_focus() {
    for _ in $(seq 200); do
        [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "window $1 never took the keyboard focus"
}

load_rom() {
    click_at "$main_window" "${load_button[@]}"
    local dialog
    dialog=$(wait_for_window '^Open')
    xdotool mousemove --window "$dialog" 100 100
    wait_for_focus "$dialog"
    type_text "$1"
    press Return
    wait_until_gone '^Open'
}

# Replaces the text of the stat field at x, y.
type_into() {
    click_at "$main_window" "$1" "$2"
    press ctrl+a
    type_text "$3"
}

# Picks a team in the list with a key: Home for the first, End for the last.
# The keys go to the list once it is open, and the pick is done once it closed.
pick_team() {
    local before
    before=$(shown_windows)
    click_at "$main_window" "${team_list[@]}"
    wait_for_shown_windows "the team list did not open" $((before + 1))
    press "$1" Return
    wait_for_shown_windows "the team list did not close" "$before"
}

# For tests that edit "$rom" and keep its untouched copy in "$work_dir/original.nes".
# Prints "offset:value" (decimal, 0-based) for every byte that differs.
changed_bytes() {
    cmp -l "$work_dir/original.nes" "$rom" | awk '
        function octal(s,  v, i) { v = 0; for (i = 1; i <= length(s); i++) v = v * 8 + substr(s, i, 1); return v }
        { printf "%d:%d\n", $1 - 1, octal($3) }' | tr '\n' ' ' || true
}

# Waits up to 20 s for the file to differ in exactly the bytes given, since
# a loaded machine (sanitizers, parallel tests) may take a while to save.
expect_changes() {  # expect_changes WHAT EXPECTED
    local actual
    for _ in $(seq 1 100); do
        actual=$(changed_bytes)
        [ "$actual" = "$2" ] && return 0
        sleep 0.2
    done
    fail "$1 the changes are '$actual'"
}
