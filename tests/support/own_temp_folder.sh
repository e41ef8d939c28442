#!/usr/bin/env bash
# Runs a test with a temporary folder of its own (TMPDIR), which goes when the test ends: passed,
# failed, crashed, interrupted, killed or out of time.
#   own_temp_folder.sh SECONDS program [argument ...]
# CTest kills a test past its TIMEOUT outright, with no time to clean up: the test is stopped here
# after SECONDS, a little before that (kestrova_add_test).
set -u
seconds=$1
shift
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kestrova-test.XXXXXX") || exit 1
trap 'rm -rf "$tmp"' EXIT
# CTest interrupted kills a test's processes outright, this script's trap with them: a watcher
# outside them removes the folder then.
(setsid bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done; rm -rf "$2"' watcher $$ "$tmp" \
  </dev/null >/dev/null 2>&1 &)
# As /tmp is: a test may start the program as another user.
chmod 1777 "$tmp"
# In the background, so that a signal to this script reaches the test (timeout passes it on to the
# test and all it started) and the folder still goes afterwards.
TMPDIR=$tmp timeout --kill-after=5 "$seconds" "$@" &
test=$!
trap 'kill -TERM "$test" 2>/dev/null' TERM INT HUP
status=0
while :; do
  wait "$test"
  status=$?
  kill -0 "$test" 2>/dev/null || break
done
[ "$status" -ne 124 ] || echo "own_temp_folder: the test did not end within ${seconds} s" >&2
exit "$status"
