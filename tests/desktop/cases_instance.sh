# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# One instance per user and display, on a real desktop: a second start on
# the same display brings the first forward, one on another display opens
# its own window, and no lock file left behind ever keeps a start from
# showing its window. Sourced by harness.sh.

# How many main windows are shown on the current display.
main_windows() { xdotool search --onlyvisible --name '^Tavolen 3.0$' 2>/dev/null | wc -l; }

# The lock file of the running program (its display's).
lock_file() { ls "$XDG_RUNTIME_DIR"/*.lock 2>/dev/null | head -n1; }

is_hidden() { has_state "$1" _NET_WM_STATE_HIDDEN; }
is_shown() { is_viewable "$1" && lacks_state "$1" _NET_WM_STATE_HIDDEN; }

# later_start [ENV...]: a start of the program in the foreground, bounded;
# sets LATER_STATUS.
later_start() {
  LATER_STATUS=0
  (cd "$PROGRAM_DIR" && exec env "$@" timeout 60 ./tavolen) >>"$CASE_DIR/later.log" 2>&1 || LATER_STATUS=$?
  log "later start ended with status $LATER_STATUS: $(tail -n1 "$CASE_DIR/later.log" 2>/dev/null)"
}

case_instance_second_start_brings_the_first_forward() {
  start_desktop
  start_program
  xdotool windowminimize "$MAIN"
  wait_for 10 "the main window to be minimised" is_hidden "$MAIN"
  later_start
  expect_eq "the later start's status" 0 "$LATER_STATUS"
  program_running || fail "the first instance ended"
  wait_for 10 "the first window to come back" is_shown "$MAIN"
  wait_for 10 "the first window to be active" is_active "$MAIN"
  expect_eq "main windows" 1 "$(main_windows)"
}

case_instance_per_display() {
  start_desktop
  start_program
  local first=$MAIN
  start_second_desktop
  # The same user on the second display: a window of its own there.
  (cd "$PROGRAM_DIR" && DISPLAY=$SECOND_DISPLAY exec ./tavolen) >>"$CASE_DIR/second.log" 2>&1 &
  local second_pid=$!
  EXTRA_PIDS=$second_pid
  wait_for 60 "a main window on the second display" on_second window_shown '^Tavolen 3.0$'
  local second
  second=$(on_second find_window '^Tavolen 3.0$')
  kill -0 "$second_pid" 2>/dev/null || fail "the start on the second display ended"
  program_running || fail "the first instance ended"
  expect_eq "main windows on the first display" 1 "$(main_windows)"
  expect_eq "main windows on the second display" 1 "$(on_second main_windows)"

  # A start on the second display, named as its screen, finds that one.
  on_second xdotool windowminimize "$second"
  wait_for 10 "the second display's window to be minimised" on_second is_hidden "$second"
  later_start DISPLAY="$SECOND_DISPLAY.0"
  expect_eq "the later start's status" 0 "$LATER_STATUS"
  wait_for 10 "the second display's window to come back" on_second is_shown "$second"
  expect_eq "main windows on the second display" 1 "$(on_second main_windows)"
  expect_eq "main windows on the first display" 1 "$(main_windows)"
  is_shown "$first" || fail "the first display's window changed"
}

case_instance_lock_file_never_blocks() {
  start_desktop
  start_program
  local lock
  lock=$(lock_file)
  [ -n "$lock" ] || fail "no lock file in $XDG_RUNTIME_DIR"
  close_main
  wait_program_end
  # Empty (as a start killed while writing it leaves it), then garbage.
  : >"$lock"
  start_program
  close_main
  wait_program_end
  printf 'garbage\0\377\n%s\n' "$$" >"$lock"
  start_program
  # A start killed while it holds the lock.
  kill -9 "$PROGRAM_PID"
  wait "$PROGRAM_PID" 2>/dev/null
  PROGRAM_PID=""
  start_program
  expect_eq "main windows" 1 "$(main_windows)"
}

case_instance_unreachable_first_says_why() {
  start_desktop
  start_program
  # The first runs and holds the lock, but its socket is gone.
  rm -f "$XDG_RUNTIME_DIR"/*.sock
  later_start
  [ "$LATER_STATUS" -ne 0 ] || fail "a start that reached nothing ended with status 0"
  [ "$LATER_STATUS" -ne 124 ] || fail "the later start did not end"
  grep -q '^tavolen: .*cannot be reached' "$CASE_DIR/later.log" || fail "no reason given: $(cat "$CASE_DIR/later.log")"
  expect_eq "main windows" 1 "$(main_windows)"
  program_running || fail "the first instance ended"
}

# A cache cleaner deletes the running instance's lock: a later start still
# hands over to it and ends with status 0; once it has ended, a new start
# shows its window.
case_instance_lock_deleted_hands_over() {
  start_desktop
  start_program
  local lock
  lock=$(lock_file)
  [ -n "$lock" ] || fail "no lock file in $XDG_RUNTIME_DIR"
  rm -f "$lock"
  xdotool windowminimize "$MAIN"
  wait_for 10 "the main window to be minimised" is_hidden "$MAIN"
  later_start
  expect_eq "the later start's status" 0 "$LATER_STATUS"
  wait_for 10 "the first window to come back" is_shown "$MAIN"
  expect_eq "main windows" 1 "$(main_windows)"
  close_main
  wait_program_end
  start_program
  expect_eq "main windows" 1 "$(main_windows)"
}

# The running instance's socket replaced by a file of the user's own: in
# the way, not another user's instance. A later start says it cannot reach
# the running one and opens no second window.
case_instance_socket_a_file_says_why() {
  start_desktop
  start_program
  local socket
  socket=$(ls "$XDG_RUNTIME_DIR"/*.sock 2>/dev/null | head -n1)
  [ -n "$socket" ] || fail "no socket in $XDG_RUNTIME_DIR"
  rm -f "$socket"
  echo 'not a socket' >"$socket"
  later_start
  [ "$LATER_STATUS" -ne 0 ] || fail "a start that reached nothing ended with status 0"
  [ "$LATER_STATUS" -ne 124 ] || fail "the later start did not end"
  grep -q '^tavolen: .*cannot be reached' "$CASE_DIR/later.log" || fail "no reason given: $(cat "$CASE_DIR/later.log")"
  expect_eq "main windows" 1 "$(main_windows)"
  program_running || fail "the first instance ended"
}
