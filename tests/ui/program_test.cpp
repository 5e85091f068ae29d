// The window program itself, started as a user starts it: one instance per
// user, a second start ends at once, and a termination signal closes it the
// way its close box does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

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
  bool Listening() const {
    return !QDir(runtime).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files).isEmpty();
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
  // Whether the process has set its own SIGTERM handler: until then a
  // SIGTERM would end it before it could save anything.
  static bool CatchesSigterm(const QProcess& process) {
    QFile status(QStringLiteral("/proc/%1/status").arg(process.processId()));
    if (!status.open(QIODevice::ReadOnly)) return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("SigCgt:")) {
        return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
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

  Start(second);
  EXPECT_FALSE(second.waitForFinished(1500)) << "the new start must run, not hand over to a dead one";
  ::kill(static_cast<pid_t>(second.processId()), SIGINT);
  ASSERT_TRUE(second.waitForFinished(10000));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_FALSE(Settings().isEmpty());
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
