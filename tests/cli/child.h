// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Runs the built tavolen-convert with pipes on its standard streams.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace tavolen::test {

struct Finished {
  int status = -1;  // exit status, or -1 when it did not exit normally
  std::string out;
  std::string err;
};

// Feeds input, reads both outputs to their end and waits. A child that
// stops making progress for 10 s is killed and the test fails (hang guard).
Finished RunConvert(const std::vector<std::string>& args, std::string_view input = {});

// A running child for conversations over its pipes.
class Child {
 public:
  explicit Child(const std::vector<std::string>& args);
  ~Child();
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Write(std::string_view text);
  // One line of standard output without its '\n'; false after 10 s without
  // one, or at end of output.
  bool ReadLine(std::string& line);
  void CloseInput();
  void CloseOutput();
  int Wait();  // exit status, as in Finished
  // Standard error to its end; call after Wait.
  std::string Errors();

 private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  std::string pending_;
};

}  // namespace tavolen::test
