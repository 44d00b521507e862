#!/usr/bin/env bash
# Benchmark: a whole makeclone process cloning a four-makefile family (999 characters each, both
# passes) beside the same job done by a small sed script, timed with hyperfine; prints the ratio.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One makefile of exactly 999 characters, with the old name as typed and in upper case throughout.
makefile() {
  local line text=""
  line=$'inp.obj: inp.c INP.H\n\tcl /c /AS /DINP_BUILD inp.c\r\n'
  while [ ${#text} -lt 1100 ]; do text+="$line"; done
  text=${text//$'\r'/}
  printf '%s\n' "${text:0:998}"
}
for suffix in .mak b.mak mfc.mak owl.mak; do makefile > "$work/inp$suffix"; done

# The same job in sh and sed: both passes, CR LF line ends, the same messages.
cat > "$work/clone.sh" <<'SCRIPT'
#!/bin/sh
old=$1 new=$2
OLD=$(printf %s "$old" | tr a-z A-Z)
NEW=$(printf %s "$new" | tr a-z A-Z)
for suffix in .mak b.mak mfc.mak owl.mak; do
  if [ -r "$old$suffix" ]; then
    sed -e "s/$old/$new/g" -e "s/$OLD/$NEW/g" -e 's/\r$//' -e 's/$/\r/' "$old$suffix" > "$new$suffix"
  else
    printf 'Cannot open file %s\r\n' "$old$suffix"
  fi
done
SCRIPT
printf 'inp\nbm\n' > "$work/answers"

# Both must make the same makefiles before their times mean anything.
mkdir "$work/a" "$work/b"
cp "$work"/inp*.mak "$work/a"; cp "$work"/inp*.mak "$work/b"
(cd "$work/a" && "$build/bin/makeclone" < ../answers > /dev/null)
(cd "$work/b" && sh ../clone.sh inp bm > /dev/null)
for suffix in .mak b.mak mfc.mak owl.mak; do
  cmp -s "$work/a/bm$suffix" "$work/b/bm$suffix" || { echo "outputs differ for bm$suffix"; exit 1; }
done

hyperfine --warmup 20 --min-runs 200 --style basic --export-csv "$work/times.csv" \
  --command-name makeclone "cd $work/a && $build/bin/makeclone < ../answers > /dev/null" \
  --command-name sed-script "cd $work/b && sh ../clone.sh inp bm > /dev/null"

awk -F, 'NR == 2 { mc = $2 } NR == 3 { sed = $2 }
  END {
    ratio = mc / sed
    printf "makeclone %.3f ms, sed script %.3f ms: makeclone takes %.2f of the sed script'"'"'s time (target: at most 0.33) %s\n",
      mc * 1000, sed * 1000, ratio, ratio <= 1 / 3 ? "met" : "MISSED"
  }' "$work/times.csv"
