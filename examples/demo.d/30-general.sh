#!/usr/bin/env bash
# make demo, general: a short scripted session of the size and mouse report window, its
# snapshots written into OUT_DIR/general beside the script and the trace of the session.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
work="$out/general"
rm -rf "$work"
mkdir -p "$work"

cat > "$work/session.script" <<'SCRIPT'
# general: the three report lines at the start, two right clicks, a smaller window,
# the screen-size box of a left click, and Close from the system menu.
snapshot 1-start.png
click right 300 200
dblclick right 300 200
snapshot 2-three-right-clicks.png
resize 440 200
snapshot 3-resized.png
click 100 100
snapshot 4-message-box.png
button OK
close
SCRIPT

echo "== general: the size and mouse report window (in $work)"
echo "\$ win --script session.script --trace-html tour.html general"
status=0
(cd "$work" && "$build/bin/win" --script session.script --trace-html tour.html general > trace.txt) || status=$?
echo "exit status $status ($(wc -l < "$work/trace.txt") lines of trace in $work/trace.txt)"
echo "the tour as a page to explore in a browser: $work/tour.html"
[ "$status" = 0 ] || { echo "general's session failed"; exit 1; }
echo
echo "-- what general drew (its TextOut calls) and the box it showed:"
grep -E '^ *(TextOut|MessageBox)\(' "$work/trace.txt" | sed -E 's/^ +//; s/^(TextOut)\(0x[0-9A-F]+, /\1(hdc, /; s/ \{$//' | uniq
echo
echo "-- snapshots:"
for png in "$work"/*.png; do
  echo "  $png"
done
