#!/usr/bin/env bash
# make demo, makeclone: clones the sample project inp (examples/inp) into a new project bm in a
# scratch folder, answering the two prompts, and shows the makefiles that came out.
set -euo pipefail
build=$(cd "$1" && pwd)
out=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
work="$out/makeclone"
rm -rf "$work"
mkdir -p "$work"
cp "$here"/inp/*.mak "$work"/

echo "== makeclone: the makefiles of inp become those of bm (in $work)"
echo "\$ makeclone      (answers typed: inp, bm)"
status=0
(cd "$work" && printf 'inp\nbm\n' | "$build/bin/makeclone") > "$work/transcript.txt" || status=$?
# The console writes CR LF line ends; the answers were piped, so they are not echoed.
tr -d '\r' < "$work/transcript.txt"
echo
echo "exit status $status"
[ "$status" = 0 ] || { echo "makeclone failed"; exit 1; }
echo
(cd "$work" && ls -l ./*.mak)
for suffix in .mak b.mak mfc.mak owl.mak; do
  new="$work/bm$suffix"
  echo
  echo "-- bm$suffix: $(wc -c < "$new") bytes, $(grep -c $'\r$' "$new") lines, all ending in CR LF;" \
       "its changes from inp$suffix, line ends aside:"
  diff -u --strip-trailing-cr --label "inp$suffix" --label "bm$suffix" "$work/inp$suffix" "$new" || true
done

echo
echo "== makeclone: a project with no makefiles here"
echo "\$ makeclone      (answers typed: xyz, abc)"
status=0
(cd "$work" && printf 'xyz abc\n' | "$build/bin/makeclone") | tr -d '\r' || status=$?
echo "exit status $status"
