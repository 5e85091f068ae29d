# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The pop-up menu from the keyboard: Shift+F10 and the Menu key.
# Sourced by harness.sh; see there.

# The main window's helpers (popup_open, choose_length_metre_foot).
source "$(dirname "${BASH_SOURCE[0]}")/cases_main.sh"

# The open pop-up menu's window id, if one is open.
popup_window() {
  local w
  for w in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    xwininfo -id "$w" -all 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    is_viewable "$w" && xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_' &&
      { echo "$w"; return 0; }
  done
  return 1
}

# "X Y" of a window's top-left on the screen.
window_corner() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 } END { print x, y }'
}

# Opens the pop-up menu with KEY and checks it stands below the focused
# control, whose client-area rectangle is LEFT TOP BOTTOM (pixels).
expect_popup_below() {
  local key=$1 left=$2 bottom=$4
  xdotool key --clearmodifiers "$key"
  wait_for 20 "the pop-up menu after $key" popup_window
  local popup corner main x y px py
  popup=$(popup_window)
  corner=$(window_corner "$popup")
  main=$(client_pos "$MAIN")
  x=${main% *} y=${main#* } px=${corner% *} py=${corner#* }
  log "pop-up at $corner, client area at $main"
  [ "$py" -ge $((y + bottom)) ] && [ "$py" -le $((y + bottom + 40)) ] ||
    fail "after $key the pop-up's top $py is not just below the control (client top $y + $bottom)"
  [ "$px" -ge $((x + left - 2)) ] && [ "$px" -le $((x + left + 200)) ] ||
    fail "after $key the pop-up's left $px is not at the control (client left $x + $left)"
}

# Shift+F10 and the Menu key open the pop-up menu below the focused
# control; Esc closes it.
case_keyboard_popup_menu() {
  start_desktop
  start_program
  screenshot before_popup
  # The quantity list has the focus: 120, 360 twips, 300 high (8, 24, 20 px).
  expect_popup_below shift+F10 8 24 44
  screenshot popup_shift_f10
  xdotool key Escape
  wait_for 20 "the pop-up menu closed" popup_closed
  expect_popup_below Menu 8 24 44
  xdotool key Escape
  wait_for 20 "the pop-up menu closed after the Menu key" popup_closed
  # In the value box (3480, 960 twips, 285 high): below its cursor.
  xdotool key Tab Tab Tab
  expect_popup_below shift+F10 232 64 83
  xdotool key Escape
  wait_for 20 "the pop-up menu closed in the value box" popup_closed
}

# On a 1024-pixel screen the menu bar's "&Small..." is greyed: the pop-up
# menu's "&Small..." reaches the compact view, by keyboard alone.
case_compact_view_by_keyboard() {
  SCREEN=1024x768
  start_desktop
  start_program
  choose_length_metre_foot
  xdotool type "10"
  xdotool key --clearmodifiers shift+F10
  wait_for 20 "the pop-up menu" popup_window
  # "&Set Options..." shares the access key: the second "s" is "&Small...".
  xdotool key s s Return
  wait_for 20 "the compact view" window_shown '^Small \(press Esc or click below to return\)$'
  wait_for 20 "the main window hidden" is_unmapped "$MAIN"
  local small
  small=$(find_window '^Small \(press Esc or click below to return\)$')
  wait_for 20 "the compact view active" is_active "$small"
  screenshot compact_by_keyboard
  xdotool key Escape
  wait_for 20 "the main window back" window_shown '^Tavolen 3\.0$'
  MAIN=$(find_window '^Tavolen 3\.0$')
  wait_for 20 "the main window active" is_active "$MAIN"
}
