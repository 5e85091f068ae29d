# The main window on the real desktop. Sourced by harness.sh; see there.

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
