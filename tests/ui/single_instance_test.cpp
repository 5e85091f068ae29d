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
#include <QThread>

#include <grp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>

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
// The child counts the bytes it receives and ends with that count.
class ForeignServer {
 public:
  explicit ForeignServer(const QString& target) {
    QDir(staging_.path()).mkdir(QStringLiteral("nobody"));
    const QByteArray where = QFile::encodeName(staging_.filePath(QStringLiteral("nobody")));
    ::chmod(QFile::encodeName(staging_.path()).constData(), 0755);
    ::chown(where.constData(), kNobody, kNobody);
    const QByteArray socketPath = where + "/s";
    int ready[2];
    if (::pipe(ready) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      ::close(ready[0]);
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
      pollfd wait {fd, POLLIN, 0};
      if (::poll(&wait, 1, 8000) == 1) {
        const int peer = ::accept(fd, nullptr, nullptr);
        pollfd data {peer, POLLIN, 0};
        char buffer[64];
        while (::poll(&data, 1, 1500) == 1) {
          const ssize_t n = ::read(peer, buffer, sizeof buffer);
          if (n <= 0) break;
          received += static_cast<int>(n);
          (void)!::write(peer, "ok\n", 3);
        }
      }
      ::_exit(received > 100 ? 100 : received);
    }
    ::close(ready[1]);
    char c = 0;
    const bool up = ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (!up) return;
    const QByteArray placed = QFile::encodeName(target);
    ok_ = ::rename(socketPath.constData(), placed.constData()) == 0 &&
          ::lchown(placed.constData(), ::geteuid(), ::getegid()) == 0;
  }
  ~ForeignServer() {
    if (child_ > 0) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
  }
  bool ok() const { return ok_; }
  // The bytes the foreign server received, once it has ended.
  std::optional<int> Received() {
    int status = 0;
    if (child_ <= 0 || ::waitpid(child_, &status, 0) != child_ || !WIFEXITED(status)) return std::nullopt;
    child_ = -1;
    return WEXITSTATUS(status);
  }

 private:
  QTemporaryDir staging_;
  pid_t child_ = -1;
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
  auto start = SingleInstance::Start::Unreachable;
  QThread* starter = QThread::create([&] { start = later.StartHere(3000); });
  starter->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return starter->isFinished(); }, 10000));
  starter->wait();
  delete starter;
  EXPECT_EQ(start, SingleInstance::Start::Here) << "the start opens its window";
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
  auto start = SingleInstance::Start::Here;
  QThread* starter = QThread::create([&] { start = later.StartHere(5000); });
  starter->start();
  ASSERT_TRUE(QTest::qWaitFor([&] { return starter->isFinished(); }, 10000));
  starter->wait();
  delete starter;
  EXPECT_EQ(start, SingleInstance::Start::HandedOver) << "the later start opens no window";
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

}  // namespace
}  // namespace tavolen::platform
