#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# What tells the session bus, GNOME Shell and KRunner of tavolen-search, in
# an install under a prefix of its own and in the Debian package.
# Usage: installed_test.sh BUILD_FOLDER
set -u
build=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/tavolen-search-installed.XXXXXX")
trap 'rm -rf "$dir"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }
id=org.tavolen.Tavolen
name=$id.SearchProvider
path=/org/tavolen/Tavolen/SearchProvider

# check ROOT PREFIX: the files under ROOT, as an install into PREFIX has them.
check() {
  root=$1 prefix=$2
  service=$root/share/dbus-1/services/$name.service
  ini=$root/share/gnome-shell/search-providers/$id.search-provider.ini
  runner=$root/share/krunner/dbusplugins/$id.desktop
  for file in "$service" "$ini" "$runner" "$root/share/man/man1/tavolen-search.1.gz"; do
    [ -f "$file" ] || fail "no $file"
  done
  [ -x "$root/libexec/tavolen-search" ] || fail "no $root/libexec/tavolen-search"
  grep -qx '\[D-BUS Service\]' "$service" || fail "$service: no [D-BUS Service]"
  grep -qx "Name=$name" "$service" || fail "$service: Name"
  # Quoted when the path has a blank: the bus splits Exec as a shell would.
  exec=$prefix/libexec/tavolen-search
  case $exec in *" "*) exec="\"$exec\"" ;; esac
  grep -qxF "Exec=$exec" "$service" || fail "$service: Exec is not $exec: $(grep Exec "$service")"
  grep -qx '\[Shell Search Provider\]' "$ini" || fail "$ini: no [Shell Search Provider]"
  for line in "DesktopId=$id.desktop" "BusName=$name" "ObjectPath=$path" "Version=2"; do
    grep -qx "$line" "$ini" || fail "$ini: no $line"
  done
  for line in "X-Plasma-API=DBus" "X-Plasma-DBusRunner-Service=$name" "X-Plasma-DBusRunner-Path=$path" \
    "Name=Tavolen" "Icon=$id"; do
    grep -qx "$line" "$runner" || fail "$runner: no $line"
  done
  out=$(desktop-file-validate "$runner" 2>&1)
  [ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate $runner: $out"
  # The shell shows a provider only beside its program's desktop entry.
  [ -f "$root/share/applications/$id.desktop" ] || fail "no $root/share/applications/$id.desktop"
}

cmake --install "$build" --prefix "$dir/any prefix" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; fail "cmake --install"; exit 1; }
check "$dir/any prefix" "$dir/any prefix"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$dir/package" >"$dir/cpack.log" 2>&1 || { cat "$dir/cpack.log"; fail "cpack -G DEB"; exit 1; }
deb=$(ls "$dir"/package/tavolen_*.deb | head -n1)
dpkg-deb -x "$deb" "$dir/deb" || fail "dpkg-deb -x $deb"
check "$dir/deb/usr" /usr
exit $status
