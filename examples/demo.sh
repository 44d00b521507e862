#!/usr/bin/env bash
# make demo: runs each program's part of the demo (examples/demo.d/*.sh, in order) into one folder.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
out="$here/../demo-output"
rm -rf "$out"; mkdir -p "$out"
out=$(cd "$out" && pwd)
for part in "$here"/demo.d/*.sh; do
  [ -e "$part" ] || continue
  bash "$part" "$build" "$out"
done
echo
echo "Demo output is in $out"
echo "Each program's tour as a page (open one in a browser: it folds, filters and searches the trace):"
for page in "$out"/*/tour.html; do
  [ -e "$page" ] && echo "  $page"
done
true
