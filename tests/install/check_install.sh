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
  # No error, warning or hint: any output at all fails.
  out=$(desktop-file-validate "$file" 2>&1)
  rc=$?
  [ $rc -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate ($rc): $out"
  grep -qx 'Name=Tavolen' "$file" || fail "Name"
  grep -qx 'Exec=tavolen' "$file" || fail "Exec"
  grep -qx "Icon=$id" "$file" || fail "Icon"
  grep -qx 'StartupWMClass=Tavolen 3.0' "$file" || fail "StartupWMClass (the window class is the application name)"
  grep -q '^Categories=Utility;Calculator;$' "$file" || fail "Categories (one main category)"
  ;;
metainfo)
  file=$root/share/metainfo/$id.metainfo.xml
  [ -f "$file" ] || { fail "no $file"; exit 1; }
  # Not even an info; the pedantic notes (such as the capitals of the
  # reverse-DNS id the desktop entry shares) are not asked for.
  out=$(appstreamcli validate --no-net --no-color "$file" 2>&1) || fail "appstreamcli validate: $out"
  printf '%s\n' "$out" | grep -E '^[EWI]: ' && fail "appstreamcli validate: $out"
  grep -q '<project_license>GPL-3.0-or-later</project_license>' "$file" || fail "project_license"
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
    file=$root/share/man/man1/$page.1.gz
    [ -f "$file" ] || { fail "no $file"; continue; }
    gzip -t "$file" || fail "$file is no gzip file"
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l -Tutf8 "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man -l $page: $warnings"
    warnings=$(gzip -dc "$file" | groff -ww -z -man -Tutf8 2>&1)
    [ -z "$warnings" ] || fail "groff $page: $warnings"
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$file" 2>/dev/null)
    printf '%s\n' "$text" | grep -q "Tavolen $version" || fail "$page does not name version $version"
    printf '%s\n' "$text" | grep -q '^NAME' || fail "$page has no NAME"
    if [ "$page" = tavolen-convert ]; then
      # A settings key is typed as printed: never hyphenated.
      printf '%s\n' "$text" | grep -qE '(^|[^[:alpha:]])pressureandstress"' || fail "$page breaks pressureandstress at 80 columns"
    fi
  done
  ;;
version)
  for program in tavolen tavolen-convert; do
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/$program" --version)
    [ "$(printf '%s\n' "$out" | head -1)" = "$program $version" ] || fail "$program --version printed '$out'"
    printf '%s\n' "$out" | grep -q '^License GPLv3+: GNU GPL version 3 or later' || fail "$program --version names no licence"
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
debian_docs)
  # The DEP-5 copyright and Debian's changelog.gz are the package's alone.
  for file in copyright changelog.gz; do
    [ -e "$root/share/doc/tavolen/$file" ] && fail "a plain install wrote share/doc/tavolen/$file"
  done
  ;;
*)
  echo "unknown check $what" >&2
  exit 2
  ;;
esac
exit $status
