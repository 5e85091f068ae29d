#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# tavolen-search as the desktops reach it: an install under a prefix of its
# own, a private session bus whose only service folder is that install's,
# and gdbus calling both interfaces, which starts the program by activation.
# Choosing a result is checked on the X clipboard of an Xvfb of its own.
# Usage: dbus_test.sh BUILD_FOLDER FLOOD_CLIENT
set -u
build=$1 flood=$2

for tool in dbus-daemon gdbus Xvfb xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

# Under AddressSanitizer freed memory waits in a quarantine that fills the
# resident set round after round, and its allocator's own tables grow a
# little longer before they settle: no quarantine there, and a round counts
# as growth from 1 MiB (the leak checker reads the service at its end too).
growth_kb=256
if [ -n "${ASAN_OPTIONS:-}" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
  growth_kb=1024
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/tavolen-search.XXXXXX")
# A blank in the prefix: the service file must still start the program.
root="$dir/the root"
XVFB_PID="" BUS_PID=""
cleanup() {
  local rc=$?
  [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$dir"
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  [ -s "$dir/bus.log" ] && { echo "--- bus and service output" >&2; cat "$dir/bus.log" >&2; }
  exit 1
}
log() { echo "[$(date +%T.%N | cut -c1-12)] $*"; }

# wait_for SECONDS DESCRIPTION COMMAND...: polls every 50 ms.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$(( $(date +%s%N) + seconds * 1000000000 ))
  while ! "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -gt "$deadline" ] && fail "timed out after ${seconds}s waiting for: $what"
    sleep 0.05
  done
}

cmake --install "$build" --prefix "$root" >"$dir/install.log" 2>&1 || { cat "$dir/install.log"; fail "cmake --install"; }

# The display first: the bus hands its environment to what it starts.
Xvfb -displayfd 7 -screen 0 640x480x24 -nolisten tcp -noreset 7>"$dir/displayfd" >"$dir/xvfb.log" 2>&1 &
XVFB_PID=$!
wait_for 30 "Xvfb to choose a display" grep -q . "$dir/displayfd"
export DISPLAY=":$(head -n1 "$dir/displayfd" | tr -d '[:space:]')"

# The session bus's own configuration, with the install's share/ as the
# only data folder it reads services from.
mkdir -p "$dir/home" "$dir/run"
chmod 700 "$dir/run"
export HOME=$dir/home XDG_RUNTIME_DIR=$dir/run XDG_DATA_HOME=$dir/home/data XDG_DATA_DIRS=$root/share
export LC_ALL=C.UTF-8 LANG=C.UTF-8 TAVOLEN_SEARCH_IDLE_MS=3000
unset DBUS_SESSION_BUS_ADDRESS WAYLAND_DISPLAY LANGUAGE
exec 8>"$dir/address"
dbus-daemon --session --nofork --nopidfile --print-address=8 >"$dir/bus.log" 2>&1 &
BUS_PID=$!
exec 8>&-
wait_for 30 "the session bus" grep -q . "$dir/address"
export DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$dir/address")
log "display $DISPLAY, bus $DBUS_SESSION_BUS_ADDRESS"

name=org.tavolen.Tavolen.SearchProvider
path=/org/tavolen/Tavolen/SearchProvider
call() { gdbus call --session --timeout 30 --dest "$name" --object-path "$path" --method "$@"; }
shell() { call org.gnome.Shell.SearchProvider2."$@"; }
runner() { call org.kde.krunner1."$@"; }
service_pid() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID "$name" 2>/dev/null | sed -n 's/^(uint32 \([0-9]*\),)$/\1/p'
}
# The ids of a result set: "(['15;4;5;5', ...],)" -> one per line.
ids() { sed -e "s/^(\[//; s/\],)$//; s/^@as \[\]$//" | tr ',' '\n' | sed -n "s/^ *'\(.*\)'$/\1/p"; }
expect_in() { printf '%s\n' "$3" | grep -qF -- "$2" || fail "$1: no '$2' in: $3"; log "ok: $1"; }
expect_eq() { [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"; log "ok: $1 = '$3'"; }

# GNOME Shell: one conversion, its metas, a narrowing, an app's name.
out=$(shell GetInitialResultSet "['5','mi','km']") || fail "GetInitialResultSet: $out"
one=$(printf '%s\n' "$out" | ids)
expect_eq "results of 5 mi km" 1 "$(printf '%s\n' "$one" | grep -c .)"
metas=$(shell GetResultMetas "['$one']") || fail "GetResultMetas: $metas"
expect_in "the name" "'name': <'8.047 km'>" "$metas"
expect_in "the description" "'description': <'5 US statute mile (mi) = 8.047 kilometre (km)'>" "$metas"
expect_in "the icon" "'icon': <'org.tavolen.Tavolen'>" "$metas"
expect_in "the id" "'id': <'$one'>" "$metas"

wide=$(shell GetInitialResultSet "['5','mi']" | ids)
expect_eq "results of 5 mi" 3 "$(printf '%s\n' "$wide" | grep -c .)"
list=$(printf "'%s'," $wide)
narrow=$(shell GetSubsearchResultSet "[${list%,}]" "['5','mi','km']" | ids)
expect_eq "the subsearch narrows to" "$one" "$narrow"

expect_eq "results of firefox" "(@as [],)" "$(shell GetInitialResultSet "['firefox']")"

# KRunner.
out=$(runner Match '100 F in C') || fail "Match: $out"
expect_in "the runner's match" "'37.778 °C', 'org.tavolen.Tavolen', 100" "$out"
expect_in "the runner's subtext" "'subtext': <'100 Fahrenheit (°F) = 37.778 Celsius (°C)'>" "$out"
expect_eq "the runner's actions" "(@a(sss) [],)" "$(runner Actions)"
expect_eq "no match for firefox" "(@a(sssida{sv}) [],)" "$(runner Match firefox)"

# Many callers, some gone before their answer: the service stays, quiet
# and no bigger for more of them.
pid=$(service_pid)
[ -n "$pid" ] || fail "no process owns $name"
rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }
# A leak grows the service round after round; a backlog that happens to
# be longer only raises the heap's high-water mark once.
"$flood" 10000 || fail "the flood client"
sizes=$(rss) grew=0
for round in 1 2 3 4; do
  "$flood" 20000 || fail "the flood client"
  size=$(rss)
  [ $((size - ${sizes##* })) -gt "$growth_kb" ] && grew=$((grew + 1))
  sizes="$sizes $size"
done
log "resident set in kB after each round of 20000 calls: $sizes"
[ "$grew" -lt 4 ] || fail "the service grew in every round: $sizes kB"
expect_eq "the same service after the flood" "$pid" "$(service_pid)"
# The bus's own lines aside, the service says nothing.
lines=$(grep -vc '^dbus-daemon\[' "$dir/bus.log")
[ "$lines" -eq 0 ] || fail "$lines lines on standard error"

# Choosing the result puts its caption on the X clipboard, and the program
# stays to hand it out while idle, until another owner takes it.
shell ActivateResult "$one" "['5','mi','km']" 0 >/dev/null || fail "ActivateResult"
expect_eq "the clipboard" "8.047" "$(xclip -o -selection clipboard)"
idle_until=$(( $(date +%s%N) + 4000000000 ))
while [ "$(date +%s%N)" -lt "$idle_until" ]; do
  kill -0 "$pid" 2>/dev/null || fail "the program left while owning the clipboard"
  sleep 0.1
done
expect_eq "the clipboard after idle time" "8.047" "$(xclip -o -selection clipboard)"
printf 'other' | xclip -i -selection clipboard
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for 30 "the program to leave once idle without the clipboard" ended
log "ok: left after another owner took the clipboard"

# The next call starts it again, in the language the bus now hands on;
# Run copies too.
gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
  --method org.freedesktop.DBus.UpdateActivationEnvironment "{'LC_ALL': 'de_DE.UTF-8'}" >/dev/null ||
  fail "UpdateActivationEnvironment"
out=$(runner Match '100 F in C')
expect_in "the subtext in German" "'subtext': <'100 Grad Fahrenheit (°F) = 37.778 Grad Celsius (°C)'>" "$out"
id=$(printf '%s\n' "$out" | sed -n "s/^(\[('\([^']*\)'.*/\1/p")
runner Run "$id" '' >/dev/null || fail "Run"
expect_eq "the clipboard after Run" "37.778" "$(xclip -o -selection clipboard)"
exit 0
