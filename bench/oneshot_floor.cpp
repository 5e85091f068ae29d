// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The floor under a one-shot tavolen-convert: a C++ program that only
// starts, with the same libraries, and prints an answer. bench/oneshot
// counts its instructions beside tavolen-convert's.
#include <iostream>
#include <string_view>

int main(int argc, char** argv) {
  std::cout << (argc > 1 ? std::string_view(argv[1]) : std::string_view("1.609")) << '\n';
  return 0;
}
