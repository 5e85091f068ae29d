#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# reuse lint over the checkout as git sees it: the tracked files and the new
# ones git does not ignore, as they are in the working tree, but nothing of
# a build folder (a folder holding a CMakeCache.txt), whatever it is called
# (obj-x86_64-linux-gnu, as Debian's tools name it) and wherever it lies.
# reuse itself would read every file git does not ignore.
# Usage: check_reuse.sh CHECKOUT; exits 77 (skipped) outside a git checkout.
set -eu
src=$1
git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
cd "$src"

git ls-files --others --exclude-standard >"$work/others"
awk -F/ 'NR == FNR {
           if ($NF == "CMakeCache.txt") { sub(/[^\/]*$/, ""); builds[$0] = 1 }
           next
         }
         {
           for (dir in builds) if (index($0, dir) == 1) next
           print
         }' "$work/others" "$work/others" >"$work/files"
git ls-files --cached >>"$work/files"

mkdir "$work/tree"
# A tracked file deleted in the working tree is no longer part of it.
tar -cf - --ignore-failed-read -T "$work/files" 2>/dev/null | tar -xf - -C "$work/tree"
reuse --root "$work/tree" lint
