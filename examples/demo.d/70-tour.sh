#!/usr/bin/env bash
# make demo, the common dialogs' tour: examples/tour built by wincc, then a scripted session that
# finds and replaces words in its line of text through the modeless Find and Replace dialogs,
# chooses the text's colour in the Color dialog and its font in the Font dialog, and asks where to
# save it in the Save As dialog. Snapshots and the trace go to OUT_DIR/tour.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work="$out/tour"
rm -rf "$work"
mkdir -p "$work/project"
cp "$here"/tour/tour.{c,h,def,rc} "$work/project/"
(cd "$work/project" && "$build/bin/wincc" tour.c tour.def tour.rc) || { echo "tour: wincc failed"; exit 1; }

cat > "$work/session.script" <<SCRIPT
# Find: "cat" is in the field already; Find Next twice, then the dialog closes with Escape.
menu Search Find...
snapshot $work/1-find.png
key Enter
key Enter
snapshot $work/2-found.png
key Escape
# Replace All: every "cat" becomes "dog".
menu Search Replace...
snapshot $work/3-replace.png
button Replace All
snapshot $work/4-replaced.png
button Cancel
# Color: it starts at the text's black; Define Custom Colors opens the spectrum and the fields,
# and Red 200 makes a dark red, which the sample shows dithered beside its nearest pure colour.
menu Format Color...
snapshot $work/5-color.png
button Define Custom Colors >>
snapshot $work/6-custom-colors.png
key Alt+R
type 200
snapshot $work/7-red-200.png
button OK
snapshot $work/8-coloured.png
# Font: MS Serif, Bold, 18 points, typed into the three lists' fields.
menu Format Font...
type MS Serif
key Tab
type Bold
key Tab
type 18
snapshot $work/9-font.png
button OK
snapshot $work/10-new-font.png
# Save As: the name is offered; Enter takes it (there is no such file yet, so nothing is asked).
menu File "Save As..."
snapshot $work/11-save-as.png
key Enter
snapshot $work/12-saved-as.png
menu File Exit
SCRIPT

echo "== tour: Find, Replace All, Color, Font and Save As in the common dialogs' tour"
status=0
(cd "$work/project" && "$build/bin/win" --script "$work/session.script" --trace-html "$work/tour.html" ./tour) > "$work/trace.txt" || status=$?
echo "exit status $status ($(wc -l < "$work/trace.txt") trace lines in $work/trace.txt)"
echo "the tour as a page to explore in a browser: $work/tour.html"
[ "$status" = 0 ] || { echo "tour failed"; exit 1; }
echo
echo "-- the requests the Find and Replace dialogs sent (FINDMSGSTRING's Flags), and ChooseColor's result:"
grep -oE 'WndProc\(0x[0-9A-F]{4}, 0xC[0-9A-F]{3}, 0x0000, \{lStructSize=36, [^}]*' "$work/trace.txt" | grep -oE 'Flags=[A-Z_|]+' || true
grep -oE '^ *\} = [01], \{lStructSize=32, .*rgbResult=0x[0-9A-F]{8}' "$work/trace.txt" | grep -oE '(= [01]|rgbResult=0x[0-9A-F]{8})' | paste -sd' ' || true
echo "-- what the window said after each:"
grep -E '^ *TextOut\([^,]*, 16, 48, ' "$work/trace.txt" | sed -E 's/^ *TextOut\([^,]*, [0-9]+, [0-9]+, (".*"), [0-9]+\).*/\1/' | uniq
echo
echo "-- snapshots:"
(cd "$work" && ls -1 ./*.png)
