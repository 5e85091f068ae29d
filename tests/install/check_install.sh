#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# Checks one part of an installed tree: check_install.sh WHAT ROOT VERSION
# (ROOT is the --prefix the tree was installed into).
set -u
what=$1 root=$2 version=$3
id=org.tavolen.Tavolen
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

# Width and height of a PNG, from its IHDR chunk.
png_size() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'
}

case $what in
desktop)
  file=$root/share/applications/$id.desktop
  [ -f "$file" ] || { fail "no $file"; exit 1; }
  out=$(desktop-file-validate "$file" 2>&1)
  rc=$?
  echo "$out"
  # SingleMainWindow is Desktop Entry 1.5; validators that know only 1.4 call
  # it an unknown key. Every other error still fails.
  others=$(printf '%s\n' "$out" | grep -E ': (error|warning): ' | grep -v '"SingleMainWindow"')
  if [ $rc -ne 0 ] && [ -n "$others" ]; then fail "desktop-file-validate: $others"; fi
  if [ $rc -ne 0 ] && [ -z "$others" ] && ! desktop-file-validate --help 2>&1 | grep -q 'specification 1.4'; then
    fail "desktop-file-validate rejects the entry"
  fi
  grep -qx 'Name=Tavolen 3.0' "$file" || fail "Name"
  grep -qx 'Exec=tavolen' "$file" || fail "Exec"
  grep -qx "Icon=$id" "$file" || fail "Icon"
  grep -qx 'StartupWMClass=Tavolen 3.0' "$file" || fail "StartupWMClass (the window class is the application name)"
  grep -qx 'SingleMainWindow=true' "$file" || fail "SingleMainWindow"
  grep -q '^Categories=Utility;Calculator;Science;$' "$file" || fail "Categories"
  ;;
metainfo)
  file=$root/share/metainfo/$id.metainfo.xml
  [ -f "$file" ] || { fail "no $file"; exit 1; }
  appstreamcli validate --no-net "$file" || fail "appstreamcli validate"
  grep -q "<release version=\"$version\"" "$file" || fail "no release $version"
  grep -q '<content_rating type="oars-1.1"' "$file" || fail "no content rating"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$file" || fail "launchable"
  ;;
icons)
  for size in 16 22 24 32 48 64 128 256; do
    file=$root/share/icons/hicolor/${size}x$size/apps/$id.png
    if [ ! -f "$file" ]; then fail "no $file"; continue; fi
    got=$(png_size "$file")
    [ "$got" = "${size}x$size" ] || fail "$file is $got"
  done
  svg=$root/share/icons/hicolor/scalable/apps/$id.svg
  [ -f "$svg" ] || fail "no $svg"
  grep -q '<svg' "$svg" || fail "$svg is no SVG"
  ;;
man)
  for page in tavolen tavolen-convert; do
    file=$root/share/man/man1/$page.1
    [ -f "$file" ] || { fail "no $file"; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l $page: $warnings"
    warnings=$(groff -ww -z -man -Tutf8 "$file" 2>&1)
    [ -z "$warnings" ] || fail "groff $page: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null)
    printf '%s\n' "$text" | grep -q "Tavolen $version" || fail "$page does not name version $version"
    printf '%s\n' "$text" | grep -q '^NAME' || fail "$page has no NAME"
  done
  ;;
version)
  for program in tavolen tavolen-convert; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/$program" --version)
    [ "$out" = "$program $version" ] || fail "$program --version printed '$out'"
  done
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/tavolen" --help) || fail "tavolen --help failed"
  printf '%s\n' "$out" | grep -q -- '--settings-path' || fail "tavolen --help names no --settings-path"
  ;;
settings)
  # Installed under any prefix, the program keeps its settings per user,
  # never in the folder of programs.
  [ -f "$root/share/tavolen/installed" ] || fail "no $root/share/tavolen/installed"
  home=$(mktemp -d)
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$home/config" "$root/bin/tavolen" --settings-path)
  [ "$out" = "$home/config/tavolen/tavoln.ini" ] || fail "--settings-path printed '$out' under XDG_CONFIG_HOME"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME HOME="$home" "$root/bin/tavolen" --settings-path)
  [ "$out" = "$home/.config/tavolen/tavoln.ini" ] || fail "--settings-path printed '$out' under HOME"
  rm -rf "$home"
  ;;
completion)
  file=$root/share/bash-completion/completions/tavolen-convert
  [ -f "$file" ] || { fail "no $file"; exit 1; }
  complete() {
    PATH=$root/bin:$PATH bash -c '
      . "$0"
      COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
      _tavolen_convert
      printf "%s\n" "${COMPREPLY[@]}"' "$file" "$@"
  }
  [ "$(complete tavolen-convert --vers)" = "--version" ] || fail "option --version"
  [ "$(complete tavolen-convert -q Press)" = 'Pressure\ and\ Stress' ] || fail "quantity"
  [ "$(complete tavolen-convert -q 'Pressure\ and\ Stress' 2 atmo)" = 'atmospheres\ \(atm\)' ] || fail "unit of a quantity"
  [ "$(complete tavolen-convert 1 parsec\ \( )" = 'parsec\ \(pc\)' ] || fail "unit of any quantity"
  [ "$(complete tavolen-convert --list Magnetic\ Flux\ D)" = 'Magnetic\ Flux\ Density' ] || fail "--list QUANTITY"
  [ "$(complete tavolen-convert -qLength 1 fo)" = 'foot\ \(ft\)' ] || fail "-qQUANTITY"
  [ "$(complete tavolen-convert -d 4)" = "4" ] || fail "decimal places"
  ;;
*)
  echo "unknown check $what" >&2
  exit 2
  ;;
esac
exit $status
