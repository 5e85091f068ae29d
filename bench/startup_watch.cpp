// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Starts one program on the current X display and times it to its first
// window being mapped, as the window manager maps the frame around it:
//   tavolen_startup_watch SETTLE_MS PROGRAM [ARGS...]
// prints "MS CPU_MS RSS_KIB": milliseconds from just before the fork to the
// MapNotify, the CPU time the program had used by then (every thread), and
// its resident size SETTLE_MS later. Then it ends the program (SIGTERM).
// The watch listens on the root window before the fork, so no map is missed
// and no polling interval adds to the figure.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "proc_stats.h"

using bench_proc::CpuMs;
using bench_proc::NowMs;
using bench_proc::RssKib;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  const long settleMs = std::atol(argv[1]);
  xcb_connection_t* x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(x)) {
    std::fprintf(stderr, "startup_watch: no X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t selected = xcb_change_window_attributes_checked(x, root, XCB_CW_EVENT_MASK, &mask);
  if (xcb_generic_error_t* error = xcb_request_check(x, selected)) {
    std::fprintf(stderr, "startup_watch: cannot watch the root window (%d)\n", error->error_code);
    return 1;
  }

  const double start = NowMs();
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child == 0) {
    execv(argv[2], argv + 2);
    std::perror("startup_watch: exec");
    _exit(127);
  }

  // The first window mapped on the root after the start is the program's
  // frame (or its window, without a reparenting window manager).
  double mapped = -1, cpu = -1;
  const int fd = xcb_get_file_descriptor(x);
  while (mapped < 0) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
      const bool isMap = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
      std::free(event);
      if (isMap && mapped < 0) {
        mapped = NowMs();
        cpu = CpuMs(child);
      }
    }
    if (mapped >= 0) break;
    if (xcb_connection_has_error(x)) return 1;
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "startup_watch: %s ended before any window was mapped\n", argv[2]);
      return 1;
    }
    pollfd p{fd, POLLIN, 0};
    poll(&p, 1, 20);
    if (NowMs() - start > 20000) {
      std::fprintf(stderr, "startup_watch: no window within 20 s\n");
      kill(child, SIGKILL);
      return 1;
    }
  }

  timespec settle{settleMs / 1000, (settleMs % 1000) * 1000000L};
  nanosleep(&settle, nullptr);
  const long long rss = RssKib(child);
  kill(child, SIGTERM);
  int status = 0;
  for (int i = 0; i < 300 && waitpid(child, &status, WNOHANG) == 0; ++i) usleep(10000);
  if (waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
  }
  xcb_disconnect(x);

  char line[96];
  char* end = line;
  end = std::to_chars(end, line + 30, mapped - start, std::chars_format::fixed, 2).ptr;
  *end++ = ' ';
  end = std::to_chars(end, end + 30, cpu, std::chars_format::fixed, 2).ptr;
  *end++ = ' ';
  end = std::to_chars(end, end + 30, rss).ptr;
  *end++ = '\n';
  std::fwrite(line, 1, static_cast<std::size_t>(end - line), stdout);
  return 0;
}
