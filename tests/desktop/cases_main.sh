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
  # The user drags the title bar by 150, 100 pixels.
  xdotool mousemove 113 23 mousedown 1
  xdotool mousemove 180 70
  xdotool mousemove 263 123 mouseup 1
  wait_for 20 "the window to move" outer_at "$MAIN" "163 113"
  close_main
  wait_program_end
  expect_eq "left after the move" 2445 "$(ini_value settings left)"
  expect_eq "top after the move" 1695 "$(ini_value settings top)"
  start_program
  wait_for 10 "the frame at 163, 113 on the next start" outer_at "$MAIN" "163 113"
}
outer_at() { [ "$(outer_pos "$1")" = "$2" ]; }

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
