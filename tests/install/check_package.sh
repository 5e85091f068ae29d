#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Builds the Debian package into a folder of its own and reads it back:
# its name and version, the dependencies dpkg-shlibdeps computed, and the
# files an installation puts in place.
# Usage: check_package.sh BUILD_FOLDER OUT_FOLDER VERSION
set -u
build=$1 out=$2 version=$3
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log"
  fail "cpack -G DEB"
  exit 1
}
deb=$(ls "$out"/tavolen_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { cat "$out/cpack.log"; fail "no tavolen_*.deb in $out"; exit 1; }
case $(basename "$deb") in tavolen_${version}_*.deb) ;; *) fail "named $(basename "$deb")" ;; esac

[ "$(dpkg-deb -f "$deb" Package)" = tavolen ] || fail "Package"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
  printf '%s\n' "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
# The single instance needs no network module.
printf '%s\n' "$depends" | grep -q libqt6network && fail "Depends holds QtNetwork: $depends"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for path in ./usr/bin/tavolen ./usr/bin/tavolen-convert \
  ./usr/share/applications/org.tavolen.Tavolen.desktop \
  ./usr/share/metainfo/org.tavolen.Tavolen.metainfo.xml \
  ./usr/share/icons/hicolor/16x16/apps/org.tavolen.Tavolen.png \
  ./usr/share/icons/hicolor/256x256/apps/org.tavolen.Tavolen.png \
  ./usr/share/icons/hicolor/scalable/apps/org.tavolen.Tavolen.svg \
  ./usr/share/man/man1/tavolen.1.gz ./usr/share/man/man1/tavolen-convert.1.gz \
  ./usr/share/doc/tavolen/copyright ./usr/share/doc/tavolen/changelog.gz \
  ./usr/share/bash-completion/completions/tavolen-convert; do
  printf '%s\n' "$files" | grep -qx "$path" || fail "the package lacks $path"
done
# Nothing of the build or the tests goes along.
printf '%s\n' "$files" | grep -E 'test|bench|render_icon|\.a$|/include/' && fail "build leftovers in the package"

# What Debian would say of it: no error and no warning, pedantic tags too.
# Infos (I:), pedantic notes (P:) and experimental ones (X:) are listed; the
# docs/packaging.md says why those that stay are false positives.
if command -v lintian >/dev/null 2>&1; then
  lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$out/lintian.log" 2>&1
  cat "$out/lintian.log"
  grep -E '^[EW]: ' "$out/lintian.log" >/dev/null && fail "lintian: errors or warnings"
else
  fail "lintian is not installed (scripts/install-deps)"
fi
exit $status
