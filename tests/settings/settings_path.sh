#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The real program copied into a folder of the user's own beside a
# tavoln.ini too large to read: --settings-path names the per-user file the
# settings go on in, and one line says why the other is not read.
# settings_path.sh PROGRAM
set -u
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
mkdir "$dir/bin" "$dir/config"
cp "$program" "$dir/bin/tavolen"
printf '[settings]\nclock=1\n' >"$dir/bin/tavoln.ini"
truncate -s 17M "$dir/bin/tavoln.ini"

out=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$dir/config" \
  "$dir/bin/tavolen" --settings-path 2>"$dir/err")
[ "$out" = "$dir/config/tavolen/tavoln.ini" ] || fail "--settings-path printed '$out'"
expected="tavolen: not reading $dir/bin/tavoln.ini: it is larger than 16 MiB"
[ "$(cat "$dir/err")" = "$expected" ] || fail "standard error: '$(cat "$dir/err")'"

# A file that can be read is the one used.
printf '[settings]\nclock=1\n' >"$dir/bin/tavoln.ini"
out=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$dir/config" \
  "$dir/bin/tavolen" --settings-path 2>"$dir/err")
[ "$out" = "$dir/bin/tavoln.ini" ] || fail "small file: --settings-path printed '$out'"
[ ! -s "$dir/err" ] || fail "small file: standard error: '$(cat "$dir/err")'"
exit $status
