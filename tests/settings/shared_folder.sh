#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The program copied into a shared folder (mode 1777) where another user
# ("nobody") left a tavoln.ini: the program says it does not read it and
# keeps its settings per user. shared_folder.sh PROGRAM
set -u
program=$1
[ "$(id -u)" -eq 0 ] || { echo "needs root to give a file to another user"; exit 77; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
mkdir "$dir/shared" "$dir/config"
chmod 1777 "$dir/shared"
printf '[settings]\nshellprog=/shared/helper\n' >"$dir/shared/tavoln.ini"
chown 65534:65534 "$dir/shared/tavoln.ini"
cp "$program" "$dir/shared/tavolen"

out=$(cd "$dir/shared" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$dir/config" \
  ./tavolen --settings-path 2>"$dir/err")
[ "$out" = "$dir/config/tavolen/tavoln.ini" ] || fail "--settings-path printed '$out'"
expected="tavolen: not reading $dir/shared/tavoln.ini: $dir/shared/tavoln.ini belongs to another user"
[ "$(cat "$dir/err")" = "$expected" ] || fail "standard error: '$(cat "$dir/err")'"

# The user's own file there is theirs to use.
chown 0:0 "$dir/shared/tavoln.ini"
out=$(cd "$dir/shared" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$dir/config" \
  ./tavolen --settings-path 2>"$dir/err")
[ "$out" = "$dir/shared/tavoln.ini" ] || fail "own file: --settings-path printed '$out'"
[ ! -s "$dir/err" ] || fail "own file: standard error: '$(cat "$dir/err")'"
exit $status
