// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <gtest/gtest.h>

extern char** environ;

namespace tavolen::test {
namespace {

constexpr int kGuardMs = 10000;

// The test writes into pipes the child may have closed.
const bool kIgnoreSigpipe = [] {
  signal(SIGPIPE, SIG_IGN);
  return true;
}();

pid_t Spawn(const std::vector<std::string>& args, int& in, int& out, int* err) {
  int toChild[2], fromChild[2], errFromChild[2] = {-1, -1};
  if (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0) return -1;
  if (err != nullptr && pipe2(errFromChild, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
  posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
  if (err != nullptr) posix_spawn_file_actions_adddup2(&actions, errFromChild[1], 2);

  std::vector<std::string> all{TAVOLEN_CONVERT};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, TAVOLEN_CONVERT, &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);

  close(toChild[0]);
  close(fromChild[1]);
  in = toChild[1];
  out = fromChild[0];
  if (err != nullptr) {
    close(errFromChild[1]);
    *err = errFromChild[0];
  }
  return pid;
}

// Waits for the child's exit; one that has not ended 10 s after its pipes
// closed is killed (hang guard).
int WaitFor(pid_t pid) {
  int raw = 0;
  for (int waited = 0;; ++waited) {
    pid_t r = waitpid(pid, &raw, WNOHANG);
    if (r == pid) break;
    if (r < 0 && errno != EINTR) return -1;
    if (waited == kGuardMs) {
      ADD_FAILURE() << "tavolen-convert did not end; killed";
      kill(pid, SIGKILL);
      waitpid(pid, &raw, 0);
      break;
    }
    usleep(1000);
  }
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

}  // namespace

Finished RunConvert(const std::vector<std::string>& args, std::string_view input) {
  Finished f;
  int in = -1, out = -1, err = -1;
  pid_t pid = Spawn(args, in, out, &err);
  if (pid < 0) {
    ADD_FAILURE() << "cannot start " << TAVOLEN_CONVERT;
    return f;
  }
  // Write and read at once, so that neither side blocks on a full pipe.
  size_t written = 0;
  if (input.empty()) {
    close(in);
    in = -1;
  } else {
    fcntl(in, F_SETFL, fcntl(in, F_GETFL) | O_NONBLOCK);
  }
  while (out >= 0 || err >= 0) {
    pollfd fds[3];
    int n = 0;
    if (in >= 0) fds[n++] = {in, POLLOUT, 0};
    if (out >= 0) fds[n++] = {out, POLLIN, 0};
    if (err >= 0) fds[n++] = {err, POLLIN, 0};
    int ready = poll(fds, n, kGuardMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) {
      ADD_FAILURE() << "tavolen-convert made no progress for 10 s; killed";
      kill(pid, SIGKILL);
      break;
    }
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in) {
        ssize_t w = write(in, input.data() + written, input.size() - written);
        if (w > 0) written += static_cast<size_t>(w);
        if (w < 0 && (errno == EAGAIN || errno == EINTR)) continue;
        if (w < 0 || written == input.size()) {  // EPIPE: the child reads no more
          close(in);
          in = -1;
        }
        continue;
      }
      char buffer[65536];
      ssize_t r = read(fds[i].fd, buffer, sizeof buffer);
      if (r > 0) {
        (fds[i].fd == out ? f.out : f.err).append(buffer, static_cast<size_t>(r));
      } else if (r == 0 || errno != EINTR) {
        close(fds[i].fd);
        (fds[i].fd == out ? out : err) = -1;
      }
    }
  }
  for (int fd : {in, out, err})
    if (fd >= 0) close(fd);
  f.status = WaitFor(pid);
  return f;
}

Child::Child(const std::vector<std::string>& args) {
  pid_ = Spawn(args, in_, out_, &err_);
  if (pid_ < 0) ADD_FAILURE() << "cannot start " << TAVOLEN_CONVERT;
}

Child::~Child() {
  CloseInput();
  CloseOutput();
  if (err_ >= 0) close(err_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool Child::Write(std::string_view text) {
  while (!text.empty()) {
    ssize_t w = write(in_, text.data(), text.size());
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    text.remove_prefix(static_cast<size_t>(w));
  }
  return true;
}

bool Child::ReadLine(std::string& line) {
  for (;;) {
    size_t newline = pending_.find('\n');
    if (newline != std::string::npos) {
      line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      return true;
    }
    pollfd fd{out_, POLLIN, 0};
    int ready = poll(&fd, 1, kGuardMs);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    char buffer[4096];
    ssize_t r = read(out_, buffer, sizeof buffer);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    pending_.append(buffer, static_cast<size_t>(r));
  }
}

void Child::CloseInput() {
  if (in_ >= 0) close(in_);
  in_ = -1;
}

void Child::CloseOutput() {
  if (out_ >= 0) close(out_);
  out_ = -1;
}

int Child::Wait() {
  CloseInput();
  int status = pid_ > 0 ? WaitFor(pid_) : -1;
  pid_ = -1;
  return status;
}

std::string Child::Errors() {
  std::string text;
  char buffer[4096];
  for (ssize_t r; err_ >= 0 && (r = read(err_, buffer, sizeof buffer)) != 0;) {
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) break;
    text.append(buffer, static_cast<size_t>(r));
  }
  return text;
}

}  // namespace tavolen::test
