#!/usr/bin/env bash
# make demo, sulvo: a scripted session that prints through the Print dialog. The printer writes
# the job as a PDF into the spool folder; the demo names the file and shows where its words stand.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
work="$out/sulvo"
rm -rf "$work"
mkdir -p "$work"

cat > "$work/print.script" <<SCRIPT
# File, Print: the Print dialog opens over the window.
menu File Print
snapshot $work/print-dialog.png
button OK
# File, Print again, cancelled this time: the program reports it in a box.
menu File Print
button Cancel
snapshot $work/failure-box.png
button OK
menu File Exit
SCRIPT

echo "== sulvo: File, Print, OK; File, Print, Cancel; File, Exit (spool folder $work)"
echo "\$ win --spool $work --script print.script --trace-html tour.html sulvo"
status=0
(cd "$work" && "$build/bin/win" --spool "$work" --script print.script --trace-html "$work/tour.html" sulvo) > "$work/trace.txt" || status=$?
echo "exit status $status"
echo "the tour as a page to explore in a browser: $work/tour.html"
[ "$status" = 0 ] || { echo "sulvo failed"; exit 1; }
echo
echo "-- the calls of the Print commands (the whole trace is in $work/trace.txt):"
# The window procedure's own calls sit 4 spaces in; a call that nests others closes with "} = ".
awk '
  function field(rec, name,   m) { return match(rec, name "=[^,}]*") ? substr(rec, RSTART, RLENGTH) : "" }
  /^# / { print; next }
  /^    (PrintDlg|MessageBox)\(.*\{$/ { open = $0; sub(/^    /, "", open); sub(/ \{$/, "", open); next }
  open != "" && /^    \} = / {
    result = substr($0, 9)
    if (open ~ /^PrintDlg/) {
      shown = "PrintDlg({" field(open, "lStructSize") ", " field(open, "hwndOwner") ", " field(open, "hDevMode") ", " \
              field(open, "hDevNames") ", " field(open, "Flags") ", ...})"
      if (result ~ /^1, /) result = "1, {" field(result, "hDevMode") ", " field(result, "hDevNames") ", " field(result, "hDC") ", ...}"
      print shown " = " result
    } else print open " = " result
    open = ""; next
  }
  /^    (StartDoc|StartPage|TextOut|EndPage|EndDoc|DeleteDC|GlobalFree)\(/ { sub(/^    /, ""); print }
' "$work/trace.txt"

pdf="$work/TestDoc.pdf"
[ -f "$pdf" ] || { echo "no PDF was written"; exit 1; }
echo
echo "-- the printed job: $pdf"
pdfinfo "$pdf" | grep -E '^(Title|Pages|Page size):'
echo "words and their boxes in points from the page's top-left corner (2 inches = 144 points):"
pdftotext -bbox "$pdf" - | grep -oE '<word [^>]*>[^<]*</word>' |
  sed -E 's/<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)<\/word>/  \5  x \1..\3  y \2..\4/'
echo "screens: $work/print-dialog.png, $work/failure-box.png"
