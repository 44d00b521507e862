#!/usr/bin/env bash
# make demo, brelo: a scripted session of the file open demonstration in a folder holding brelo's
# own sources, which is drive C:. File, Open (the tree of c:\ with its folder include, the Drives
# list, Read Only); the C++ file type; brelo.cpp taken from the list, which comes back as
# c:\brelo.cpp; then a second Open that starts with that path. Snapshots and the trace go to
# OUT_DIR/brelo.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work="$out/brelo"
rm -rf "$work"
mkdir -p "$work/project/include"
cp "$here"/../windemo/brelo/brelo.{cpp,def,rc} "$here"/../windemo/shell/shell.cpp "$work/project/"
cp "$here"/../windemo/shell/shell.h "$here"/../platform/win16/include/commdlg.h "$work/project/include/"

cat > "$work/session.script" <<SCRIPT
# Blank until the first Open.
snapshot $work/1-blank.png
menu File Open
snapshot $work/2-open-dialog.png
# List Files of Type: the third entry, "C++ (*.cpp)".
key Alt+T
key Down
key Down
snapshot $work/3-cpp-files.png
# Into the file list, its first file, OK.
key Alt+N
key Tab
key Home
key Enter
snapshot $work/4-chosen.png
# A second Open starts with the path chosen before; Cancel keeps the report.
menu File Open
snapshot $work/5-second-open.png
button Cancel
close
SCRIPT

echo "== brelo: File, Open in $work/project, the C++ type, brelo.cpp, then a second Open cancelled"
status=0
(cd "$work/project" && "$build/bin/win" --script "$work/session.script" --trace-html "$work/tour.html" brelo) > "$work/trace.txt" || status=$?
echo "exit status $status ($(wc -l < "$work/trace.txt") trace lines in $work/trace.txt)"
echo "the tour as a page to explore in a browser: $work/tour.html"
[ "$status" = 0 ] || { echo "brelo failed"; exit 1; }
echo
echo "-- what GetOpenFileName returned, and the report painted after each Open:"
grep -o '} = [01], {lStructSize.*' "$work/trace.txt" |
  sed -E 's/^\} = ([01]).*(nFilterIndex=[0-9]+).*(lpstrFile="[^"]*").*(lpstrFileTitle="[^"]*").*/GetOpenFileName(...) = \1, \2, \3, \4/'
grep -E '^ *TextOut\(' "$work/trace.txt" | sed -E 's/^ +//' | uniq
echo
echo "-- snapshots:"
(cd "$work" && ls -1 ./*.png)
