// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The window program itself, started as a user starts it: one instance per
// user, a second start ends at once, and a termination signal closes it the
// way its close box does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QSysInfo>
#include <QTest>
#include <atomic>
#include <csignal>
#include <cstring>
#include <thread>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

class Program : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    // A copy of its own, so that its settings file lands in this test's folder.
    program = folder.filePath(QStringLiteral("tavolen"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOLEN_PROGRAM), program));
    runtime = folder.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    config = folder.filePath(QStringLiteral("config"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
  }
  void TearDown() override {
    for (QProcess* p : {&first, &second}) {
      if (p->state() != QProcess::NotRunning) {
        p->kill();
        p->waitForFinished(5000);
      }
    }
  }

  void Start(QProcess& process) {
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, {});
    ASSERT_TRUE(process.waitForStarted(10000));
  }
  bool Listening() const { return Listening(runtime); }
  static bool Listening(const QString& where) {
    return !QDir(where).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files).isEmpty();
  }
  // Whether an instance listens on the socket in the runtime folder: one
  // left by a process that died refuses the connection.
  bool Answering() const {
    const QStringList sockets = QDir(runtime).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files);
    if (sockets.isEmpty()) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(runtime + u'/' + sockets.front());
    std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
    const bool reached = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    if (fd >= 0) ::close(fd);
    return reached;
  }
  QByteArray Settings() const {
    QFile file(folder.filePath(QStringLiteral("tavoln.ini")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // What "tavolen --settings-path" prints, run with no display at all.
  QString SettingsPath() {
    QProcess process;
    QProcessEnvironment bare = environment;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
      bare.remove(QString::fromLatin1(name));
    }
    process.setProcessEnvironment(bare);
    process.start(program, {QStringLiteral("--settings-path")});
    if (!process.waitForFinished(10000)) return QStringLiteral("(no end)");
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).chopped(1);
  }
  // Whether the process has set its own handler for signal: until then a
  // SIGTERM or SIGINT would end it before it could save anything.
  static bool CatchesSigterm(const QProcess& process) { return Catches(process, SIGTERM); }
  static bool Catches(const QProcess& process, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("SigCgt:")) {
        return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
      }
    }
    return false;
  }
  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
  QString program, runtime, config;
  QProcessEnvironment environment;
  QProcess first, second;
};

TEST_F(Program, ASecondStartEndsAtOnceAndSigtermClosesLikeTheCloseBox) {
  Start(first);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Listening(); }, 10000)) << "the first start did not come up";

  Start(second);
  ASSERT_TRUE(second.waitForFinished(10000)) << "a second start must end";
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
  EXPECT_EQ(Settings(), QByteArray()) << "nothing is written before the end";

  ::kill(static_cast<pid_t>(first.processId()), SIGTERM);
  ASSERT_TRUE(first.waitForFinished(10000));
  EXPECT_EQ(first.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(first.exitCode(), 0);
  EXPECT_EQ(Settings(), QByteArray("[settings]\nnumericformatting=3\nclock=0\nleft=200\ntop=200\n"));
}

TEST_F(Program, ALeftoverSocketDoesNotStopTheNextStart) {
  Start(first);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Listening(); }, 10000));
  first.kill();  // a crash: lock and socket stay behind
  ASSERT_TRUE(first.waitForFinished(10000));
  ASSERT_TRUE(Listening());
  ASSERT_FALSE(Answering());

  Start(second);
  // Running, it listens on a socket of its own and takes SIGINT.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return second.state() != QProcess::Running || (Answering() && Catches(second, SIGINT)); }, 10000));
  EXPECT_EQ(second.state(), QProcess::Running) << "the new start must run, not hand over to a dead one";
  ::kill(static_cast<pid_t>(second.processId()), SIGINT);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_FALSE(Settings().isEmpty());
}

// A socket that answers every request as a running instance would, and
// counts who called.
class AnsweringSocket {
 public:
  explicit AnsweringSocket(const QString& path) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
    ok_ = fd_ >= 0 && ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
          ::listen(fd_, 8) == 0;
    if (ok_) thread_ = std::thread([this] { Serve(); });
  }
  ~AnsweringSocket() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  bool ok() const { return ok_; }
  int calls() const { return calls_; }

 private:
  void Serve() {
    while (!stop_) {
      pollfd wait {fd_, POLLIN, 0};
      if (::poll(&wait, 1, 50) != 1) continue;
      const int peer = ::accept(fd_, nullptr, nullptr);
      if (peer < 0) continue;
      ++calls_;
      char buffer[64];
      pollfd data {peer, POLLIN, 0};
      if (::poll(&data, 1, 1000) == 1 && ::read(peer, buffer, sizeof buffer) > 0)
        (void)!::write(peer, "ok\n", 3);
      ::close(peer);
    }
  }
  int fd_ = -1;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<int> calls_{0};
  std::thread thread_;
};

TEST_F(Program, ALockAndSocketPlantedInASharedFolderDoNotStopTheStart) {
  // No runtime folder and an unusable fallback for it: before, the lock
  // went to the shared temporary folder, where anyone can plant one.
  const QString shared = folder.filePath(QStringLiteral("tmp"));
  ASSERT_TRUE(QDir().mkpath(shared));
  ::chmod(QFile::encodeName(shared).constData(), 01777);
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  environment.insert(QStringLiteral("TMPDIR"), shared);
  const QString cache = folder.filePath(QStringLiteral("cache"));
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
  const QString user = QString::fromLocal8Bit(qgetenv("USER")).isEmpty()
                           ? QString::number(::geteuid())
                           : QString::fromLocal8Bit(qgetenv("USER"));
  for (const QString& name : {user, QString::number(::geteuid()), QStringLiteral("root")}) {
    QFile blocker(shared + QStringLiteral("/runtime-") + name);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  // A lock held by a live process (this one) and a socket that answers.
  const QString planted = shared + QStringLiteral("/tavolen-3.0-") + QString::number(::geteuid());
  QFile lock(planted + QStringLiteral(".lock"));
  ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
  lock.write(QByteArray::number(::getpid()) + "\nprogram_tests\n" +
             QSysInfo::machineHostName().toLocal8Bit() + "\n");
  lock.close();
  AnsweringSocket socket(planted + QStringLiteral(".sock"));
  ASSERT_TRUE(socket.ok());

  Start(first);
  // Asked first, the planted socket would have been called before the start
  // listens in its own folder.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return first.state() != QProcess::Running || Listening(cache + QStringLiteral("/tavolen")); }, 10000));
  EXPECT_EQ(first.state(), QProcess::Running) << "the start must run, not hand over to the planted socket";
  EXPECT_EQ(socket.calls(), 0);
  EXPECT_TRUE(QFileInfo(cache + QStringLiteral("/tavolen")).isDir());
  // The rule still holds, through the folder of our own.
  Start(second);
  ASSERT_TRUE(second.waitForFinished(10000)) << "a second start must end";
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(Program, ALockThatCannotBeMadeSafeStartsWithoutTheRuleAndSaysWhy) {
  environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
  const QString cache = folder.filePath(QStringLiteral("cache"));
  ASSERT_TRUE(QDir().mkpath(cache));
  QFile blocker(cache + QStringLiteral("/tavolen"));  // a file where the folder would be
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);

  for (QProcess* p : {&first, &second}) {
    p->setProcessEnvironment(environment);
    p->setReadChannel(QProcess::StandardError);
    p->start(program, {});
    ASSERT_TRUE(p->waitForStarted(10000));
  }
  // Each says so once it has decided to run.
  QByteArray said[2];
  const auto decided = [&](int i) {
    QProcess* p = i == 0 ? &first : &second;
    p->waitForReadyRead(10);  // no event loop reads the pipe here
    said[i] += p->readAllStandardError();
    return p->state() != QProcess::Running || said[i].contains("without the one-instance rule");
  };
  EXPECT_TRUE(QTest::qWaitFor([&] { return decided(0) & decided(1); }, 10000));
  EXPECT_EQ(first.state(), QProcess::Running) << "both starts run";
  EXPECT_EQ(second.state(), QProcess::Running);
  for (int i : {0, 1}) {
    QProcess* p = i == 0 ? &first : &second;
    p->kill();
    p->waitForFinished(5000);
    said[i] += p->readAllStandardError();
    QStringList ours;
    for (const QByteArray& line : said[i].split('\n')) {
      if (line.startsWith("tavolen:")) ours << QString::fromLocal8Bit(line);
    }
    ASSERT_EQ(ours.size(), 1) << ours.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(ours[0].contains(QStringLiteral("without the one-instance rule"))) << ours[0].toStdString();
    EXPECT_TRUE(ours[0].contains(cache + QStringLiteral("/tavolen"))) << ours[0].toStdString();
  }
}

TEST_F(Program, SettingsPathIsWhereTheProgramWrites) {
  const QString beside = folder.filePath(QStringLiteral("tavoln.ini"));
  const QString perUser = config + QStringLiteral("/tavolen/tavoln.ini");
  struct Case {
    const char* name;
    QByteArray readOnlyFileBeside;  // empty: no file beside the program
    QString expected;
    QByteArray written;
  };
  const Case cases[] = {
      {"writable program folder", {}, beside,
       "[settings]\nnumericformatting=3\nclock=0\nleft=200\ntop=200\n"},
      // The per-user file starts as the copy of the one beside the program.
      {"read-only file beside the program", "[settings]\nclock=0\n", perUser,
       "[settings]\nclock=0\nnumericformatting=3\nleft=200\ntop=200\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(beside);
    QDir(config).removeRecursively();
    if (!c.readOnlyFileBeside.isEmpty()) {
      QFile file(beside);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(c.readOnlyFileBeside);
      file.close();
      QFile::setPermissions(beside, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    }
    EXPECT_EQ(SettingsPath(), c.expected);

    QProcess run;
    Start(run);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Listening() && CatchesSigterm(run); }, 10000));
    ::kill(static_cast<pid_t>(run.processId()), SIGTERM);
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(Bytes(c.expected), c.written);
    if (!c.readOnlyFileBeside.isEmpty()) {
      EXPECT_EQ(Bytes(beside), c.readOnlyFileBeside);
    } else {
      EXPECT_FALSE(QFileInfo::exists(perUser));
    }
    QFile::setPermissions(beside, QFile::ReadOwner | QFile::WriteOwner);
  }
}

}  // namespace
