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
