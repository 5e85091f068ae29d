#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Configures and builds the programs in two folders of different names and
# depths with one SOURCE_DATE_EPOCH, as a distribution's second build would,
# and compares the binaries byte for byte. Only the programs' own targets
# are built. Neither folder may find GoogleTest or Google Benchmark: the
# first leaves the tests to AUTO, the second turns them OFF, as packagers do.
# Usage: check_reproducible.sh SOURCE OUT_FOLDER GENERATOR CXX BUILD_TYPE
set -u
src=$1 out=$2 generator=$3 cxx=$4 type=${5:-RelWithDebInfo}
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
programs="tavolen tavolen-convert"

rm -rf "$out"
first=$out/a
second=$out/second/obj-x86_64-linux-gnu
export SOURCE_DATE_EPOCH=1767225600
# The two builds run side by side and start before the rest of the suite:
# half the machine each keeps them off the suite's critical path.
jobs=$(( $(nproc) / 2 ))
[ "$jobs" -ge 1 ] || jobs=1
build() {
  folder=$1
  shift
  cmake -S "$src" -B "$folder" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE="$type" \
        -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON "$@" \
        >"$folder.log" 2>&1 &&
    cmake --build "$folder" -j"$jobs" --target $programs >>"$folder.log" 2>&1
}
mkdir -p "$out/second"
build "$first" & one=$!
build "$second" -DTAVOLEN_BUILD_TESTS=OFF -DTAVOLEN_BUILD_BENCH=OFF & two=$!
wait $one || { cat "$first.log"; fail "the build in $first"; }
wait $two || { cat "$second.log"; fail "the build in $second"; }
[ $status -eq 0 ] || exit $status

for program in $programs; do
  cmp "$first/bin/$program" "$second/bin/$program" >/dev/null || fail "$program differs between the two folders"
  for path in "$src" "$first" "$second"; do
    grep -qF "$path" "$first/bin/$program" && fail "$program holds the path $path"
  done
done
[ $status -eq 0 ] && rm -rf "$out"
exit $status
