# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The options dialog and the quantities dialog on the real desktop. Sourced
# by harness.sh; see there.

OPTIONS_TITLE='^Set Options\.\.\.$'
UNITS_TITLE='^Pick Units Available\.\.\.$'

# Metre to foot, value 1, all by the keyboard: the quantity list is searched
# by typing its first letters ("Le" for Length unless told).
convert_one_metre() {
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  wait_for 10 "the main window to be active" is_active "$MAIN"
  xdotool type --delay 60 "${1:-Le}"
  xdotool key --clearmodifiers Tab
  xdotool type --delay 60 'metre'
  xdotool key --clearmodifiers Tab
  xdotool type --delay 60 'foot'
  xdotool key --clearmodifiers Tab
  xdotool type '1'
}

# The result label's text, as "&Copy converted result" puts it on the clipboard.
copied_result_is() {
  xdotool key --clearmodifiers ctrl+c
  clipboard_is "$1"
}

# "&Set Options..." of the File menu, by the keyboard: OPTIONS is the dialog,
# active.
open_options() {
  xdotool key --clearmodifiers alt+f
  xdotool key --clearmodifiers s
  wait_for 20 "the options dialog" window_shown "$OPTIONS_TITLE"
  OPTIONS=$(find_window "$OPTIONS_TITLE")
  wait_for 20 "the options dialog to be active" is_active "$OPTIONS"
}

# "Change &units available..." of the active options dialog: UNITS is the
# quantities dialog, active.
open_units() {
  xdotool key --clearmodifiers alt+u
  wait_for 20 "the quantities dialog" window_shown "$UNITS_TITLE"
  UNITS=$(find_window "$UNITS_TITLE")
  wait_for 20 "the quantities dialog to be active" is_active "$UNITS"
}

window_count() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
program_window_count() { xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | wc -l; }
test_more_windows() { [ "$(program_window_count)" -gt "$1" ]; }
window_gone() { [ "$(window_count "$1")" -eq 0 ]; }

# The frame's outer top-left where CenterForm puts it on this screen.
expect_centred() {
  local id=$1 what=$2 w h ext left right top bottom sw sh
  w=$(xwininfo -id "$id" | awk '/^  Width:/ { print $2 }')
  h=$(xwininfo -id "$id" | awk '/^  Height:/ { print $2 }')
  ext=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"$ext"
  sw=${SCREEN%x*}
  sh=${SCREEN#*x}
  expect_eq "$what outer top-left" \
    "$(( (sw - w - left - right) / 2 )) $(( (sh - h - top - bottom) / 2 ))" "$(outer_pos "$id")"
}

# Opened from the File menu with the keyboard: modal, centred; a new number
# of decimal places typed and Enter shows in the main window's result.
case_options_decimal_places() {
  start_desktop
  set_clipboard 'nothing yet'
  start_program
  convert_one_metre
  wait_for 10 "the result 3.281" copied_result_is 3.281

  open_options
  local options=$OPTIONS
  wait_for 20 "the options dialog's frame" framed "$options"
  expect_eq "options client size" "472x248" \
    "$(xwininfo -id "$options" | awk '/^  Width:/ { w = $2 } /^  Height:/ { h = $2 } END { print w "x" h }')"
  expect_centred "$options" "options dialog"
  screenshot options_dialog

  # Modal: a click into the main window's value box types nothing there.
  xdotool mousemove --window "$MAIN" 300 85 click 1
  xdotool type '9'
  # chkmetric, chkphys, cmddialog, cdmok, cmdcancel, txt1.
  xdotool windowactivate --sync "$options" >/dev/null 2>&1
  xdotool key --clearmodifiers Tab Tab Tab Tab Tab
  xdotool type '1'
  xdotool key --clearmodifiers Return
  wait_for 20 "the options dialog to close" window_gone "$OPTIONS_TITLE"
  wait_for 20 "the main window to be active again" is_active "$MAIN"
  wait_for 10 "the result with one decimal place" copied_result_is 3.3
  expect_eq "numericformatting" 1 "$(ini_value settings numericformatting)"
  expect_eq "loadmetrictable" 0 "$(ini_value settings loadmetrictable)"
  expect_eq "loadphysicaltable" 0 "$(ini_value settings loadphysicaltable)"
}

# From the options dialog to the quantities dialog; "Light" unchecked and OK
# takes it out of the main window's list.
case_quantities_uncheck_light() {
  start_desktop
  set_clipboard 'nothing yet'
  start_program
  open_options
  local options=$OPTIONS units
  open_units
  units=$UNITS
  wait_for 20 "the quantities dialog's frame" framed "$units"
  expect_centred "$units" "quantities dialog"
  screenshot quantities_dialog
  # "Light" is the 17th box in the keyboard order: top of column 3.
  local i
  for i in $(seq 16); do xdotool key --clearmodifiers Tab; done
  xdotool key --clearmodifiers space
  xdotool key --clearmodifiers Return
  wait_for 20 "the quantities dialog to close" window_gone "$UNITS_TITLE"
  expect_eq "light" 0 "$(ini_value units light)"
  local key
  for key in acceleration angle length flow "volume(dry)" temperature; do
    expect_eq "$key" 1 "$(ini_value units "$key")"
  done
  wait_for 20 "the options dialog to be active again" is_active "$options"
  xdotool key --clearmodifiers Escape
  wait_for 20 "the options dialog to close" window_gone "$OPTIONS_TITLE"

  # "Li" finds no "Light" now: the list stays at "Length", so metre to foot converts.
  convert_one_metre Li
  wait_for 10 "Length chosen, not Light" copied_result_is 3.281
}

# From the pop-up menu the dialog is modeless: the main window goes on
# converting, and "&Set Options..." of the File menu brings the open dialog
# forward instead of opening a second one.
case_options_modeless_from_popup() {
  start_desktop
  set_clipboard 'nothing yet'
  start_program
  # A right click on the main window's background at its bottom left corner,
  # then "&Set Options...", the third item.
  local height before
  height=$(xwininfo -id "$MAIN" | awk '/^  Height:/ { print $2 }')
  before=$(program_window_count)
  xdotool mousemove --window "$MAIN" 3 $((height - 3)) click 3
  wait_for 10 "the pop-up menu" test_more_windows "$before"
  xdotool key --clearmodifiers Down Down Down Return
  wait_for 20 "the options dialog" window_shown "$OPTIONS_TITLE"
  local options
  options=$(find_window "$OPTIONS_TITLE")
  wait_for 20 "the options dialog to be active" is_active "$options"
  convert_one_metre
  wait_for 10 "the main window converting" copied_result_is 3.281
  xdotool key --clearmodifiers alt+f
  xdotool key --clearmodifiers s
  wait_for 20 "the open options dialog to come forward" is_active "$options"
  expect_eq "options dialogs open" 1 "$(window_count "$OPTIONS_TITLE")"
  xdotool key --clearmodifiers Escape
  wait_for 20 "the options dialog to close" window_gone "$OPTIONS_TITLE"
}

# With "Always On Top" on, both dialogs open above the main window and take
# the keyboard.
case_dialogs_above_always_on_top() {
  start_desktop
  start_program
  xdotool key --clearmodifiers alt+a n
  wait_for 20 "_NET_WM_STATE_ABOVE set" has_state "$MAIN" _NET_WM_STATE_ABOVE
  open_options
  local options=$OPTIONS units
  wait_for 10 "the options dialog above the main window" stacked_above "$options" "$MAIN"
  open_units
  units=$UNITS
  wait_for 10 "the quantities dialog above the main window" stacked_above "$units" "$MAIN"
  wait_for 10 "the quantities dialog above the options dialog" stacked_above "$units" "$options"
  xdotool key --clearmodifiers Escape
  wait_for 20 "the quantities dialog to close" window_gone "$UNITS_TITLE"
  wait_for 20 "the options dialog to be active again" is_active "$options"
  xdotool key --clearmodifiers Escape
  wait_for 20 "the options dialog to close" window_gone "$OPTIONS_TITLE"
}

# stacked_above A B: A comes after B in _NET_CLIENT_LIST_STACKING (bottom to top).
stacked_above() {
  local list a b pos_a="" pos_b="" i=0 id
  list=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# *//p' | tr ',' ' ')
  a=$(printf '0x%x' "$1")
  b=$(printf '0x%x' "$2")
  for id in $list; do
    [ "$(printf '0x%x' "$id")" = "$a" ] && pos_a=$i
    [ "$(printf '0x%x' "$id")" = "$b" ] && pos_b=$i
    i=$((i + 1))
  done
  [ -n "$pos_a" ] && [ -n "$pos_b" ] && [ "$pos_a" -gt "$pos_b" ]
}

# F1 in the modal options dialog and in the quantities dialog over it opens
# the help, which takes the keyboard; the dialogs stay open beneath.
case_dialogs_f1_help() {
  start_desktop
  start_program
  open_options
  local options=$OPTIONS units help
  xdotool key --clearmodifiers F1
  wait_for 20 "the help window" window_shown '^Tavolen 3\.0 Help$'
  help=$(find_window '^Tavolen 3\.0 Help$')
  wait_for 20 "the help window active" is_active "$help"
  is_viewable "$options" || fail "the options dialog went away"
  xdotool windowactivate --sync "$options" >/dev/null 2>&1
  wait_for 20 "the options dialog active again" is_active "$options"
  open_units
  units=$UNITS
  xdotool key --clearmodifiers F1
  wait_for 20 "the help window over the quantities dialog" help_active
  is_viewable "$units" || fail "the quantities dialog went away"
}
help_active() {
  local id
  id=$(find_window '^Tavolen 3\.0 Help$')
  [ -n "$id" ] && is_active "$id"
}
