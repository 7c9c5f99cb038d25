# Shared by the tests of the Windows packages: the end-to-end helpers (a
# private X server, xdotool) with Windows programs run by Wine in a prefix
# of the test's own. Set WINEPREFIX, then source this file and call
# start_wine_session. Everything started here is stopped on exit.

source "$(dirname "${BASH_SOURCE[0]}")/../e2e/x_session.sh"

wine_run=$(cd "$(dirname "${BASH_SOURCE[0]}")/../../tools" && pwd)/wine-run.sh
export ZEMBRIT_WINEPREFIX=$WINEPREFIX WINEDEBUG=-all
# The Windows Qt finds its plugins beside the program, and Wine reads
# command lines and file names as UTF-8.
unset QT_PLUGIN_PATH WINEPATH
export LC_ALL=C.UTF-8

stop_wine() {
    wineserver -k 2>/dev/null || true
    stop_all
}
trap stop_wine EXIT

start_wine_session() {
    start_x_server
    unset QT_QPA_PLATFORM  # start_x_server chose the Linux Qt's platform
    # Makes the prefix (with unmanaged windows, as the other Wine tests have
    # it), then keeps one server for the whole test, away from the test's
    # output, which ctest would otherwise wait on until Wine's own processes end.
    "$wine_run" cmd /c exit >/dev/null 2>&1 || fail "Wine did not start in $WINEPREFIX"
    wineserver -w
    wineserver -p >/dev/null 2>&1 </dev/null || fail "wineserver did not start for $WINEPREFIX"
}

# The Windows form of a file name under Wine's Z: drive.
windows_path() {
    local path
    path=$(realpath -m "$1")
    printf 'Z:%s' "${path//\//\\}"
}

# Starts a Windows program with the editor's log, keeping its id in app_pid.
start_windows_program() {
    "$wine_run" "$@" >>"$work_dir/editor.log" 2>&1 &
    app_pid=$!
}

# The windows on screen whose name matches exactly.
windows_named() {
    xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l
}

wait_for_windows_named() {  # wait_for_windows_named WHAT NAME COUNT
    for _ in $(seq 200); do
        [ "$(windows_named "$2")" = "$3" ] && return 0
        sleep 0.1
    done
    fail "$1: $(windows_named "$2") windows named '$2', not $3"
}

# The text of the message box that has the keyboard focus, as a person would
# copy it with Ctrl+C (Qt puts its title, text and buttons on the clipboard).
copied_box_text() {
    xclip -selection clipboard -i </dev/null
    press ctrl+c
    local text=""
    for _ in $(seq 100); do
        text=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r' || true)
        [ -n "$text" ] && break
        sleep 0.1
    done
    printf '%s' "$text"
}
