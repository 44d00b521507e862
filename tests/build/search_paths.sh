#!/usr/bin/env bash
# Fails when an ELF file under the build tree's bin/, lib/ or images/ carries a library search
# path (RPATH or RUNPATH) with an empty entry or one that is neither absolute nor $ORIGIN-based.
set -euo pipefail
build=$1
checked=0 bad=0
while IFS= read -r -d '' file; do
  head -c 4 "$file" | grep -q $'\x7fELF' || continue
  checked=$((checked + 1))
  paths=$(readelf -d "$file" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
  [ -n "$paths" ] || continue
  while IFS= read -r entry; do
    case "$entry" in
      /* | '$ORIGIN' | '$ORIGIN/'*) ;;
      *) echo "$file: search path [$paths] has entry '${entry}'"; bad=$((bad + 1)) ;;
    esac
  done < <(printf "%s\n" "$paths" | tr : "\n")
done < <(find "$build/bin" "$build/lib" "$build/images" -type f -print0 2>/dev/null)
[ "$checked" -gt 0 ] || { echo "no binaries found under $build"; exit 1; }
exit $((bad > 0))
