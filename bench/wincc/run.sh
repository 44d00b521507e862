#!/usr/bin/env bash
# Benchmark of wincc: building the one-file hello example (compile, module descriptor, link,
# module image) beside the plain C compiler compiling the same file with the same flags (target:
# at most 3 times its time). Prints the value beside its target with PASS or MISS.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
source_tree=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$source_tree/examples/hello/hello.c" HELLO.C

# The C compiler and flags that wincc itself uses, as its -v shows them.
"$build/bin/wincc" -v -o hello HELLO.C 2> commands.txt || { cat commands.txt; exit 1; }
[ -x hello ] || { echo "wincc wrote no program"; exit 1; }
compile=$(grep -m1 -- ' -x c -c ' commands.txt)
cc=${compile%% *}
flags=$(sed -E 's/^[^ ]+ //; s/ -iquote [^ ]+//; s/ -I[ ]?[^ ]*wincc-[^ ]*//; s/ -x c -c .*//' <<< "$compile")

hyperfine --shell=none --warmup 5 --min-runs 30 --style basic --export-csv "$work/times.csv" \
  --command-name "wincc HELLO.C" "$build/bin/wincc -o hello HELLO.C" \
  --command-name "cc -c HELLO.C" "$cc $flags -x c -c HELLO.C -o hello.o"

# Medians, as the machine may be busy with other work. Columns: command,mean,stddev,median,...
awk -F, 'NR == 2 { w = $4 } NR == 3 { c = $4 }
  END {
    ratio = w / c
    printf "wincc on hello: %.1f ms, the C compiler alone %.1f ms (medians): %.2f times (target: at most 3) %s\n",
      w * 1000, c * 1000, ratio, (ratio <= 3 ? "PASS" : "MISS")
  }' "$work/times.csv"
