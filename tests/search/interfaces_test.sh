#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The interface files of search/ against the ones Debian ships with the
# desktops, unpacked from the packages rather than installed (no Qt 5 or
# KF5 development packages come along). Skipped only when the packages
# cannot be downloaded.
# Usage: interfaces_test.sh SEARCH_SOURCE_FOLDER
set -u
src=$1
here=$(dirname "$0")
dir=$(mktemp -d "${TMPDIR:-/tmp}/tavolen-interfaces.XXXXXX")
trap 'rm -rf "$dir"' EXIT

# kf5_org.kde.krunner1.xml is in libkf5runner-dev or, in Debian 12, in the
# library package it depends on exactly.
packages="gnome-shell-common libkf5runner-dev libkf5runner5"
if ! (cd "$dir" && apt-get download $packages >"$dir/download.log" 2>&1); then
  cat "$dir/download.log"
  echo "SKIP: apt-get download $packages failed (no network or no package lists: apt-get update)"
  exit 77
fi
for deb in "$dir"/*.deb; do
  dpkg-deb -x "$deb" "$dir/root" || { echo "FAIL: dpkg-deb -x $deb" >&2; exit 1; }
done

status=0
# check OURS THEIRS METHOD...
check() {
  ours=$1
  theirs=$(find "$dir/root" -name "$2" | head -n1)
  if [ -z "$theirs" ]; then
    echo "FAIL: no $2 in $packages" >&2
    status=1
    return
  fi
  shift 2
  python3 "$here/compare_interfaces.py" "$src/$ours" "$theirs" "$@" || status=1
}
check org.gnome.Shell.SearchProvider2.xml org.gnome.ShellSearchProvider2.xml \
  GetInitialResultSet GetSubsearchResultSet GetResultMetas ActivateResult LaunchSearch
check org.kde.krunner1.xml kf5_org.kde.krunner1.xml Actions Match Run
exit $status
