// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What the start-up and dialog watches read of the program they time: the
// monotonic clock, its CPU time and its resident size, from /proc.
#pragma once

#include <dirent.h>
#include <sys/types.h>
#include <time.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

namespace bench_proc {

inline double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

inline std::string ReadFile(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

inline long long FirstNumber(std::string_view text) {
  long long value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

// Time on the CPU of every thread of pid, from the scheduler's own count
// (kept in ns), in ms.
inline double CpuMs(pid_t pid) {
  const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
  long long ns = 0;
  if (DIR* dir = opendir(tasks.c_str())) {
    while (dirent* entry = readdir(dir)) {
      if (entry->d_name[0] == '.') continue;
      ns += FirstNumber(ReadFile(tasks + "/" + entry->d_name + "/schedstat"));
    }
    closedir(dir);
  }
  return ns / 1e6;
}

inline long long RssKib(pid_t pid) {
  const std::string status = ReadFile("/proc/" + std::to_string(pid) + "/status");
  const std::size_t at = status.find("VmRSS:");
  if (at == std::string::npos) return -1;
  std::size_t digits = status.find_first_of("0123456789", at);
  return digits == std::string::npos ? -1 : FirstNumber(std::string_view(status).substr(digits));
}

}  // namespace bench_proc
