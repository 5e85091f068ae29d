// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The one-instance rule against another user on the same machine: a lock or
// socket anyone else could plant or answer for is never trusted. A second
// user is the real "nobody" where the tests run as root; otherwise the
// folder checks stand in, by mode.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QSysInfo>
#include <QThread>

#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/single_instance.h"

namespace tavolen::platform {
namespace {

constexpr uid_t kNobody = 65534;

bool Exists(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

SingleInstance::Answer AskFromAnotherThread(const QString& path, int timeoutMs) {
  auto answer = SingleInstance::Answer::NoAnswer;
  QThread* asker = QThread::create([&] { answer = SingleInstance::Ask(path, timeoutMs); });
  asker->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return asker->isFinished(); }, timeoutMs + 10000));
  asker->wait();
  delete asker;
  return answer;
}

// A later start, made where the running instance's event loop can answer it.
SingleInstance::Start StartFromAnotherThread(SingleInstance& later, int timeoutMs) {
  auto start = SingleInstance::Start::Unreachable;
  QThread* starter = QThread::create([&] { start = later.StartHere(timeoutMs); });
  starter->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return starter->isFinished(); }, timeoutMs + 10000));
  starter->wait();
  delete starter;
  return start;
}

TEST(SingleInstanceSafety, AFolderOthersCanReachTakesNoLock) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("instance"));
  QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
  SingleInstance instance(path);
  EXPECT_TRUE(instance.Claim()) << "the start runs";
  EXPECT_TRUE(instance.Problem().contains(QStringLiteral("other users"))) << instance.Problem().toStdString();
  EXPECT_FALSE(Exists(path + QStringLiteral(".lock")));
  EXPECT_FALSE(Exists(path + QStringLiteral(".sock")));
  EXPECT_EQ(SingleInstance::Ask(path, 300), SingleInstance::Answer::Untrusted);
}

TEST(SingleInstanceSafety, AnotherUsersFolderOrLockIsNotTrusted) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of another user";
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  const QByteArray lock = QFile::encodeName(path + QStringLiteral(".lock"));
  {
    // A lock planted in our own folder (only root could) is not ours.
    QFile planted(path + QStringLiteral(".lock"));
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("1\ninit\n\n");
    planted.close();
    ASSERT_EQ(::chown(lock.constData(), kNobody, kNobody), 0);
    SingleInstance instance(path);
    EXPECT_TRUE(instance.Claim());
    EXPECT_TRUE(instance.Problem().contains(QStringLiteral("another user")));
    EXPECT_FALSE(Exists(path + QStringLiteral(".sock")));
    ASSERT_EQ(::unlink(lock.constData()), 0);
  }
  {
    // A folder of another user, mode 0700 or not.
    ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), kNobody, kNobody), 0);
    SingleInstance instance(path);
    EXPECT_TRUE(instance.Claim());
    EXPECT_TRUE(instance.Problem().contains(QStringLiteral("another user")));
    EXPECT_FALSE(Exists(path + QStringLiteral(".lock")));
    EXPECT_EQ(SingleInstance::Ask(path, 300), SingleInstance::Answer::Untrusted);
    ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), 0, 0), 0);
  }
}

// A listening socket of another user, moved into our own folder under the
// instance's name and given our owner: only the peer's credentials tell.
// Like a real instance it serves every connection while it runs; the child
// counts the bytes it receives and, told to stop, ends with that count.
class ForeignServer {
 public:
  explicit ForeignServer(const QString& target) {
    QDir(staging_.path()).mkdir(QStringLiteral("nobody"));
    const QByteArray where = QFile::encodeName(staging_.filePath(QStringLiteral("nobody")));
    ::chmod(QFile::encodeName(staging_.path()).constData(), 0755);
    EXPECT_EQ(::chown(where.constData(), kNobody, kNobody), 0);
    const QByteArray socketPath = where + "/s";
    int ready[2];
    int stop[2];
    if (::pipe(ready) != 0) return;
    if (::pipe(stop) != 0) {
      ::close(ready[0]);
      ::close(ready[1]);
      return;
    }
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ready[0]);
      ::close(stop[1]);
      if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(200);
      const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address {};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
      if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
          ::listen(fd, 4) != 0)
        ::_exit(201);
      (void)!::write(ready[1], "r", 1);
      int received = 0;
      // Until told to stop (or left alone for long): every connection is read
      // until its peer closes it or sends nothing more for a moment.
      for (;;) {
        pollfd wait[2] {{fd, POLLIN, 0}, {stop[0], POLLIN, 0}};
        if (::poll(wait, 2, 20000) <= 0 || wait[1].revents != 0) break;
        const int peer = ::accept(fd, nullptr, nullptr);
        if (peer < 0) continue;
        pollfd data {peer, POLLIN, 0};
        char buffer[64];
        while (::poll(&data, 1, 1500) == 1) {
          const ssize_t n = ::read(peer, buffer, sizeof buffer);
          if (n <= 0) break;
          received += static_cast<int>(n);
          (void)!::write(peer, "ok\n", 3);
        }
        ::close(peer);
      }
      ::_exit(received > 100 ? 100 : received);
    }
    ::close(ready[1]);
    ::close(stop[0]);
    stop_ = stop[1];
    char c = 0;
    const bool up = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (!up) return;
    const QByteArray placed = QFile::encodeName(target);
    ok_ = ::rename(socketPath.constData(), placed.constData()) == 0 &&
          ::lchown(placed.constData(), ::geteuid(), ::getegid()) == 0;
  }
  ~ForeignServer() {
    if (stop_ >= 0) ::close(stop_);
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
  }
  bool ok() const { return ok_; }
  // The bytes the foreign server received: it is stopped and waited for.
  std::optional<int> Received() {
    if (stop_ >= 0) ::close(stop_);
    stop_ = -1;
    int status = 0;
    if (child_ <= 0 || ::waitpid(child_, &status, 0) != child_ || !WIFEXITED(status)) return std::nullopt;
    child_ = -1;
    return WEXITSTATUS(status);
  }

 private:
  QTemporaryDir staging_;
  pid_t child_ = -1;
  int stop_ = -1;
  bool ok_ = false;
};

TEST(SingleInstanceSafety, AnInstanceOfAnotherUserIsToldNothing) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a server as another user";
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  ForeignServer server(path + QStringLiteral(".sock"));
  ASSERT_TRUE(server.ok());
  EXPECT_EQ(AskFromAnotherThread(path, 3000), SingleInstance::Answer::Untrusted);
  EXPECT_EQ(server.Received(), 0) << "nothing may be sent to it";
}

TEST(SingleInstanceSafety, AStartFacingAnotherUsersInstanceRunsWithoutTheRule) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a server as another user";
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  SingleInstance holder(path);  // the lock is held
  ASSERT_TRUE(holder.Claim());
  ForeignServer server(path + QStringLiteral(".sock"));  // and the socket swapped
  ASSERT_TRUE(server.ok());
  SingleInstance later(path);
  EXPECT_EQ(StartFromAnotherThread(later, 3000), SingleInstance::Start::Here) << "the start opens its window";
  EXPECT_TRUE(later.Problem().contains(QStringLiteral("not the user's own")));
  EXPECT_EQ(server.Received(), 0);
}

TEST(SingleInstanceSafety, ASocketFileOfAnotherUserIsNotAskedAtAll) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make files of another user";
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  SingleInstance running(path);
  ASSERT_TRUE(running.Claim());
  ASSERT_TRUE(running.Problem().isEmpty());
  ASSERT_EQ(::lchown(QFile::encodeName(path + QStringLiteral(".sock")).constData(), kNobody, kNobody), 0);
  EXPECT_EQ(AskFromAnotherThread(path, 2000), SingleInstance::Answer::Untrusted);
}

TEST(SingleInstanceSafety, OurOwnInstanceStillAnswers) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  SingleInstance running(path);
  ASSERT_TRUE(running.Claim());
  EXPECT_TRUE(running.Problem().isEmpty());
  SingleInstance later(path);
  EXPECT_FALSE(later.Claim());
  EXPECT_EQ(AskFromAnotherThread(path, 5000), SingleInstance::Answer::Activated);
}

TEST(SingleInstanceSafety, ASecondStartEndsAndBringsTheFirstForward) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  SingleInstance first(path);
  ASSERT_EQ(first.StartHere(3000), SingleInstance::Start::Here);
  EXPECT_TRUE(first.Problem().isEmpty());
  QSignalSpy spy(&first, &SingleInstance::activationRequested);
  SingleInstance later(path);
  EXPECT_EQ(StartFromAnotherThread(later, 5000), SingleInstance::Start::HandedOver) << "the later start opens no window";
  EXPECT_EQ(spy.count(), 1);
  EXPECT_TRUE(later.Problem().isEmpty());
}

// Sets an environment variable (nullptr: unsets it) for one scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QString* value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name)) {
    if (value != nullptr) {
      qputenv(name, QFile::encodeName(*value));
    } else {
      qunsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    if (had_) {
      qputenv(name_, old_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  QByteArray old_;
  bool had_;
};

TEST(SingleInstanceSafety, PrivateFolderIsTheRuntimeFolderOnlyWhenItIsTheUsersAlone) {
  QTemporaryDir folder;
  const QString runtime = folder.filePath(QStringLiteral("run"));
  const QString cache = folder.filePath(QStringLiteral("cache"));
  ASSERT_TRUE(QDir().mkpath(runtime));
  ScopedEnvironment cacheHome("XDG_CACHE_HOME", &cache);
  ScopedEnvironment runtimeDir("XDG_RUNTIME_DIR", &runtime);

  ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0700), 0);
  EXPECT_EQ(SingleInstance::PrivateFolder(), runtime);

  // Open to others: a folder of our own in the cache instead, made 0700.
  ASSERT_EQ(::chmod(QFile::encodeName(runtime).constData(), 0777), 0);
  const QString own = cache + QStringLiteral("/tavolen");
  EXPECT_EQ(SingleInstance::PrivateFolder(), own);
  struct stat st {};
  ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::geteuid());

  // Our own folder found too open is tightened.
  ASSERT_EQ(::chmod(QFile::encodeName(own).constData(), 0755), 0);
  EXPECT_EQ(SingleInstance::PrivateFolder(), own);
  ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);

  // A relative or missing runtime folder is no runtime folder.
  const QString relative = QStringLiteral("run");
  ScopedEnvironment relativeRuntime("XDG_RUNTIME_DIR", &relative);
  EXPECT_EQ(SingleInstance::PrivateFolder(), own);
  ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", nullptr);
  EXPECT_EQ(SingleInstance::PrivateFolder(), own);
}

// ---- the lock ---------------------------------------------------------------

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  ASSERT_EQ(file.write(content), content.size());
}

// Whatever the lock file holds when no instance runs (a start killed while
// writing it leaves it empty), the next start runs and is the instance.
TEST(SingleInstanceLock, NoContentOfTheLockFileBlocksAStart) {
  const struct {
    const char* what;
    QByteArray content;
  } cases[] = {
      {"empty", QByteArray()},
      {"garbage", QByteArray("\0\xff garbage\n\n\n", 14)},
      {"a live process named in it (this one)",
       QByteArray::number(::getpid()) + "\ntavolen\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
      {"a megabyte", QByteArray(1 << 20, 'x')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    WriteFile(path + QStringLiteral(".lock"), c.content);
    SingleInstance first(path);
    EXPECT_EQ(first.StartHere(2000), SingleInstance::Start::Here);
    EXPECT_TRUE(first.Problem().isEmpty()) << first.Problem().toStdString();
    EXPECT_EQ(AskFromAnotherThread(path, 5000), SingleInstance::Answer::Activated) << "it is the instance";
  }
}

// A start killed while it holds the lock: the kernel lets go of it with the process.
TEST(SingleInstanceLock, ALockLeftByAKilledStartIsTakenByTheNext) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    SingleInstance holder(path);
    const bool claimed = holder.Claim() && holder.Problem().isEmpty();
    (void)!::write(ready[1], claimed ? "y" : "n", 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char claimed = 0;
  EXPECT_EQ(::read(ready[0], &claimed, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(claimed, 'y');
  {
    SingleInstance later(path);
    EXPECT_FALSE(later.Claim()) << "a live holder keeps the lock";
  }
  ::kill(child, SIGKILL);
  ASSERT_EQ(::waitpid(child, nullptr, 0), child);
  ASSERT_TRUE(Exists(path + QStringLiteral(".sock"))) << "the killed one's socket stays behind";

  SingleInstance next(path);
  EXPECT_EQ(next.StartHere(2000), SingleInstance::Start::Here);
  EXPECT_TRUE(next.Problem().isEmpty()) << next.Problem().toStdString();
  QSignalSpy spy(&next, &SingleInstance::activationRequested);
  EXPECT_EQ(AskFromAnotherThread(path, 5000), SingleInstance::Answer::Activated);
  EXPECT_EQ(spy.count(), 1);
}

// ---- the session ------------------------------------------------------------

TEST(SingleInstanceSession, OneNamePerDisplayServer) {
  const struct {
    const char* display;
    const char* wayland;
    const char* name;
  } cases[] = {
      {":1", "", "x11:1"},
      {":1.0", "", "x11:1"},
      {"unix:1.0", "", "x11:1"},
      {":01", "", "x11:1"},
      {":1", "wayland-0", "x11:1"},  // XWayland: the window opens on the X display
      {":0", "", "x11:0"},
      {"otherhost:1", "", "x11-otherhost:1"},
      {"otherhost:1.2", "", "x11-otherhost:1"},
      {"", "wayland-0", "wayland:wayland-0"},
      {"", "wayland-1", "wayland:wayland-1"},
      {"", "/run/user/1000/wayland-0", "wayland:%2frun%2fuser%2f1000%2fwayland-0"},
      {"", "", "none"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SingleInstance::SessionName(QString::fromLatin1(c.display), QString::fromLatin1(c.wayland)),
              QString::fromLatin1(c.name))
        << c.display << " / " << c.wayland;
  }
  // A name of any length stays a short file name of its own.
  const QString longHost = QString(300, QLatin1Char('h'));
  const QString one = SingleInstance::SessionName(longHost + QStringLiteral(":1"), {});
  const QString two = SingleInstance::SessionName(longHost + QStringLiteral(":2"), {});
  EXPECT_LE(one.size(), 48);
  EXPECT_NE(one, two);
  EXPECT_FALSE(one.contains(QLatin1Char('/')));
  EXPECT_TRUE(one.startsWith(QStringLiteral("x11-"))) << one.toStdString();
}

TEST(SingleInstanceSession, QtsDisplayArgumentComesBeforeTheEnvironment) {
  const QString display = QStringLiteral(":7.0");
  const QString wayland = QStringLiteral("wayland-3");
  ScopedEnvironment x("DISPLAY", &display);
  ScopedEnvironment w("WAYLAND_DISPLAY", &wayland);
  const char* plain[] = {"tavolen"};
  EXPECT_EQ(SingleInstance::CurrentSession(1, plain), QStringLiteral("x11:7"));
  const char* one[] = {"tavolen", "-display", ":2"};
  EXPECT_EQ(SingleInstance::CurrentSession(3, one), QStringLiteral("x11:2"));
  const char* two[] = {"tavolen", "--display", "unix:3.1"};
  EXPECT_EQ(SingleInstance::CurrentSession(3, two), QStringLiteral("x11:3"));
  ScopedEnvironment noX("DISPLAY", nullptr);
  EXPECT_EQ(SingleInstance::CurrentSession(1, plain), QStringLiteral("wayland:wayland-3"));
}

// Two displays, one user: each has its instance; a second start on one of
// them reaches that one only.
TEST(SingleInstanceSession, EachDisplayHasItsOwnInstance) {
  QTemporaryDir folder;
  const QString base = folder.filePath(QStringLiteral("tavolen-3.0-%1-").arg(::geteuid()));
  const auto on = [&](const char* display) {
    return base + SingleInstance::SessionName(QString::fromLatin1(display), {});
  };
  SingleInstance first(on(":1"));
  SingleInstance second(on(":2"));
  EXPECT_EQ(first.StartHere(2000), SingleInstance::Start::Here);
  EXPECT_EQ(second.StartHere(2000), SingleInstance::Start::Here) << "another display: its own window";
  EXPECT_TRUE(first.Problem().isEmpty());
  EXPECT_TRUE(second.Problem().isEmpty());
  QSignalSpy firstSpy(&first, &SingleInstance::activationRequested);
  QSignalSpy secondSpy(&second, &SingleInstance::activationRequested);

  SingleInstance again(on(":2.0"));
  EXPECT_FALSE(again.Claim());
  EXPECT_EQ(AskFromAnotherThread(on(":2.0"), 5000), SingleInstance::Answer::Activated);
  EXPECT_EQ(secondSpy.count(), 1);
  EXPECT_EQ(firstSpy.count(), 0);
}

// ---- serving requests -------------------------------------------------------

// A connected client socket of this process on the instance's socket, or -1.
int Connect(const QString& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address {};
  address.sun_family = AF_UNIX;
  const QByteArray name = QFile::encodeName(path + QStringLiteral(".sock"));
  std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
  if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) return fd;
  if (fd >= 0) ::close(fd);
  return -1;
}

// What the instance has sent so far; "closed" once it closed the
// connection without (more) answer, empty while nothing has come.
std::string Received(int fd) {
  std::string got;
  char buffer[64];
  for (;;) {
    pollfd ready {fd, POLLIN, 0};
    if (::poll(&ready, 1, 0) != 1) return got;
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n <= 0) return got + "closed";
    got.append(buffer, static_cast<std::size_t>(n));
  }
}

TEST(SingleInstanceService, RequestsThatComeWhileOneIsServedAreFoldedIntoOne) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  SingleInstance running(path);
  ASSERT_TRUE(running.Claim());
  QSignalSpy spy(&running, &SingleInstance::activationRequested);

  // A flood, all of it sent before the instance gets to any.
  constexpr int kRequests = 100;
  std::vector<int> clients;
  for (int i = 0; i < kRequests; ++i) {
    const int fd = Connect(path);
    ASSERT_GE(fd, 0) << i;
    ASSERT_EQ(::send(fd, "activate\n", 9, MSG_NOSIGNAL), 9);
    clients.push_back(fd);
  }
  std::vector<std::string> answers(clients.size());
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        bool all = true;
        for (std::size_t i = 0; i < clients.size(); ++i) {
          answers[i] += Received(clients[i]);
          all = all && answers[i].find('\n') != std::string::npos;
        }
        return all;
      },
      10000));
  for (const std::string& answer : answers) EXPECT_EQ(answer.substr(0, 3), "ok\n");
  for (const int fd : clients) ::close(fd);
  // One at once, and one for those that came while it was served; no more.
  QTest::qWait(1000);
  EXPECT_GE(spy.count(), 1);
  EXPECT_LE(spy.count(), 3) << "each request went on to the window manager";

  // A later request, once all is quiet, is served at once again.
  const int before = static_cast<int>(spy.count());
  EXPECT_EQ(AskFromAnotherThread(path, 5000), SingleInstance::Answer::Activated);
  EXPECT_EQ(spy.count(), before + 1);
}

// Reads are bounded and nothing waits for a caller: one that sends nothing,
// one that sends a line too long, one that sends something else.
TEST(SingleInstanceService, ACallerThatSaysNothingOrTooMuchHoldsNothingUp) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  SingleInstance running(path);
  ASSERT_TRUE(running.Claim());
  QSignalSpy spy(&running, &SingleInstance::activationRequested);
  const int silent = Connect(path);
  const int overlong = Connect(path);
  const int other = Connect(path);
  ASSERT_GE(silent, 0);
  ASSERT_GE(overlong, 0);
  ASSERT_GE(other, 0);
  const std::string flood(4096, 'x');
  ASSERT_GT(::send(overlong, flood.data(), flood.size(), MSG_NOSIGNAL), 0);
  ASSERT_EQ(::send(other, "hello\n", 6, MSG_NOSIGNAL), 6);

  EXPECT_EQ(AskFromAnotherThread(path, 5000), SingleInstance::Answer::Activated) << "a real start still gets through";
  EXPECT_EQ(spy.count(), 1);
  for (const int fd : {silent, overlong, other}) {
    std::string got;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (got += Received(fd)).find("closed") != std::string::npos; }, 5000))
        << "fd " << fd;
    EXPECT_EQ(got, "closed") << "closed without an answer";
    ::close(fd);
  }
  EXPECT_EQ(spy.count(), 1);
}

// A caller still waiting when the instance ends is let go with it, and the
// socket goes too.
TEST(SingleInstanceService, AnInstanceEndingWhileACallerWaitsLetsItGo) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  auto running = std::make_unique<SingleInstance>(path);
  ASSERT_TRUE(running->Claim());
  const int waiting = Connect(path);
  ASSERT_GE(waiting, 0);
  ASSERT_EQ(::send(waiting, "activ", 5, MSG_NOSIGNAL), 5);
  QTest::qWait(100);  // accepted, the rest of its request still to come
  running.reset();
  EXPECT_EQ(Received(waiting), "closed");
  ::close(waiting);
  EXPECT_FALSE(Exists(path + QStringLiteral(".sock")));
  SingleInstance next(path);
  EXPECT_TRUE(next.Claim());
  EXPECT_TRUE(next.Problem().isEmpty());
}

// A live instance holds the lock but cannot be reached: the start ends with
// a reason in one line, and main ends it with a non-zero status.
TEST(SingleInstanceHandOver, AHolderThatCannotBeReachedEndsTheStartWithAReason) {
  enum class Fault { SocketGone, NoAnswer, SocketAFile };
  const struct {
    Fault fault;
    const char* what;
    const char* reason;  // in the line, or nullptr
  } cases[] = {
      {Fault::SocketGone, "its socket removed", nullptr},
      {Fault::NoAnswer, "it does not answer", "no answer within"},
      // The user's own file in the user's own folder: in the way, not another user's.
      {Fault::SocketAFile, "its socket replaced by a file", "is not what it should be"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("instance"));
    const QString socket = path + QStringLiteral(".sock");
    SingleInstance holder(path);
    ASSERT_TRUE(holder.Claim());
    if (c.fault != Fault::NoAnswer) {
      ASSERT_EQ(::unlink(QFile::encodeName(socket).constData()), 0);
    }
    if (c.fault == Fault::SocketAFile) WriteFile(socket, "not a socket\n");
    // This thread runs no event loop meanwhile: the holder cannot answer.
    SingleInstance later(path);
    testing::internal::CaptureStderr();
    const SingleInstance::Start start = later.StartHere(150);  // no answer can come in any time
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(start, SingleInstance::Start::Unreachable);
    EXPECT_EQ(said.rfind("tavolen: another instance runs on this display but cannot be reached", 0), 0u) << said;
    if (c.reason != nullptr) {
      EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

// A cache cleaner deletes the lock of a running instance: a later start still
// finds it through its socket and hands over; once it ends, the next start
// is the instance.
TEST(SingleInstanceHandOver, ADeletedLockStillHandsOverToTheRunningInstance) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  auto first = std::make_unique<SingleInstance>(path);
  ASSERT_EQ(first->StartHere(3000), SingleInstance::Start::Here);
  QSignalSpy spy(first.get(), &SingleInstance::activationRequested);
  ASSERT_EQ(::unlink(QFile::encodeName(path + QStringLiteral(".lock")).constData()), 0);
  SingleInstance later(path);
  EXPECT_EQ(StartFromAnotherThread(later, 5000), SingleInstance::Start::HandedOver);
  EXPECT_EQ(spy.count(), 1);
  first.reset();
  EXPECT_FALSE(Exists(path + QStringLiteral(".sock"))) << "its own socket goes with it";
  SingleInstance next(path);
  EXPECT_EQ(next.StartHere(2000), SingleInstance::Start::Here);
  EXPECT_TRUE(next.Problem().isEmpty()) << next.Problem().toStdString();
  EXPECT_EQ(AskFromAnotherThread(path, 5000), SingleInstance::Answer::Activated);
}

// With lock and socket both gone nothing finds the first, and a second
// instance runs; the first, as it ends, leaves the second's socket alone.
TEST(SingleInstanceHandOver, AnInstanceEndingRemovesOnlyItsOwnSocket) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  auto first = std::make_unique<SingleInstance>(path);
  ASSERT_EQ(first->StartHere(3000), SingleInstance::Start::Here);
  for (const char* suffix : {".lock", ".sock"})
    ASSERT_EQ(::unlink(QFile::encodeName(path + QLatin1String(suffix)).constData()), 0);
  SingleInstance second(path);
  ASSERT_EQ(second.StartHere(2000), SingleInstance::Start::Here);
  first.reset();
  EXPECT_TRUE(Exists(path + QStringLiteral(".sock"))) << "the second's socket stays";
  QSignalSpy spy(&second, &SingleInstance::activationRequested);
  EXPECT_EQ(AskFromAnotherThread(path, 5000), SingleInstance::Answer::Activated);
  EXPECT_EQ(spy.count(), 1);
}

// The instance acts for its own user only, even where another user can
// reach its socket.
TEST(SingleInstanceSafety, ARequestOfAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to ask as another user";
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("instance"));
  SingleInstance running(path);
  ASSERT_TRUE(running.Claim());
  ASSERT_TRUE(running.Problem().isEmpty());
  QSignalSpy spy(&running, &SingleInstance::activationRequested);
  // Opened up after the claim, as no start would leave it.
  ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0711), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(path + QStringLiteral(".sock")).constData(), 0777), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(20);
    const int fd = Connect(path);
    if (fd < 0) ::_exit(21);
    if (::send(fd, "activate\n", 9, MSG_NOSIGNAL) != 9) ::_exit(22);
    pollfd ready {fd, POLLIN, 0};
    if (::poll(&ready, 1, 5000) != 1) ::_exit(23);  // no answer and not closed either
    char buffer[8];
    ::_exit(::recv(fd, buffer, sizeof buffer, 0) > 0 ? 10 : 11);
  }
  int status = 0;
  EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, 10000));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 11) << "10: answered; 11: closed unanswered; 2x: the test's own set-up";
  // The close the child saw is the refusal itself: an activation would
  // have been signalled by then.
  EXPECT_EQ(spy.count(), 0);
}

}  // namespace
}  // namespace tavolen::platform
