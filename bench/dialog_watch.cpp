// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Starts one program on the current X display, types keys into it as a user
// would (XTest), and times the last key to the next window being framed:
//   tavolen_dialog_watch "KEYS BEFORE" "TIMED KEY" PROGRAM [ARGS...]
// Keys are chords such as "alt+f", "s" or "ctrl+o", blank-separated. After
// the program's first window is mapped, each key before is typed, a window
// (a menu, a dialog) waited for and the program left 300 ms to settle; then
// the timed key is typed. Prints "MS CPU_MS RSS_KIB": milliseconds from just
// before its press to the window manager mapping the next frame (a menu,
// which has none, does not count), the CPU time the program used meanwhile
// (every thread), and its resident size 300 ms later. Then it ends the
// program (SIGTERM).
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "proc_stats.h"

using bench_proc::CpuMs;
using bench_proc::NowMs;
using bench_proc::RssKib;

namespace {

void Sleep(long ms) {
  timespec t{ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&t, nullptr);
}

struct Watch {
  xcb_connection_t* x = nullptr;
  pid_t child = -1;
  std::vector<xcb_keysym_t> keysyms;
  int perKeycode = 0;
  xcb_keycode_t firstKeycode = 0;

  xcb_keycode_t Keycode(xcb_keysym_t keysym) const {
    for (std::size_t i = 0; i < keysyms.size(); ++i)
      if (keysyms[i] == keysym) return static_cast<xcb_keycode_t>(firstKeycode + i / perKeycode);
    return 0;
  }

  // The keycodes of a chord: its modifiers, then its key.
  std::vector<xcb_keycode_t> Chord(std::string_view text) const {
    std::vector<xcb_keycode_t> codes;
    while (!text.empty()) {
      const std::size_t plus = text.find('+');
      const std::string_view part = text.substr(0, plus);
      xcb_keysym_t keysym = 0;
      if (part == "alt") keysym = 0xffe9;         // Alt_L
      else if (part == "ctrl") keysym = 0xffe3;   // Control_L
      else if (part == "shift") keysym = 0xffe1;  // Shift_L
      else if (part == "escape") keysym = 0xff1b;
      else if (part == "return") keysym = 0xff0d;
      else if (part.size() == 1) keysym = static_cast<unsigned char>(part[0]);  // Latin-1 keysyms
      const xcb_keycode_t code = Keycode(keysym);
      if (code == 0) {
        std::fprintf(stderr, "dialog_watch: no key for \"%.*s\"\n", int(part.size()), part.data());
        std::exit(2);
      }
      codes.push_back(code);
      text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    }
    return codes;
  }

  void Fake(uint8_t type, xcb_keycode_t code) {
    xcb_test_fake_input(x, type, code, XCB_CURRENT_TIME, XCB_WINDOW_NONE, 0, 0, 0);
  }

  // Presses the modifiers, then (onPress just before it) the key; releases all.
  template <typename OnPress>
  void Type(const std::vector<xcb_keycode_t>& codes, OnPress onPress) {
    for (std::size_t i = 0; i + 1 < codes.size(); ++i) Fake(XCB_KEY_PRESS, codes[i]);
    xcb_flush(x);
    onPress();
    Fake(XCB_KEY_PRESS, codes.back());
    for (std::size_t i = codes.size(); i-- > 0;) Fake(XCB_KEY_RELEASE, codes[i]);
    xcb_flush(x);
  }

  // Waits for the next window mapped on the root (framed ones only, unless
  // any); the time it came, or a failure after 20 s or the program's end.
  double NextMap(bool framedOnly) {
    const int fd = xcb_get_file_descriptor(x);
    const double start = NowMs();
    for (;;) {
      while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
        double mapped = -1;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
          const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
          if (!framedOnly || !map->override_redirect) mapped = NowMs();
        }
        std::free(event);
        if (mapped >= 0) return mapped;
      }
      if (xcb_connection_has_error(x)) Fail("lost the X display");
      int status = 0;
      if (waitpid(child, &status, WNOHANG) == child) {
        child = -1;
        Fail("the program ended before the window was mapped");
      }
      pollfd p{fd, POLLIN, 0};
      poll(&p, 1, 20);
      if (NowMs() - start > 20000) Fail("no window within 20 s");
    }
  }

  [[noreturn]] void Fail(const char* why) {
    std::fprintf(stderr, "dialog_watch: %s\n", why);
    if (child > 0) kill(child, SIGKILL);
    std::exit(1);
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s \"KEYS BEFORE\" \"TIMED KEY\" PROGRAM [ARGS...]\n", argv[0]);
    return 2;
  }
  Watch w;
  w.x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(w.x)) {
    std::fprintf(stderr, "dialog_watch: no X display\n");
    return 1;
  }
  const xcb_setup_t* setup = xcb_get_setup(w.x);
  const xcb_window_t root = xcb_setup_roots_iterator(setup).data->root;
  w.firstKeycode = setup->min_keycode;
  xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
      w.x, xcb_get_keyboard_mapping(w.x, setup->min_keycode, uint8_t(setup->max_keycode - setup->min_keycode + 1)),
      nullptr);
  if (mapping == nullptr) return 1;
  w.perKeycode = mapping->keysyms_per_keycode;
  const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
  w.keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(mapping));
  std::free(mapping);

  std::vector<std::vector<xcb_keycode_t>> before;
  for (std::string_view rest = argv[1]; !rest.empty();) {
    const std::size_t blank = rest.find(' ');
    if (blank != 0) before.push_back(w.Chord(rest.substr(0, blank)));
    rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
  }
  const std::vector<xcb_keycode_t> timed = w.Chord(argv[2]);

  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_void_cookie_t selected = xcb_change_window_attributes_checked(w.x, root, XCB_CW_EVENT_MASK, &mask);
  if (xcb_generic_error_t* error = xcb_request_check(w.x, selected)) {
    std::fprintf(stderr, "dialog_watch: cannot watch the root window (%d)\n", error->error_code);
    return 1;
  }
  w.child = fork();
  if (w.child < 0) return 1;
  if (w.child == 0) {
    execv(argv[3], argv + 3);
    std::perror("dialog_watch: exec");
    _exit(127);
  }

  constexpr long kSettleMs = 300;
  w.NextMap(true);
  Sleep(kSettleMs);
  for (const auto& chord : before) {
    w.Type(chord, [] {});
    w.NextMap(false);
    Sleep(kSettleMs);
  }
  while (xcb_generic_event_t* event = xcb_poll_for_event(w.x)) std::free(event);  // older maps
  double start = 0, cpuBefore = 0;
  w.Type(timed, [&] {
    cpuBefore = CpuMs(w.child);
    start = NowMs();
  });
  const double mapped = w.NextMap(true);
  const double cpu = CpuMs(w.child) - cpuBefore;
  Sleep(kSettleMs);
  const long long rss = RssKib(w.child);

  kill(w.child, SIGTERM);
  int status = 0;
  for (int i = 0; i < 300 && waitpid(w.child, &status, WNOHANG) == 0; ++i) usleep(10000);
  if (waitpid(w.child, &status, WNOHANG) == 0) {
    kill(w.child, SIGKILL);
    waitpid(w.child, &status, 0);
  }
  xcb_disconnect(w.x);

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
