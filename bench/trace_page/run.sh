#!/usr/bin/env bash
# Benchmark of the session's page: a scripted session of general with 10,000 input events (mouse
# moves, and right clicks that make general repaint, so that the screen changes every fourth
# command) run with --trace-html, beside the same session with only its text trace, to /dev/null
# in both runs. Target: the page's run takes at most twice the time of the text's. Prints the
# medians, the ratio and PASS or MISS, and the page's size beside the text trace's.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# 10,000 events: three of every four commands a move (one event), the fourth a right click at
# another point (a move, a press, a release); then Close from the system menu.
awk 'BEGIN {
  events = 0
  for (i = 1; events < 10000; ++i) {
    if (i % 4 == 0) { printf "click right %d %d\n", 100 + i % 300, 100 + i % 200; events += 3 }
    else { printf "move %d %d\n", 50 + i % 500, 60 + i % 300; events += 1 }
  }
  print "close"
}' > "$work/session.script"

text=("$build/bin/win" --script "$work/session.script" general)
page=("$build/bin/win" --script "$work/session.script" --trace-html "$work/page.html" general)

# Both runs must do what they are timed for: the whole session, and a page with its sections.
"${text[@]}" > "$work/trace.txt" || { echo "the scripted session failed"; exit 1; }
[ "$(tail -n 1 "$work/trace.txt")" = "# exit status 0" ] || { echo "the session did not end with status 0"; exit 1; }
"${page[@]}" > /dev/null || { echo "the session with --trace-html failed"; exit 1; }
sections=$(grep -o '{"title":' "$work/page.html" | wc -l)
[ "$sections" -gt 6000 ] || { echo "the page has only $sections sections"; exit 1; }

hyperfine --shell=none --warmup 2 --min-runs 15 --style basic --export-csv "$work/times.csv" \
  --command-name "text trace to /dev/null" "${text[*]}" \
  --command-name "page (--trace-html)" "${page[*]}" > /dev/null

# Medians, as the machine may be busy with other work. Columns: command,mean,stddev,median,...
awk -F, -v page_bytes="$(wc -c < "$work/page.html")" -v text_bytes="$(wc -c < "$work/trace.txt")" \
    -v sections="$sections" '
  NR == 2 { t = $4 } NR == 3 { p = $4 }
  END {
    ratio = p / t
    printf "page of a 10,000-event session (%d sections): %.0f ms, the text trace alone %.0f ms (medians): %.2f times (target: at most 2) %s\n",
      sections, p * 1000, t * 1000, ratio, (ratio <= 2 ? "PASS" : "MISS")
    printf "its size: %.1f MB, the text trace %.1f MB (no target)\n", page_bytes / 1e6, text_bytes / 1e6
  }' "$work/times.csv"
