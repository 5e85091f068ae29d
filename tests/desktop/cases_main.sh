# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# The main window on the real desktop. Sourced by harness.sh; see there.

# Starting and closing without moving the window leaves "left" and "top" as
# they were, and the frame's outer top-left is where they say.
case_position_kept() {
  start_desktop
  write_ini '[settings]\nleft=3000\ntop=1000\n'
  local cycle
  for cycle in 1 2 3; do
    start_program
    wait_for 10 "the frame at 200, 66 on start $cycle" outer_at "$MAIN" "200 66"
    close_main
    wait_program_end
    expect_eq "left after close $cycle" 3000 "$(ini_value settings left)"
    expect_eq "top after close $cycle" 1000 "$(ini_value settings top)"
  done
}

# The default position puts the whole title bar on the screen; a move by the
# user is what gets written.
case_position_default_and_moved() {
  start_desktop
  start_program
  wait_for 10 "the frame at the default 13, 13" outer_at "$MAIN" "13 13"
  # The user drags the title bar by 150, 100 pixels; on a loaded machine a
  # drag can be missed, and a user would drag again.
  local attempt
  for attempt in 1 2 3; do
    xdotool mousemove 113 23 mousedown 1
    xdotool mousemove 180 70
    xdotool mousemove 263 123 mouseup 1
    wait_until 10 outer_at "$MAIN" "163 113" && break
    log "the drag had no effect (attempt $attempt, at $LAST_OUTER)"
    # Back to the start, in case the window moved only part of the way.
    outer_at "$MAIN" "13 13" || xdotool windowmove "$MAIN" 13 13
    wait_until 10 outer_at "$MAIN" "13 13"
  done
  wait_for 20 "the window to move" outer_at "$MAIN" "163 113"
  close_main
  wait_program_end
  expect_eq "left after the move" 2445 "$(ini_value settings left)"
  expect_eq "top after the move" 1695 "$(ini_value settings top)"
  start_program
  wait_for 10 "the frame at 163, 113 on the next start" outer_at "$MAIN" "163 113"
}
# A window manager that puts the window where it likes (as XWayland's
# compositors do, which then tell 0/0) chose that place, not the user:
# closing keeps the stored position.
case_position_chosen_by_the_window_manager() {
  start_desktop
  kill "$WM_PID"
  wait "$WM_PID" 2>/dev/null
  sed 's|</applications>|<application class="*"><position force="yes"><x>0</x><y>0</y></position></application></applications>|' \
    /etc/xdg/openbox/rc.xml >"$CASE_DIR/rc.xml"
  grep -q 'position force="yes"' "$CASE_DIR/rc.xml" || fail "no applications section in openbox's rc.xml"
  openbox --sm-disable --config-file "$CASE_DIR/rc.xml" >"$CASE_DIR/openbox.log" 2>&1 &
  WM_PID=$!
  wait_for 30 "openbox to manage the screen again" wm_ready
  write_ini '[settings]\nleft=1500\ntop=1500\n'
  start_program
  wait_for 10 "the frame where openbox put it" outer_at "$MAIN" "0 0"
  close_main
  wait_program_end
  expect_eq "left after close" 1500 "$(ini_value settings left)"
  expect_eq "top after close" 1500 "$(ini_value settings top)"
}

# A stored position that would leave no part of the title bar on the screen
# (a huge number, a monitor since unplugged) opens the window wholly on the
# screen; closing it without a move keeps what the settings said.
case_position_off_screen() {
  start_desktop
  local stored
  for stored in '2147483647 200' '200 -2147483648' '30000 30000'; do
    set -- $stored
    write_ini "[settings]\nleft=$1\ntop=$2\n"
    start_program
    wait_for 10 "the whole frame on the screen for $1, $2" wholly_on_screen "$MAIN"
    close_main
    wait_program_end
    expect_eq "left after close" "$1" "$(ini_value settings left)"
    expect_eq "top after close" "$2" "$(ini_value settings top)"
  done
}
# The frame, extents included, inside the screen.
wholly_on_screen() {
  local ext left right top bottom x y w h
  ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r left right top bottom <<<"$ext"
  read -r x y w h < <(xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
  LAST_OUTER="$((x - left)) $((y - top))"
  [ $((x - left)) -ge 0 ] && [ $((y - top)) -ge 0 ] &&
    [ $((x + w + right)) -le "${SCREEN%x*}" ] && [ $((y + h + bottom)) -le "${SCREEN#*x}" ]
}
outer_at() {
  LAST_OUTER=$(outer_pos "$1")
  [ "$LAST_OUTER" = "$2" ]
}

# "Always On Top" sets and clears _NET_WM_STATE_ABOVE.
case_always_on_top() {
  start_desktop
  start_program
  lacks_state "$MAIN" _NET_WM_STATE_ABOVE || fail "above at start"
  xdotool key --clearmodifiers alt+a n
  wait_for 20 "_NET_WM_STATE_ABOVE set" has_state "$MAIN" _NET_WM_STATE_ABOVE
  xdotool key --clearmodifiers alt+a f
  wait_for 20 "_NET_WM_STATE_ABOVE cleared" lacks_state "$MAIN" _NET_WM_STATE_ABOVE
  is_viewable "$MAIN" || fail "the window went away"
}

# Picks "Length", "metre (m)" and "foot (ft)" by keyboard, as a user would
# (typing the start of an entry picks it; a blank would open the list); the
# focus ends in the value box.
choose_length_metre_foot() {
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool type --delay 40 "Len"
  xdotool key Tab
  xdotool type --delay 40 "metre"
  xdotool key Tab
  xdotool type --delay 40 "foot"
  xdotool key Tab
}

# Copy to and paste from the real X clipboard; the empty cases ask.
case_clipboard() {
  start_desktop
  start_program
  choose_length_metre_foot
  set_clipboard "12.5"
  xdotool key --clearmodifiers ctrl+v
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "the result on the clipboard" clipboard_is "41.010"
  # Ctrl+V again with 99 typed: the whole value is replaced.
  xdotool key --clearmodifiers ctrl+a
  xdotool type "99"
  set_clipboard "5"
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool key --clearmodifiers ctrl+v ctrl+c
  wait_for 20 "5 m in feet on the clipboard" clipboard_is "16.404"
  # An empty value box: nothing to copy, and the clipboard stays.
  xdotool key --clearmodifiers ctrl+a BackSpace
  set_clipboard "kept"
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "the message box" window_shown '^Try Again\.$'
  screenshot nothing-to-copy
  xdotool key Return
  wait_for 20 "the message box to close" window_gone '^Try Again\.$'
  expect_eq "clipboard after the empty copy" "kept" "$(clipboard)"
}
window_gone() { ! window_shown "$1"; }
# A pop-up menu is mapped: a program's override-redirect window (the window
# manager's own windows have no _NET_WM_WINDOW_TYPE).
popup_open() {
  local w
  for w in $(xwininfo -root -children | awk '/^ +0x/ { print $1 }'); do
    xwininfo -id "$w" -all 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
    is_viewable "$w" && xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_NET_WM_WINDOW_TYPE_' && return 0
  done
  return 1
}

popup_closed() { ! popup_open; }

# The compact view takes the main window's place and gives it back.
case_compact_view() {
  SCREEN=640x480
  start_desktop
  start_program
  choose_length_metre_foot
  xdotool type "10"
  xdotool key --clearmodifiers alt+a n   # always on top, kept over the round trip
  wait_for 20 "_NET_WM_STATE_ABOVE set" has_state "$MAIN" _NET_WM_STATE_ABOVE
  local before
  before=$(outer_pos "$MAIN")
  xdotool key --clearmodifiers alt+s
  wait_for 20 "the compact view" window_shown '^Small \(press Esc or click below to return\)$'
  local small
  small=$(find_window '^Small \(press Esc or click below to return\)$')
  wait_for 20 "the main window hidden" is_unmapped "$MAIN"
  wait_for 20 "the compact view above others" has_state "$small" _NET_WM_STATE_ABOVE
  wait_for 20 "the compact view framed" framed "$small"
  screenshot compact
  # Its client area 45, 345 twips from the screen's corner, the frame around.
  expect_eq "compact view client area" "3 23" "$(client_pos "$small")"
  xdotool windowactivate --sync "$small" >/dev/null 2>&1
  xdotool key a space
  is_viewable "$small" || fail "another key closed the compact view"
  xdotool key Escape
  # Qt makes a new native window when the always-on-top hint changed while
  # the window was hidden; the user sees the same window in the same place.
  wait_for 20 "the main window back" window_shown '^Tavolen 3\.0$'
  MAIN=$(find_window '^Tavolen 3\.0$')
  wait_for 20 "the compact view gone" window_gone '^Small \(press Esc'
  wait_for 20 "the main window active" is_active "$MAIN"
  wait_for 20 "the main window in its place" outer_at "$MAIN" "$before"
  wait_for 20 "the main window still above" has_state "$MAIN" _NET_WM_STATE_ABOVE
  # Again from the pop-up menu, back with a click.
  xdotool mousemove --window "$MAIN" 200 150 click 3
  wait_for 20 "the pop-up menu" popup_open
  # "&Set Options..." shares the access key: the second "s" is "&Small...".
  xdotool key s s Return
  wait_for 20 "the compact view again" window_shown '^Small \(press Esc'
  small=$(find_window '^Small \(press Esc or click below to return\)$')
  xdotool mousemove --window "$small" 100 20 click 1
  wait_for 20 "the main window back after the click" window_shown '^Tavolen 3\.0$'
  MAIN=$(find_window '^Tavolen 3\.0$')
  wait_for 20 "the main window in its place after the click" outer_at "$MAIN" "$before"
  # Closed by the window manager (Alt+F4), it still gives the window back.
  wait_for 20 "the main window active after the click" is_active "$MAIN"
  xdotool key --clearmodifiers alt+s
  wait_for 20 "the compact view a third time" window_shown '^Small \(press Esc'
  small=$(find_window '^Small \(press Esc or click below to return\)$')
  wait_for 20 "the compact view active" is_active "$small"
  xdotool key --clearmodifiers alt+F4
  wait_for 20 "the main window back after Alt+F4" window_shown '^Tavolen 3\.0$'
}

# With "Always On Top" on, the About window opens above the main window and
# has the keyboard.
case_about_above_topmost() {
  start_desktop
  start_program
  xdotool key --clearmodifiers alt+a n
  wait_for 20 "_NET_WM_STATE_ABOVE set" has_state "$MAIN" _NET_WM_STATE_ABOVE
  xdotool key --clearmodifiers alt+h a
  wait_for 20 "the About window" window_shown '^About Tavolen v3\.0\.\.\.$'
  local about
  about=$(find_window '^About Tavolen v3\.0\.\.\.$')
  wait_for 20 "the About window active" is_active "$about"
  wait_for 20 "the About window above the main window" stacked_above "$about" "$MAIN"
  wait_for 20 "the About window framed" framed "$about"
  screenshot about
  # Centred by its outer size.
  local x y w h
  read -r x y <<<"$(outer_pos "$about")"
  w=$(xwininfo -id "$about" | awk '/  Width:/ { print $2 }')
  h=$(xwininfo -id "$about" | awk '/  Height:/ { print $2 }')
  local ext
  ext=$(xprop -id "$about" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ' ')
  IFS=, read -r el er et eb <<<"$ext"
  expect_eq "About centred" "$(( (1024 - w - el - er) / 2 )) $(( (768 - h - et - eb) / 2 ))" "$x $y"
  xdotool key Return   # "&Done" is the default button
  wait_for 20 "the About window closed" window_gone '^About Tavolen v3\.0\.\.\.$'
  # A message box too: nothing to copy yet.
  wait_for 20 "the main window active again" is_active "$MAIN"
  xdotool key --clearmodifiers ctrl+c
  wait_for 20 "the message box" window_shown '^Try Again\.$'
  local box
  box=$(find_window '^Try Again\.$')
  wait_for 20 "the message box active" is_active "$box"
  wait_for 20 "the message box above the main window" stacked_above "$box" "$MAIN"
  xdotool key Return
  wait_for 20 "the message box closed" window_gone '^Try Again\.$'
  # And the help window.
  xdotool key F1
  wait_for 20 "the help window" window_shown '^Tavolen 3\.0 Help$'
  local help
  help=$(find_window '^Tavolen 3\.0 Help$')
  wait_for 20 "the help window active" is_active "$help"
  wait_for 20 "the help window above the main window" stacked_above "$help" "$MAIN"
}
# stacked_above A B: A comes after B in the window manager's stacking order.
stacked_above() {
  local order
  order=$(xprop -root _NET_CLIENT_LIST_STACKING | sed -n 's/.*# //p' | tr -d ' ' | tr ',' '\n')
  local a b
  a=$(printf '0x%x' "$1")
  b=$(printf '0x%x' "$2")
  local ia ib
  ia=$(echo "$order" | grep -n -x "$a" | cut -d: -f1)
  ib=$(echo "$order" | grep -n -x "$b" | cut -d: -f1)
  [ -n "$ia" ] && [ -n "$ib" ] && [ "$ia" -gt "$ib" ]
}

# Returning from a message box does not recompute: the prompt comes again.
case_prompt_after_message_box() {
  start_desktop
  start_program
  # "Temperature" picked with the mouse from the open list.
  xdotool mousemove --window "$MAIN" 100 53 click 1
  wait_for 20 "the open list" popup_open
  xdotool type --delay 40 "Temp"
  xdotool key Return
  wait_for 20 "the list closed" popup_closed
  screenshot picked
  local i
  for i in 1 2; do
    # The "Select quantity:" label, below the menu bar; each click elsewhere
    # on it, so that two quick ones are no double click.
    xdotool mousemove --window "$MAIN" $((i * 40)) 32 click 1
    wait_for 20 "the prompt ($i)" window_shown '^Try again\.$'
    xdotool key Return
    wait_for 20 "the prompt closed ($i)" window_gone '^Try again\.$'
    wait_for 20 "the main window active ($i)" is_active "$MAIN"
  done
}

# F1 opens the help at its contents; closing the main window closes it.
case_help() {
  start_desktop
  start_program
  xdotool key F1
  wait_for 20 "the help window" window_shown '^Tavolen 3\.0 Help$'
  screenshot help
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  close_main
  wait_program_end
  window_gone '^Tavolen 3\.0 Help$' || fail "the help stayed"
}

# Ctrl+R starts the calculator; again while it runs restores and raises it
# instead of a second copy; once it has ended, Ctrl+R starts it again.
case_shell_program() {
  mkdir -p "$CASE_DIR/bin"
  [ -x "${TAVOLEN_FAKE_CALCULATOR:-}" ] || fail "TAVOLEN_FAKE_CALCULATOR must name the built fake_calculator (ctest sets it)"
  cp "$TAVOLEN_FAKE_CALCULATOR" "$CASE_DIR/bin/xcalc"
  # The program sees only the stand-in: another calculator installed on the
  # machine cannot be the one that starts.
  PROGRAM_PATH="$CASE_DIR/bin"
  start_desktop
  start_program
  xdotool key --clearmodifiers ctrl+r
  wait_for 30 "the calculator" window_shown '^Fake Calculator$'
  local calc first
  calc=$(find_window '^Fake Calculator$')
  first=$(window_pid "$calc")
  xdotool windowminimize --sync "$calc"
  wait_for 20 "the calculator minimised" is_unmapped "$calc"
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool key --clearmodifiers ctrl+r
  wait_for 20 "the calculator restored" is_viewable "$calc"
  wait_for 20 "the calculator active" is_active "$calc"
  expect_eq "calculator windows" 1 "$(xdotool search --name '^Fake Calculator$' | wc -l)"
  expect_eq "calculator processes" 1 "$(count_processes "$CASE_DIR/bin/xcalc")"
  kill "$first"
  wait_for 20 "the calculator ended" window_gone '^Fake Calculator$'
  xdotool windowactivate --sync "$MAIN" >/dev/null 2>&1
  xdotool key --clearmodifiers ctrl+r
  wait_for 30 "the calculator again" window_shown '^Fake Calculator$'
  kill "$(window_pid "$(find_window '^Fake Calculator$')")"
}
# Processes whose command line holds the text (no procps on a bare machine).
count_processes() {
  local n=0 f
  for f in /proc/[0-9]*/cmdline; do
    tr '\0' ' ' <"$f" 2>/dev/null | grep -qF -- "$1" && n=$((n + 1))
  done
  echo "$n"
}
window_pid() { xprop -id "$1" _NET_WM_PID | sed -n 's/.*= *//p'; }

# Ended while the compact view stands in for it (a logout, SIGTERM), the
# main window writes where its frame stood, not where a hidden window's
# client area would be.
case_position_kept_while_compact() {
  SCREEN=640x480
  start_desktop
  write_ini '[settings]\nleft=3000\ntop=1000\n'
  start_program
  wait_for 10 "the frame at 200, 66" outer_at "$MAIN" "200 66"
  xdotool key --clearmodifiers alt+s
  wait_for 20 "the compact view" window_shown '^Small \(press Esc or click below to return\)$'
  wait_for 20 "the main window hidden" is_unmapped "$MAIN"
  kill -TERM "$PROGRAM_PID"
  wait_program_end
  expect_eq "left after the end in the compact view" 3000 "$(ini_value settings left)"
  expect_eq "top after the end in the compact view" 1000 "$(ini_value settings top)"
}
