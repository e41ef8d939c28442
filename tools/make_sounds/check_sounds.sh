#!/bin/bash
# Prints length, peak and RMS of every generated clip (needs sox; not part of the build).
# Usage: check_sounds.sh [content folder], default build/share/kestrova
dir=${1:-build/share/kestrova}
printf '%-14s %8s %8s %8s\n' file seconds peak rms
for f in "$dir"/*.wa[124] "$dir"/*.wav; do
    [ -e "$f" ] || continue
    sox -t wav "$f" -n stat 2>&1 | awk -v name="$(basename "$f")" '
        /^Length/            { len = $3 }
        /^Maximum amplitude/ { hi = $3 }
        /^Minimum amplitude/ { lo = -$3 }
        /^RMS +amplitude/    { rms = $3 }
        END { printf "%-14s %8.3f %8.3f %8.3f\n", name, len, (hi > lo ? hi : lo), rms }'
done
echo "identical files:"
md5sum "$dir"/*.wa[124] "$dir"/*.wav | sort | uniq -w32 -D
