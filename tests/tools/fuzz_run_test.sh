#!/bin/bash
# fuzz/run on a build of stand-in targets: two runs at once on one build each keep their own logs
# and pass; a run fails when a target leaves a finding, ends before its time or finds its log
# written over; what the targets leave in the temporary folder goes, also from a run stopped.
# Usage: fuzz_run_test.sh <fuzz/run>
set -uo pipefail
fuzz_run=${1:?usage: fuzz_run_test.sh <fuzz/run>}
work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-run-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
build=$work/build
mkdir -p "$build/bin" "$work/tmp"
# The runs' temporary folder, to be left as empty as it was.
export TMPDIR=$work/tmp
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A stand-in for a libFuzzer target: it reads the flags fuzz/run gives, leaves a folder in its
# temporary folder as a target that crashes would, runs its body, then fuzzes for the time given
# and ends as libFuzzer does, with a new input in its first corpus folder.
target() { # name body
    cat > "$build/bin/$1" <<EOF
#!/bin/bash
dirs=()
for a; do
    case \$a in
    -max_total_time=*) secs=\${a#*=} ;;
    -artifact_prefix=*) prefix=\${a#*=} ;;
    -*) ;;
    *) dirs+=("\$a") ;;
    esac
done
mkdir "\$TMPDIR/left-\$\$"
$2
sleep "\$secs" &
trap 'kill \$!; exit 143' TERM
wait
echo input > "\${dirs[0]}/new-\$\$"
echo "#2 INITED cov: 5 ft: 5 corp: 1/1b exec/s: 0 rss: 30Mb"
echo "Done 10 runs in \$secs second(s)"
echo "stat::number_of_executed_units: 10"
echo "stat::peak_rss_mb: 30"
EOF
    chmod +x "$build/bin/$1"
}
target fuzz_sound ''
# A finding's input written where fuzz/run said, the target going on.
target fuzz_finding 'echo crash > "${prefix}crash-1"'
# Gone after a second of two: what libFuzzer prints had it been given one.
target fuzz_short 'secs=1'
# Its log cut from under it, as another run's would have cut it.
target fuzz_overwritten ': > "$(dirname "$(dirname "${dirs[0]}")")/fuzz_overwritten.log"'

# The log folder a run names in its first line.
logs_of() { sed -n '1s/^fuzz: run [^ ]*, logs in //p' "$1"; }

# Two runs of the sound target at once, the second started while the first runs.
FUZZ_SECONDS=3 bash "$fuzz_run" "$build" fuzz_sound > "$work/first.out" 2>&1 &
first=$!
sleep 1
FUZZ_SECONDS=1 bash "$fuzz_run" "$build" fuzz_sound > "$work/second.out" 2>&1
second_status=$?
wait "$first"
first_status=$?
for run in first second; do
    out=$work/$run.out
    status=${run}_status
    [ "${!status}" -eq 0 ] || fail "the $run of two runs at once exited ${!status}: $(cat "$out")"
    logs=$(logs_of "$out")
    log=$logs/fuzz_sound.log
    if [ -z "$logs" ] || [ ! -f "$log" ]; then
        fail "the $run run names no log of its own: $(cat "$out")"
    elif [ "$(grep -c '^Done ' "$log")" -ne 1 ]; then
        fail "the $run run's log holds another run's lines: $(cat "$log")"
    fi
done
[ "$(logs_of "$work/first.out")" != "$(logs_of "$work/second.out")" ] || fail "two runs share their log folder"
grep -q '^== fuzz_sound: 10 runs in 3 s' "$work/first.out" || fail "the first run's report: $(cat "$work/first.out")"
grep -q '^== fuzz_sound: 10 runs in 1 s' "$work/second.out" || fail "the second run's report: $(cat "$work/second.out")"
[ "$(ls "$build/fuzz-corpus/fuzz_sound" | grep -c '^new-')" -eq 2 ] || fail "both runs' new inputs are not kept"

# Each fault fails its run, and the report says which (the runs at once, as they may be).
declare -A why=([fuzz_finding]="a finding" [fuzz_short]="cut short" [fuzz_overwritten]="its log is not this run's own")
declare -A pid
for name in "${!why[@]}"; do
    FUZZ_SECONDS=2 bash "$fuzz_run" "$build" "$name" > "$work/$name.out" 2>&1 &
    pid[$name]=$!
done
for name in "${!why[@]}"; do
    wait "${pid[$name]}" && fail "$name: the run exited 0: $(cat "$work/$name.out")"
    grep -q "^== $name FAILED (${why[$name]}" "$work/$name.out" ||
        fail "$name: the report does not say \"${why[$name]}\": $(cat "$work/$name.out")"
done

# A run stopped stops its targets, and neither leaves anything behind.
FUZZ_SECONDS=60 bash "$fuzz_run" "$build" fuzz_sound > "$work/stopped.out" 2>&1 &
stopped=$!
for _ in {1..300}; do
    left=$(compgen -G "$TMPDIR/*/fuzz_sound/left-*") && break
    sleep 0.1
done
target_pid=${left##*left-}
kill -TERM "$stopped"
wait "$stopped"
[ $? -eq 143 ] || fail "a run stopped: it exited otherwise: $(cat "$work/stopped.out")"
[ -n "$target_pid" ] && ! kill -0 "$target_pid" 2>/dev/null || fail "a run stopped leaves its target running"

[ -z "$(ls -A "$TMPDIR")" ] || fail "the runs left in the temporary folder: $(find "$TMPDIR")"

[ "$failures" -eq 0 ] && echo "fuzz/run: all cases passed"
exit $((failures > 0))
