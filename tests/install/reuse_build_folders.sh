#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# check_reuse.sh on a small checkout of its own: build folders of any name
# inside it are left out, and a new file without a licence still counts.
# Usage: reuse_build_folders.sh CHECK_REUSE LICENCE_TEXT
set -u
check=$1 licence=$2
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
command -v git >/dev/null 2>&1 || exit 77

repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT INT TERM
mkdir -p "$repo/LICENSES"
cp "$licence" "$repo/LICENSES/"
# The tags are put together here, so that reuse does not take them for this file's.
printf '// SPDX-%s: GPL-3.0-or-later\n// SPDX-%s: 2026 The Tavolen developers\n' \
  License-Identifier FileCopyrightText >"$repo/main.cpp"
git -C "$repo" init -q
git -C "$repo" add main.cpp LICENSES

# What a configured build folder holds: nothing of it says its licence.
for build in obj-x86_64-linux-gnu out/debian "with space"; do
  mkdir -p "$repo/$build/generated"
  echo "CMAKE_HOME_DIRECTORY:INTERNAL=$repo" >"$repo/$build/CMakeCache.txt"
  echo 'int x;' >"$repo/$build/generated/moc.cpp"
done
# Run from a folder outside the checkout, as a build folder elsewhere runs it.
elsewhere=$repo/../$(basename "$repo")-outside
mkdir -p "$elsewhere"
(cd "$elsewhere" && sh "$check" "$repo") >"$repo.log" 2>&1 || { cat "$repo.log"; fail "build folders were linted"; }

echo 'int y;' >"$repo/new.cpp"
(cd "$elsewhere" && sh "$check" "$repo") >"$repo.log" 2>&1 && fail "a new file without a licence passed"
grep -q 'new.cpp' "$repo.log" || { cat "$repo.log"; fail "the report does not name new.cpp"; }
rm -rf "$elsewhere" "$repo.log"
exit $status
