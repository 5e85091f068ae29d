#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The real-desktop suite: the built program under Xvfb with a reparenting
# window manager (openbox), driven with xdotool and read back with xprop,
# xwininfo, xclip and the settings file.
#
# Usage: harness.sh PROGRAM CASES_FILE CASE
#   Runs the function case_CASE from CASES_FILE in a desktop of its own:
#   its own folder ($CASE_DIR), its own copy of the program ($PROGRAM_DIR
#   holds tavolen and, once written, tavoln.ini), its own XDG_RUNTIME_DIR
#   (mode 0700), HOME and XDG_CONFIG_HOME, its own Xvfb (display number
#   chosen by the server, -displayfd) and openbox. Everything is stopped
#   and removed on exit; set DESKTOP_KEEP=1 to keep the folder with the
#   screenshots the cases take (and one on failure); without it none is
#   taken, as none would be kept.
#
# Adding a case: write a function named case_<name> in a file
# tests/desktop/cases_*.sh. CMake registers every such function as the ctest
# test desktop.<name> (label "desktop"); re-run cmake after adding one. A
# case may set SCREEN=WxH before start_desktop (it runs when the case calls
# it), write settings with write_ini, start the program with start_program,
# drive it with xdotool and check with the helpers below. A check that fails
# calls fail, which ends the case with status 1. Wait for conditions with
# wait_for, never with fixed sleeps: the machine is shared and may be slow.
#
# Helpers:
#   start_desktop               Xvfb + openbox (SCREEN, default 1024x768)
#   start_second_desktop        another Xvfb + openbox for the same user;
#                               sets SECOND_DISPLAY (DISPLAY stays)
#   on_second CMD...            runs CMD (a helper too) on the second display
#   EXTRA_PIDS                  further programs of the case, stopped on exit
#   write_ini TEXT              the settings file beside the program
#   ini_value SECTION KEY       a value read back from the settings file
#   start_program               starts tavolen, waits for its main window,
#                               sets MAIN (window id) and PROGRAM_PID; the
#                               program's PATH is PROGRAM_PATH when set
#   wait_program_end [SECS]     waits until the program has ended
#   close_main                  the close box's request (Alt+F4 in openbox)
#   wait_for SECS DESC CMD...   polls CMD until it succeeds, else fails
#   find_window NAME_REGEX      id of a visible window with that exact title
#   outer_pos WID               "X Y": the frame's outer top-left in pixels
#   client_pos WID              "X Y": the client area's top-left
#   has_state WID ATOM          the window's _NET_WM_STATE holds ATOM
#   is_viewable WID             the window is mapped and viewable
#   active_window               the id that _NET_ACTIVE_WINDOW names
#   set_clipboard TEXT          the X clipboard holds TEXT (xclip owns it)
#   clipboard                   the X clipboard's text
#   screenshot NAME             $CASE_DIR/NAME.png
#   expect_eq WHAT EXPECTED ACTUAL
set -u

PROGRAM=$1
CASES_FILE=$2
CASE=$3

for tool in Xvfb openbox xdotool xprop xwininfo xclip; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/install-deps installs it)"
    exit 77
  fi
done

CASE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/tavolen-desktop.XXXXXX")
PROGRAM_DIR=$CASE_DIR/program
mkdir -p "$PROGRAM_DIR" "$CASE_DIR/run" "$CASE_DIR/home/.config"
chmod 700 "$CASE_DIR/run"
cp "$PROGRAM" "$PROGRAM_DIR/tavolen"
# The settings file lives beside the program; the copy makes that this folder.
export XDG_RUNTIME_DIR=$CASE_DIR/run
export HOME=$CASE_DIR/home
export XDG_CONFIG_HOME=$CASE_DIR/home/.config
unset WAYLAND_DISPLAY SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb
export LANG=${CASE_LANG:-C.UTF-8}
export LC_ALL=${CASE_LANG:-C.UTF-8}

SCREEN=${SCREEN:-1024x768}
XVFB_PID=""
WM_PID=""
XVFB2_PID=""
WM2_PID=""
EXTRA_PIDS=""
PROGRAM_PID=""
CLIP_PID=""
MAIN=""
STATUS=1

log() { echo "[$(date +%T.%N | cut -c1-12)] $*"; }

cleanup() {
  local rc=$?
  [ "$STATUS" -ne 0 ] && [ -n "${DISPLAY:-}" ] && screenshot failure >/dev/null 2>&1
  for pid in $PROGRAM_PID $EXTRA_PIDS $CLIP_PID $WM_PID $WM2_PID; do
    kill "$pid" 2>/dev/null
  done
  for pid in $PROGRAM_PID $EXTRA_PIDS $CLIP_PID $WM_PID $WM2_PID; do
    wait "$pid" 2>/dev/null
  done
  for pid in $XVFB_PID $XVFB2_PID; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  # In a sanitized build a report of the program fails the case, also one
  # made as it ends.
  if grep -qE 'runtime error:|ERROR: [A-Za-z]+Sanitizer' "$CASE_DIR/program.log" 2>/dev/null; then
    echo "FAIL: sanitizer report of the program:" >&2
    cat "$CASE_DIR/program.log" >&2
    rc=1
  fi
  if [ "${DESKTOP_KEEP:-0}" = 1 ]; then
    echo "kept: $CASE_DIR"
  else
    rm -rf "$CASE_DIR"
  fi
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

fail() {
  echo "FAIL: $*" >&2
  [ -n "${LAST_OUTER:-}" ] && echo "last outer position read: $LAST_OUTER" >&2
  if [ -f "$PROGRAM_DIR/tavoln.ini" ]; then
    echo "--- tavoln.ini" >&2
    cat "$PROGRAM_DIR/tavoln.ini" >&2
  fi
  [ -f "$CASE_DIR/program.log" ] && { echo "--- program output" >&2; cat "$CASE_DIR/program.log" >&2; }
  exit 1
}

# wait_for SECONDS DESCRIPTION COMMAND...: polls every 50 ms.
wait_for() {
  local seconds=$1 what=$2
  shift 2
  local deadline=$(( $(date +%s%N) + seconds * 1000000000 ))
  while ! "$@" >/dev/null 2>&1; do
    if [ "$(date +%s%N)" -gt "$deadline" ]; then
      fail "timed out after ${seconds}s waiting for: $what"
    fi
    sleep 0.05
  done
}

expect_eq() {
  if [ "$2" != "$3" ]; then
    fail "$1: expected '$2', got '$3'"
  fi
  log "ok: $1 = '$3'"
}

display_ready() { [ -s "$CASE_DIR/displayfd" ] && grep -q . "$CASE_DIR/displayfd"; }
# The root window's check property outlives a window manager that ended: it
# counts once the window it names exists and names itself.
wm_ready() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*window id # *\(0x[0-9a-fA-F]*\).*/\1/p')
  [ -n "$id" ] && xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -qi "window id # *$id"
}

start_desktop() {
  Xvfb -displayfd 7 -screen 0 "${SCREEN}x24" -nolisten tcp -noreset 7>"$CASE_DIR/displayfd" \
    >"$CASE_DIR/xvfb.log" 2>&1 &
  XVFB_PID=$!
  wait_for 30 "Xvfb to choose a display" display_ready
  export DISPLAY=":$(head -n1 "$CASE_DIR/displayfd" | tr -d '[:space:]')"
  log "display $DISPLAY, screen $SCREEN"
  openbox --sm-disable >"$CASE_DIR/openbox.log" 2>&1 &
  WM_PID=$!
  wait_for 30 "openbox to manage the screen" wm_ready
}

second_display_ready() { [ -s "$CASE_DIR/displayfd2" ] && grep -q . "$CASE_DIR/displayfd2"; }
on_second() { DISPLAY=$SECOND_DISPLAY "$@"; }

start_second_desktop() {
  Xvfb -displayfd 8 -screen 0 "${SCREEN}x24" -nolisten tcp -noreset 8>"$CASE_DIR/displayfd2" \
    >"$CASE_DIR/xvfb2.log" 2>&1 &
  XVFB2_PID=$!
  wait_for 30 "a second Xvfb to choose a display" second_display_ready
  SECOND_DISPLAY=":$(head -n1 "$CASE_DIR/displayfd2" | tr -d '[:space:]')"
  log "second display $SECOND_DISPLAY"
  DISPLAY=$SECOND_DISPLAY openbox --sm-disable >"$CASE_DIR/openbox2.log" 2>&1 &
  WM2_PID=$!
  wait_for 30 "openbox to manage the second screen" on_second wm_ready
}

write_ini() { printf '%b' "$1" >"$PROGRAM_DIR/tavoln.ini"; }

# ini_value SECTION KEY: sections and keys compare without regard to case.
ini_value() {
  awk -v s="$1" -v k="$2" '
    BEGIN { s = tolower(s); k = tolower(k) }
    { sub(/\r$/, "") }
    /^[ \t]*\[/ { line = $0; gsub(/^[ \t]*\[|\][ \t]*$/, "", line); in_s = (tolower(line) == s); next }
    in_s {
      eq = index($0, "="); if (eq == 0) next
      key = substr($0, 1, eq - 1); gsub(/^[ \t]+|[ \t]+$/, "", key)
      if (tolower(key) == k) { print substr($0, eq + 1); exit }
    }' "$PROGRAM_DIR/tavoln.ini" 2>/dev/null
}

find_window() {
  xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1
}
window_shown() { [ -n "$(find_window "$1")" ]; }

is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
is_unmapped() { ! is_viewable "$1"; }

framed() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -q '='; }

# The frame's outer top-left: the client's absolute position less the
# frame's left and top extents.
outer_pos() {
  local x y ext left top
  x=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }')
  y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }')
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
  left=$(echo "$ext" | cut -d, -f1 | tr -d ' ')
  top=$(echo "$ext" | cut -d, -f3 | tr -d ' ')
  echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}

client_pos() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'
}

has_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q "$2"; }
lacks_state() { ! has_state "$1" "$2"; }

active_window() {
  printf '%d\n' "$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*window id # *\(0x[0-9a-fA-F]*\).*/\1/p')" 2>/dev/null
}
is_active() { [ "$(active_window)" = "$1" ]; }

program_running() { [ -n "$PROGRAM_PID" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; }
program_ended() { ! program_running; }

start_program() {
  (cd "$PROGRAM_DIR" && PATH=${PROGRAM_PATH:-$PATH} exec ./tavolen "$@") >>"$CASE_DIR/program.log" 2>&1 &
  PROGRAM_PID=$!
  wait_for 60 "the main window" window_shown '^Tavolen 3.0$'
  MAIN=$(find_window '^Tavolen 3.0$')
  wait_for 30 "the frame around the main window" framed "$MAIN"
  wait_for 30 "the main window to be active" is_active "$MAIN"
  log "program $PROGRAM_PID, main window $MAIN"
}

wait_program_end() {
  wait_for "${1:-30}" "the program to end" program_ended
  wait "$PROGRAM_PID" 2>/dev/null
  PROGRAM_PID=""
}

close_main() {
  local attempt
  for attempt in 1 2 3; do
    xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
    xdotool key --clearmodifiers alt+F4
    # On a loaded machine a key can go astray; a user would press it again.
    wait_until 10 program_ended && return 0
    log "Alt+F4 had no effect (attempt $attempt)"
  done
}

# wait_until SECONDS COMMAND...: like wait_for, but only says whether it came.
wait_until() {
  local seconds=$1
  shift
  local deadline=$(( $(date +%s%N) + seconds * 1000000000 ))
  while ! "$@" >/dev/null 2>&1; do
    [ "$(date +%s%N)" -gt "$deadline" ] && return 1
    sleep 0.05
  done
}

set_clipboard() {
  [ -n "$CLIP_PID" ] && kill "$CLIP_PID" 2>/dev/null && wait "$CLIP_PID" 2>/dev/null
  printf '%s' "$1" >"$CASE_DIR/clip.txt"
  # -quiet keeps xclip in the foreground, so that its id is the one to stop.
  xclip -quiet -selection clipboard -i "$CASE_DIR/clip.txt" >/dev/null 2>&1 &
  CLIP_PID=$!
  wait_for 10 "the clipboard to hold '$1'" clipboard_is "$1"
}
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }

screenshot() {
  if [ "${DESKTOP_KEEP:-0}" = 1 ] && command -v import >/dev/null 2>&1; then
    import -window root "$CASE_DIR/$1.png" 2>/dev/null && log "screenshot $CASE_DIR/$1.png"
  fi
}

# shellcheck source=/dev/null
source "$CASES_FILE"
if ! declare -F "case_$CASE" >/dev/null; then
  echo "no case_$CASE in $CASES_FILE" >&2
  exit 2
fi
"case_$CASE"
STATUS=0
log "passed"
