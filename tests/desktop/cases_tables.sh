# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The physical constants and metric prefix windows on the real desktop.
# Sourced by harness.sh; see there.

# "W H": the frame's outer size in pixels (client plus frame extents).
outer_size() {
  local w h ext
  w=$(xwininfo -id "$1" | awk '/^  Width:/ { print $2 }')
  h=$(xwininfo -id "$1" | awk '/^  Height:/ { print $2 }')
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r l r t b <<<"$ext"
  echo "$((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}
outer_size_is() { [ "$(outer_size "$1")" = "$2" ]; }
outer_pos_is() { [ "$(outer_pos "$1")" = "$2" ]; }
client_x() { xwininfo -id "$1" | awk '/Absolute upper-left X/ { print $4 }'; }
client_y() { xwininfo -id "$1" | awk '/Absolute upper-left Y/ { print $4 }'; }

# The program's visible windows; a menu that opens is one more.
visible_windows() { xdotool search --onlyvisible --class tavolen 2>/dev/null | wc -l; }
menu_open() { [ "$(visible_windows)" -gt "$SHOWN" ]; }
menu_closed() { [ "$(visible_windows)" -le "$SHOWN" ]; }

# Returns once the table has handled every event sent to it before: its
# "Size" menu, asked for after them, has opened and closed again. A click
# that must not change anything is checked after this.
table_settled() {
  SHOWN=$(visible_windows)
  table_keys alt+s
  wait_for 10 "the table's menu open" menu_open
  local try
  for try in 1 2 3; do
    xdotool key --clearmodifiers Escape
    wait_until 5 menu_closed && return 0
  done
  fail "the table's menu did not close"
}

# Opens a table window from the main window's menus and waits until it is
# framed and active; sets TABLE.
open_table() {
  local title=$1 how=$2 key=$3
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  wait_for 10 "the main window active" is_active "$MAIN"
  # A menu may open before it takes keys: the item's key is sent again until
  # the window shows (a key that reaches no menu does nothing here).
  local try
  for try in 1 2 3 4 5; do
    SHOWN=$(visible_windows)
    if [ "$how" = popup ]; then
      # A right click on the main window's background, left of the lists.
      xdotool mousemove "$(( $(client_x "$MAIN") + 3 ))" "$(( $(client_y "$MAIN") + 60 ))" click 3
    else
      xdotool key --clearmodifiers alt+v
    fi
    wait_until 5 menu_open
    case $key in
      click:*) xdotool mousemove_relative 40 "${key#click:}" click 1 ;;  # an item below the pointer
      *) xdotool key --clearmodifiers "$key" ;;
    esac
    wait_until 3 window_shown "^$title\$" && break
    xdotool key --clearmodifiers Escape
  done
  wait_for 20 "the window \"$title\"" window_shown "^$title\$"
  TABLE=$(find_window "^$title\$")
  wait_for 20 "its frame" framed "$TABLE"
  wait_for 20 "it active" is_active "$TABLE"
}

# Menu keys sent to the active table window.
table_keys() {
  xdotool windowactivate --sync "$TABLE" >/dev/null 2>&1
  wait_for 10 "the table window active" is_active "$TABLE"
  xdotool key --clearmodifiers "$@"
}

# The rows' label tops relative to the table panel, which starts below the
# menu bar: a click 8 pixels into a row hits its labels for any menu bar
# 12 to 28 pixels high; 20 is taken as the menu bar.
click_panel() {
  xdotool mousemove "$(( $(client_x "$TABLE") + $1 ))" "$(( $(client_y "$TABLE") + 20 + $2 + 8 ))" click 1
}

case_physconst_window() {
  start_desktop
  start_program
  open_table "Important Physical Constants" menu p
  wait_for 10 "the small view's outer size 504 x 230" outer_size_is "$TABLE" "504 230"
  screenshot physconst_small

  # A click on a value copies it; on a name it does not.
  set_clipboard "before"
  click_panel 60 72  # "Boltzmann's constant"
  table_settled
  expect_eq "clipboard after a click on a name" "before" "$(clipboard)"
  click_panel 280 72  # its value
  wait_for 10 "the value on the clipboard" clipboard_is "1.380649E-23"

  # Full view: at the screen's top, left kept, 486 x 483.
  local left
  left=$(outer_pos "$TABLE" | cut -d' ' -f1)
  table_keys alt+s f
  wait_for 10 "the full view's outer size 486 x 483" outer_size_is "$TABLE" "486 483"
  wait_for 10 "the window at the top of the screen" outer_pos_is "$TABLE" "$left 0"
  screenshot physconst_full
  # The magnetic constant's value, clicked right of its middle, gives the number.
  click_panel 300 264
  wait_for 10 "the magnetic constant on the clipboard" clipboard_is "1.25663706212E-6"
  click_panel 437 264  # its unit
  table_settled
  expect_eq "clipboard after a click on a unit" "1.25663706212E-6" "$(clipboard)"

  # Always on top, without moving or resizing.
  table_keys alt+a n
  wait_for 20 "_NET_WM_STATE_ABOVE set" has_state "$TABLE" _NET_WM_STATE_ABOVE
  expect_eq "outer size on top" "486 483" "$(outer_size "$TABLE")"
  expect_eq "place on top" "$left 0" "$(outer_pos "$TABLE")"

  # Back: the main window comes forward, the table goes; shown again it is
  # as it was left.
  table_keys alt+b
  wait_for 20 "the table hidden" is_unmapped "$TABLE"
  wait_for 20 "the main window active" is_active "$MAIN"
  # In the pop-up menu "&Paste" shares the key P: the first item is clicked.
  open_table "Important Physical Constants" popup click:12
  wait_for 10 "the full view kept" outer_size_is "$TABLE" "486 483"
  wait_for 10 "the place kept" outer_pos_is "$TABLE" "$left 0"
  wait_for 20 "always on top kept" has_state "$TABLE" _NET_WM_STATE_ABOVE

  table_keys alt+a f
  wait_for 20 "_NET_WM_STATE_ABOVE cleared" lacks_state "$TABLE" _NET_WM_STATE_ABOVE
  table_keys alt+s s
  wait_for 10 "the small view again" outer_size_is "$TABLE" "504 230"
  expect_eq "Small does not move it" "$left 0" "$(outer_pos "$TABLE")"
}

case_metric_window() {
  start_desktop
  start_program
  open_table "Metric Prefixes" popup m
  wait_for 10 "the small view's outer size 321 x 138" outer_size_is "$TABLE" "321 138"
  screenshot metric_small
  local place
  place=$(outer_pos "$TABLE")
  table_keys alt+s f
  wait_for 10 "the full view's outer size 298 x 253" outer_size_is "$TABLE" "298 253"
  expect_eq "the full view does not move" "$place" "$(outer_pos "$TABLE")"
  screenshot metric_full

  table_keys alt+a n
  wait_for 20 "_NET_WM_STATE_ABOVE set" has_state "$TABLE" _NET_WM_STATE_ABOVE
  expect_eq "outer size on top" "298 253" "$(outer_size "$TABLE")"
  table_keys alt+b
  wait_for 20 "the table hidden" is_unmapped "$TABLE"
  wait_for 20 "the main window active" is_active "$MAIN"
  open_table "Metric Prefixes" menu m
  wait_for 10 "the full view kept" outer_size_is "$TABLE" "298 253"
  wait_for 10 "the place kept" outer_pos_is "$TABLE" "$place"
  wait_for 20 "always on top kept" has_state "$TABLE" _NET_WM_STATE_ABOVE
  table_keys alt+a f
  wait_for 20 "_NET_WM_STATE_ABOVE cleared" lacks_state "$TABLE" _NET_WM_STATE_ABOVE
  table_keys alt+s s
  wait_for 10 "the small view again" outer_size_is "$TABLE" "321 138"
}

# Preloaded at start-up: the windows exist, unseen, and the menus show them.
case_tables_preloaded() {
  start_desktop
  write_ini '[settings]\nloadphysicaltable=1\nloadmetrictable=1\n'
  start_program
  local t
  for t in "Important Physical Constants" "Metric Prefixes"; do
    if [ -n "$(find_window "^$t\$")" ]; then fail "\"$t\" shown at start"; fi
  done
  open_table "Important Physical Constants" menu p
  open_table "Metric Prefixes" menu m
  is_viewable "$(find_window '^Important Physical Constants$')" || fail "the first window went away"
}

# Back from a table while the compact view stands in for the main window:
# the compact view goes and the main window comes back, never both at once.
SMALL_TITLE='^Small \(press Esc or click below to return\)$'
small_gone() { [ -z "$(find_window "$SMALL_TITLE")" ]; }
case_table_back_leaves_compact_view() {
  start_desktop
  start_program
  open_table "Metric Prefixes" menu m
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  wait_for 10 "the main window active" is_active "$MAIN"
  # "&Small..." of the pop-up menu, the last item but one.
  local try
  for try in 1 2 3 4 5; do
    SHOWN=$(visible_windows)
    xdotool mousemove "$(( $(client_x "$MAIN") + 3 ))" "$(( $(client_y "$MAIN") + 60 ))" click 3
    wait_until 5 menu_open
    xdotool key --clearmodifiers Up Up Return
    wait_until 3 window_shown "$SMALL_TITLE" && break
    xdotool key --clearmodifiers Escape
  done
  wait_for 20 "the compact view" window_shown "$SMALL_TITLE"
  wait_for 20 "the main window hidden" is_unmapped "$MAIN"
  table_keys alt+b
  wait_for 20 "the table hidden" is_unmapped "$TABLE"
  wait_for 20 "the compact view gone" small_gone
  wait_for 20 "the main window back" is_viewable "$MAIN"
  wait_for 20 "the main window active" is_active "$MAIN"
}
