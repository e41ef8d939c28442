#!/usr/bin/env bash
# Runs a test program on an X server of its own under openbox, as a user's desktop has it:
#   under_openbox.sh WIDTHxHEIGHT program [test function ...]
# The test learns the window manager's process from KESTROVA_WINDOW_MANAGER_PID.
set -uo pipefail
screen=$1
shift
# xvfb-run -a takes the first display without a lock file; started at the same moment as another
# server, it can pick the same one and fail to start: it is started again then.
for attempt in 1 2 3 4 5; do
  ran=$(mktemp)
  xvfb-run -a -s "-screen 0 ${screen}x24" bash -c '
    ran=$1; shift
    echo ran > "$ran"
    log=$(mktemp)
    openbox --sm-disable >"$log" 2>&1 &
    wm=$!
    # Up to a minute on a busy machine.
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
      if [ $SECONDS -gt 60 ] || ! kill -0 $wm 2>/dev/null; then
        echo "under_openbox: openbox did not come up:" >&2
        cat "$log" >&2
        rm -f "$log"
        exit 1
      fi
      sleep 0.05
    done
    rm -f "$log"
    KESTROVA_WINDOW_MANAGER_PID=$wm QT_QPA_PLATFORM=xcb "$@"
    status=$?
    kill -CONT "$wm" 2>/dev/null
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    exit $status' bash "$ran" "$@"
  status=$?
  if [ -s "$ran" ]; then
    rm -f "$ran"
    exit $status
  fi
  rm -f "$ran"
  sleep 0.$((RANDOM % 9 + 1))
done
echo "under_openbox: no X server could be started" >&2
exit 1
