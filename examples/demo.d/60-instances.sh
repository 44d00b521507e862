#!/usr/bin/env bash
# make demo, several programs in one session: general beside sulvo's Print dialog, then a second
# general with a count of its own; the turns they take show in the trace's "# " lines.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
work="$out/instances"
rm -rf "$work"
mkdir -p "$work"

cat > "$work/session.script" <<'SCRIPT'
# sulvo's Print dialog stays open while general, started after it and made smaller so that
# both show, takes right clicks; then a second general counts its own clicks, and each program
# ends by itself.
menu File Print
start general
resize 280 170
click right 100 100
snapshot 1-general-over-the-print-dialog.png
start general
click right 100 100
click right 100 100
snapshot 2-second-general.png
close
snapshot 3-first-general-again.png
close
button Cancel
button OK
menu File Exit
SCRIPT

echo "== several programs in one session: sulvo, general and a second general (in $work)"
echo "\$ win --script session.script --trace-html tour.html sulvo"
status=0
(cd "$work" && "$build/bin/win" --script session.script --trace-html tour.html sulvo > trace.txt) || status=$?
echo "exit status $status ($(wc -l < "$work/trace.txt") lines of trace in $work/trace.txt)"
echo "the tour as a page to explore in a browser: $work/tour.html"
echo
echo "-- who ran when (the session's own lines):"
grep -E '^# (running|.* starts|.* ended|exit status)' "$work/trace.txt" | uniq | head -40
echo
echo "snapshots:"
(cd "$work" && ls ./*.png)
[ "$status" = 0 ]
