# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# What the window manager is told about each window: the buttons and menu
# of its frame (_MOTIF_WM_HINTS) and whether it stays on top after the
# window manager itself has closed it. Sourced by harness.sh; see there.

# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/cases_tables.sh"
# shellcheck source=/dev/null
source "$(dirname "${BASH_SOURCE[0]}")/cases_dialogs.sh"

# "FLAGS FUNCTIONS DECORATIONS" of a window's _MOTIF_WM_HINTS, in decimal.
mwm_hints() {
  xprop -id "$1" -notype 32c _MOTIF_WM_HINTS 2>/dev/null |
    sed -n 's/^_MOTIF_WM_HINTS = *//p' | tr -d ' ' | awk -F, '{ print $1, $2, $3 }'
}
# MWM bits: flags 1 functions, 2 decorations; functions 2 resize, 4 move,
# 8 minimise, 16 maximise, 32 close; decorations 2 border, 4 resize handle,
# 8 title, 16 menu, 32 minimise, 64 maximise.
expect_hints() {
  local id=$1 what=$2 expected=$3
  wait_for 10 "$what's _MOTIF_WM_HINTS" test -n "$(mwm_hints "$id")"
  expect_eq "$what _MOTIF_WM_HINTS (flags functions decorations)" "$expected" "$(mwm_hints "$id")"
}

hints_are() { [ "$(mwm_hints "$1")" = "$2" ]; }

# The main window: title, window menu, minimise and close, no maximise;
# the options and quantities dialogs and the compact view: a title only.
# A small screen, where the menu bar offers "&Small...".
case_frame_buttons() {
  SCREEN=640x480
  start_desktop
  start_program
  expect_hints "$MAIN" "main window" "3 44 58"
  open_options
  expect_hints "$OPTIONS" "options dialog" "3 4 10"
  open_units
  expect_hints "$UNITS" "quantities dialog" "3 4 10"
  xdotool key --clearmodifiers Escape
  wait_for 20 "the quantities dialog closed" window_gone "$UNITS_TITLE"
  xdotool key --clearmodifiers Escape
  wait_for 20 "the options dialog closed" window_gone "$OPTIONS_TITLE"
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  wait_for 10 "the main window active" is_active "$MAIN"
  xdotool key --clearmodifiers alt+s
  wait_for 20 "the compact view" window_shown "$SMALL_TITLE"
  expect_hints "$(find_window "$SMALL_TITLE")" "compact view" "3 4 10"
}

# With "Always On Top" on, the compact view's round trip gives the main
# window a new native window; its frame is the same as before: no resizing.
case_frame_buttons_after_compact_view() {
  SCREEN=640x480
  start_desktop
  start_program
  xdotool key --clearmodifiers alt+a n
  wait_for 20 "_NET_WM_STATE_ABOVE set" has_state "$MAIN" _NET_WM_STATE_ABOVE
  local round
  for round in 1 2; do
    xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
    wait_for 10 "the main window active" is_active "$MAIN"
    xdotool key --clearmodifiers alt+s
    wait_for 20 "the compact view" window_shown "$SMALL_TITLE"
    local small
    small=$(find_window "$SMALL_TITLE")
    wait_for 20 "the compact view active" is_active "$small"
    xdotool key --clearmodifiers Escape
    wait_for 20 "the main window back" window_shown '^Tavolen 3\.0$'
    MAIN=$(find_window '^Tavolen 3\.0$')
    wait_for 20 "the main window framed" framed "$MAIN"
    wait_for 20 "the main window still above" has_state "$MAIN" _NET_WM_STATE_ABOVE
    # Hints written after the mapping count: the window manager follows them.
    wait_until 10 hints_are "$MAIN" "3 44 58"
    expect_hints "$MAIN" "main window after compact view $round" "3 44 58"
  done
}

# A table window on top, closed by the window manager (its close box), is
# on top again when it is shown next, as its menu still says.
table_closed_by_wm_stays_on_top() {
  local title=$1 key=$2
  open_table "$title" menu "$key"
  table_keys alt+a n
  wait_for 20 "_NET_WM_STATE_ABOVE set" has_state "$TABLE" _NET_WM_STATE_ABOVE
  xdotool windowactivate --sync "$TABLE" >/dev/null 2>&1
  xdotool key --clearmodifiers alt+F4
  wait_for 20 "the table closed" is_unmapped "$TABLE"
  open_table "$title" menu "$key"
  wait_for 20 "always on top after the close box" has_state "$TABLE" _NET_WM_STATE_ABOVE
  program_running || fail "the program ended with the table's close"
}
case_table_close_box_keeps_on_top() {
  start_desktop
  start_program
  table_closed_by_wm_stays_on_top "Important Physical Constants" p
  table_closed_by_wm_stays_on_top "Metric Prefixes" m
}

# openbox gives every frame a minimise button whatever the hints say: the
# modal options dialog minimised comes straight back, and so does the main
# window it took along, instead of both vanishing for good.
case_dialog_minimised_comes_back() {
  start_desktop
  start_program
  open_options
  xdotool windowminimize "$OPTIONS"
  wait_for 20 "the options dialog back on the screen" is_viewable "$OPTIONS"
  wait_for 20 "the main window on the screen" is_viewable "$MAIN"
  wait_for 20 "the options dialog active" is_active "$OPTIONS"
  xdotool key --clearmodifiers Escape
  wait_for 20 "the options dialog closed" window_gone "$OPTIONS_TITLE"
}

# outer_near WID X Y: the frame's outer top-left within a device pixel of
# X, Y. Qt places a window by whole logical pixels, so at a fractional
# scale the device position can be a pixel off; the logical one is exact.
outer_near() {
  LAST_OUTER=$(outer_pos "$1")
  local x y
  read -r x y <<<"$LAST_OUTER"
  [ $((x - $2)) -ge -1 ] && [ $((x - $2)) -le 1 ] && [ $((y - $3)) -ge -1 ] && [ $((y - $3)) -le 1 ]
}

# A dialog's outer top-left where CenterForm puts it, from the device sizes
# at a scale factor: within one logical pixel (the rule's whole pixels and
# Qt's rounding) of the place the rule gives.
centred_at_scale() {
  local id=$1 factor=$2 sw=${SCREEN%x*} sh=${SCREEN#*x} ow oh x y
  read -r ow oh <<<"$(outer_size "$id")"
  read -r x y <<<"$(outer_pos "$id")"
  awk -v f="$factor" -v x="$x" -v y="$y" -v sw="$sw" -v sh="$sh" -v ow="$ow" -v oh="$oh" '
    function along(o, s) { return o < s ? int((s - o) * 15 / 2) / 15 : 0 }
    BEGIN {
      ex = along(ow / f, sw / f) * f; ey = along(oh / f, sh / f) * f
      bad = (x - ex > f || ex - x > f || y - ey > f || ey - y > f)
      if (bad) printf "at %d %d, expected %.1f %.1f\n", x, y, ex, ey > "/dev/stderr"
      exit bad
    }'
}

# At every scale factor the window opens where "left" and "top" say and a
# close without a move writes them back as they were, start after start;
# dialogs are centred by their outer size in logical pixels.
case_position_kept_at_scale_factors() {
  SCREEN=1600x1200
  start_desktop
  local factor cycle at
  for factor in 1 1.25 1.5 2; do
    export QT_SCALE_FACTOR=$factor
    write_ini '[settings]\nleft=3000\ntop=3000\n'
    at=$(awk -v f="$factor" 'BEGIN { printf "%d", 200 * f }')
    for cycle in 1 2 3; do
      start_program
      wait_for 10 "the frame at $at, $at at scale $factor, start $cycle" outer_near "$MAIN" "$at" "$at"
      if [ "$cycle" = 1 ]; then
        open_options
        wait_for 20 "the options dialog's frame" framed "$OPTIONS"
        centred_at_scale "$OPTIONS" "$factor" || fail "options dialog not centred at scale $factor"
        xdotool key --clearmodifiers Escape
        wait_for 20 "the options dialog closed" window_gone "$OPTIONS_TITLE"
      fi
      close_main
      wait_program_end
      expect_eq "left at scale $factor after close $cycle" 3000 "$(ini_value settings left)"
      expect_eq "top at scale $factor after close $cycle" 3000 "$(ini_value settings top)"
    done
  done
}

# A calculator whose window says no process id (xcalc, xmessage): Ctrl+R
# while it runs still restores and raises it, found by its WM_CLASS, and
# starts no second copy.
case_shell_program_without_pid() {
  mkdir -p "$CASE_DIR/bin"
  [ -x "${TAVOLEN_FAKE_CALCULATOR:-}" ] || fail "TAVOLEN_FAKE_CALCULATOR must name the built fake_calculator (ctest sets it)"
  cp "$TAVOLEN_FAKE_CALCULATOR" "$CASE_DIR/bin/xcalc"
  PROGRAM_PATH="$CASE_DIR/bin"
  export FAKE_CALCULATOR_NO_PID=1
  start_desktop
  start_program
  xdotool key --clearmodifiers ctrl+r
  wait_for 30 "the calculator" window_shown '^Fake Calculator$'
  local calc
  calc=$(find_window '^Fake Calculator$')
  xprop -id "$calc" _NET_WM_PID | grep -q 'not found' || fail "the stand-in's window has a _NET_WM_PID"
  xdotool windowminimize --sync "$calc"
  wait_for 20 "the calculator minimised" is_unmapped "$calc"
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  wait_for 10 "the main window active" is_active "$MAIN"
  xdotool key --clearmodifiers ctrl+r
  wait_for 20 "the calculator restored" is_viewable "$calc"
  wait_for 20 "the calculator active" is_active "$calc"
  expect_eq "calculator windows" 1 "$(xdotool search --name '^Fake Calculator$' | wc -l)"
  # Ended here, not by the display going away under it.
  local f
  for f in /proc/[0-9]*/cmdline; do
    tr '\0' ' ' <"$f" 2>/dev/null | grep -qF -- "$CASE_DIR/bin/xcalc" && kill "$(basename "$(dirname "$f")")"
  done
  wait_for 20 "the calculator ended" window_gone '^Fake Calculator$'
}
