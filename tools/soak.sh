#!/usr/bin/env bash
# Usage: soak.sh PLAYTEST MINUTES [SAMPLE_SECONDS [SEED]]
# Lets random play loose in one launch of the game for that many minutes of wall-clock time, and prints a line every
# SAMPLE_SECONDS (60 unless given): the minutes gone, the resident and the peak memory in KiB, and the levels started so
# far (the play panel opened). The log and the data folder are kept in a folder under /tmp, which the first line names.
set -euo pipefail
playtest=$1 minutes=$2 every=${3:-60} seed=${4:-1}
folder=$(mktemp -d /tmp/soak-XXXXXX)
# Far more game time than the minutes take; the launch is stopped at the end of them.
for _ in $(seq 10000); do echo "monkey 600"; done >"$folder/script.txt"

"$playtest" --data-dir "$folder/data" --seed "$seed" "$folder/script.txt" >"$folder/out.txt" 2>"$folder/log.txt" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
echo "# $folder, pid $pid"
echo "# minutes rss_kib peak_kib levels_started"
start=$(date +%s)
end=$((start + minutes * 60))
while kill -0 $pid 2>/dev/null; do
    now=$(date +%s)
    rss=$(awk '/^VmRSS/ { print $2 }' /proc/$pid/status)
    peak=$(awk '/^VmHWM/ { print $2 }' /proc/$pid/status)
    levels=$(grep -c '^screenName: UiMenuPlay$' "$folder/log.txt" || true)
    awk -v seconds=$((now - start)) -v rss="$rss" -v peak="$peak" -v levels="$levels" \
        'BEGIN { printf "%.1f %s %s %s\n", seconds / 60, rss, peak, levels }'
    ((now < end)) || break
    sleep "$every"
done
if ! kill -0 $pid 2>/dev/null; then
    wait $pid || echo "# playtest stopped by itself, with code $?: see $folder/log.txt"
fi
