#!/bin/bash
# own_temp_folder.sh leaves nothing in the temporary folder, whether the test ends by itself, runs
# out of time, is stopped or is killed outright, and keeps the test's exit status.
# Usage: own_temp_folder_test.sh <own_temp_folder.sh>
set -uo pipefail
wrapper=${1:?usage: own_temp_folder_test.sh <own_temp_folder.sh>}
work=$(mktemp -d "${TMPDIR:-/tmp}/own-temp-folder-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir "$work/tmp"
export TMPDIR=$work/tmp
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# Whether the process numbered in a file has ended (a zombie has: its parent, killed too, left it
# for whoever reaps orphans); a process killed gets a moment to end.
ended() { # pid-file
    local pid state
    pid=$(cat "$1") || return 1
    for _ in {1..50}; do
        state=$(ps -o stat= -p "$pid")
        [ -z "$state" ] || [ "${state:0:1}" = Z ] && return 0
        sleep 0.1
    done
    return 1
}

# A test that leaves a folder in its temporary folder, starts a process that outlives it unless
# stopped, and writes that process's number for the checks.
leaving=(bash -c 'mkdir "$TMPDIR/left" && touch "$TMPDIR/left/file"; sleep "$1" & echo $! > "$2"; wait' test)

"$wrapper" 30 bash -c 'mkdir "$TMPDIR/left"; exit 3'
[ $? -eq 3 ] || fail "a failing test's status is not kept"

"$wrapper" 1 "${leaving[@]}" 60 "$work/timed-out.pid" 2>"$work/timed-out.err"
status=$?
[ $status -eq 124 ] || fail "a test out of time exited $status"
grep -q "did not end within 1 s" "$work/timed-out.err" || fail "a test out of time is not said: $(cat "$work/timed-out.err")"
ended "$work/timed-out.pid" || fail "a test out of time leaves its processes"

"$wrapper" 30 "${leaving[@]}" 60 "$work/stopped.pid" &
wrapped=$!
for _ in {1..100}; do [ -s "$work/stopped.pid" ] && break; sleep 0.1; done
kill -TERM "$wrapped"
wait "$wrapped"
ended "$work/stopped.pid" || fail "a test stopped leaves its processes"

# Killed outright with all it started, as CTest interrupted does.
"$wrapper" 30 "${leaving[@]}" 60 "$work/killed.pid" &
wrapped=$!
for _ in {1..100}; do [ -s "$work/killed.pid" ] && break; sleep 0.1; done
group=$(ps -o pid= --ppid "$wrapped" | tr -d ' ')
kill -KILL -- "-$group" "$wrapped"
wait "$wrapped" 2>/dev/null
for _ in {1..50}; do [ -z "$(ls -A "$TMPDIR")" ] && break; sleep 0.1; done

[ -z "$(ls -A "$TMPDIR")" ] || fail "left in the temporary folder: $(find "$TMPDIR" -mindepth 1)"

[ "$failures" -eq 0 ] && echo "own_temp_folder.sh: all cases passed"
exit $((failures > 0))
