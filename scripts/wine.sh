# Sourced by the Windows stages: a Wine prefix of their own, and test programs run under it.

# fresh_wine_prefix DIR: made afresh, with no prompt for Mono or Gecko and no display; the Wine
# server ends with the script.
fresh_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    unset DISPLAY WAYLAND_DISPLAY
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    trap 'wineserver -k 2>/dev/null || true' EXIT
}

# windows_path PATH: the same file as Wine's Z: drive shows it.
windows_path() {
    local path
    path=$(realpath -m -- "$1")
    echo "Z:${path//\//\\}"
}

# run_wine_tests LOGDIR PROGRAM...: each test program runs whole in one Wine process (a process
# start costs most of the time), all of them at once; a failing one's log is shown. Fails if any
# failed, or ran past ten minutes.
run_wine_tests() {
    local logs=$1
    shift
    local pids=() test failed=0 i log
    mkdir -p "$logs"
    for test in "$@"; do
        timeout -k 10 600 wine "$test" --gtest_brief=1 >"$logs/$(basename "$test" .exe).log" 2>&1 &
        pids+=($!)
    done
    i=0
    for test in "$@"; do
        log=$logs/$(basename "$test" .exe).log
        if ! wait "${pids[$i]}"; then
            echo "FAILED: $test" >&2
            cat "$log" >&2
            failed=1
        fi
        { grep -h "^\[  PASSED  \]\|SKIPPED \]" "$log" || true; } | sed "s|^|$(basename "$test" .exe): |"
        i=$((i + 1))
    done
    [ "$failed" -eq 0 ]
}
