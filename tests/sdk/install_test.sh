#!/usr/bin/env bash
# A clean clone's `make install` into a temporary PREFIX; then, from another folder, the installed
# wincc builds the hello example (and the CMake package builds it too), and the installed win
# runs both.   install_test.sh SOURCE_TREE
set -euo pipefail
source_tree=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

git clone --quiet --no-hardlinks "$source_tree" "$work/clone"
# What is committed is what a fresh clone has; the work in progress of the tree is left out.
make -C "$work/clone" install PREFIX="$work/prefix" JOBS="${JOBS:-6}" > "$work/install.log" 2>&1 ||
  { tail -40 "$work/install.log"; exit 1; }
prefix=$work/prefix

mkdir "$work/elsewhere"
cd "$work/elsewhere"
cp "$source_tree/examples/hello/hello.c" HELLO.C
"$prefix/bin/wincc" HELLO.C
printf 'close\n' > hello.script
"$prefix/bin/win" --script hello.script ./hello > hello.trace
grep -q 'TextOut(0x[0-9A-F]*, [0-9]*, [0-9]*, "Hello, Windows!", 15) = 1' hello.trace
grep -q '^# exit status 0$' hello.trace
"$prefix/bin/win" --describe ./hello | grep -q '^Module HELLO$'

# The CMake package: find_package(Win16) and win16_add_program.
mkdir "$work/project"
cp "$source_tree/examples/hello/hello.c" "$source_tree/examples/hello/hello.def" "$work/project/"
cat > "$work/project/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(hello NONE)
find_package(Win16 REQUIRED)
win16_add_program(hello SOURCES hello.c DEF hello.def)
CMAKE
cmake -S "$work/project" -B "$work/project/build" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" > /dev/null
cmake --build "$work/project/build" > /dev/null
cd "$work/project/build"
"$prefix/bin/win" --script "$work/elsewhere/hello.script" bin/hello | grep -q '^# exit status 0$'
echo "installed wincc and win work from another folder"
