// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tavolen::platform {
namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kDone[] = "ok\n";

QString SocketName(const QString& path) { return path + QStringLiteral(".sock"); }

// Empty when the folder is the user's own and no one else's: a real folder
// (not a link), owned by the user, mode 0700 or tighter.
QString FolderProblem(const QString& folder) {
  struct stat st {};
  const QByteArray name = QFile::encodeName(folder);
  if (::lstat(name.constData(), &st) != 0)
    return QStringLiteral("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
  if (!S_ISDIR(st.st_mode)) return QStringLiteral("%1 is not a folder").arg(folder);
  if (st.st_uid != ::geteuid()) return QStringLiteral("%1 belongs to another user").arg(folder);
  if ((st.st_mode & 077) != 0)
    return QStringLiteral("%1 can be reached by other users (mode %2)")
        .arg(folder, QString::number(st.st_mode & 07777, 8));
  return {};
}

// Empty when an entry at path is absent, or present, of the given type and the user's own.
QString EntryProblem(const QString& path, mode_t type) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
  if ((st.st_mode & S_IFMT) != type) return QStringLiteral("%1 is not what it should be").arg(path);
  if (st.st_uid != ::geteuid()) return QStringLiteral("%1 belongs to another user").arg(path);
  return {};
}

bool SameUser(qintptr descriptor) {
  ucred peer {};
  socklen_t size = sizeof peer;
  if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0)
    return false;
  return size == sizeof peer && peer.uid == ::geteuid();
}

// An absolute path from the environment, else empty.
QString AbsoluteFromEnvironment(const char* name) {
  const QString value = qEnvironmentVariable(name);
  return QDir::isAbsolutePath(value) ? value : QString();
}

}  // namespace

QString SingleInstance::PrivateFolder() {
  const QString runtime = AbsoluteFromEnvironment("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && FolderProblem(runtime).isEmpty()) return QDir::cleanPath(runtime);

  // Never a shared folder such as /tmp: a folder of our own in the cache.
  QString cache = AbsoluteFromEnvironment("XDG_CACHE_HOME");
  if (cache.isEmpty()) {
    const QString home = AbsoluteFromEnvironment("HOME");
    cache = home.isEmpty() ? QDir::homePath() + QStringLiteral("/.cache")
                           : home + QStringLiteral("/.cache");
  }
  const QString folder = QDir::cleanPath(cache + QStringLiteral("/tavolen"));
  QDir().mkpath(QDir::cleanPath(cache));
  const QByteArray name = QFile::encodeName(folder);
  ::mkdir(name.constData(), 0700);
  struct stat st {};
  // Our own folder made too open (by hand, or by another program): tighten it.
  if (::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
      (st.st_mode & 077) != 0)
    ::chmod(name.constData(), 0700);
  return folder;
}

SingleInstance::SingleInstance(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), lock_(path_ + QStringLiteral(".lock")) {
  lock_.setStaleLockTime(0);  // stale only when its process is gone, never by age
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim() {
  // A lock anyone else could plant or answer for is no lock: run without it.
  problem_ = path_.isEmpty() ? QStringLiteral("no folder for the lock")
                             : FolderProblem(QFileInfo(path_).absolutePath());
  if (problem_.isEmpty()) problem_ = EntryProblem(path_ + QStringLiteral(".lock"), S_IFREG);
  if (!problem_.isEmpty()) return true;

  if (!lock_.tryLock(0)) {
    if (lock_.error() == QLockFile::LockFailedError) return false;
    problem_ = QStringLiteral("cannot make the lock %1.lock").arg(path_);
    return true;
  }
  // Holding the lock, any socket file left there is a crashed instance's.
  QLocalServer::removeServer(SocketName(path_));
  server_ = std::make_unique<QLocalServer>();
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_->listen(SocketName(path_))) {
    // Still the only instance; later starts just can't reach us.
    qWarning("tavolen: cannot listen on %s: %s", qPrintable(SocketName(path_)),
             qPrintable(server_->errorString()));
    return true;
  }
  connect(server_.get(), &QLocalServer::newConnection, this, [this] {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
      connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
      if (!SameUser(socket->socketDescriptor())) {
        socket->abort();
        continue;
      }
      connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        // Read only a bounded line: the peer is our own user, but still outside input.
        while (socket->canReadLine()) {
          const QByteArray line = socket->readLine(64);
          if (line == kActivate) {
            emit activationRequested();
            socket->write(kDone);
            socket->flush();
          }
        }
        if (socket->bytesAvailable() > 64) socket->abort();
      });
    }
  });
  return true;
}

bool SingleInstance::StartHere(int timeoutMs) {
  if (Claim()) {
    if (!problem_.isEmpty()) {
      std::fprintf(stderr, "tavolen: %s; starting without the one-instance rule\n",
                   qPrintable(problem_));
    }
    return true;
  }
  switch (Ask(path_, timeoutMs)) {
    case Answer::Activated:
      return false;
    case Answer::NoAnswer:
      std::fputs("tavolen: another instance holds the lock but did not answer\n", stderr);
      return false;
    case Answer::Untrusted:
      break;
  }
  problem_ = QStringLiteral("the running instance is not the user's own");
  std::fprintf(stderr, "tavolen: %s; starting without the one-instance rule\n", qPrintable(problem_));
  return true;
}

SingleInstance::Answer SingleInstance::Ask(const QString& path, int timeoutMs) {
  if (!FolderProblem(QFileInfo(path).absolutePath()).isEmpty() ||
      !EntryProblem(SocketName(path), S_IFSOCK).isEmpty())
    return Answer::Untrusted;
  QDeadlineTimer deadline(timeoutMs);
  // The running instance may be starting up and not yet listening: retry.
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(path));
    if (socket.waitForConnected(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 500)))) {
      // The socket file may be ours and the one listening behind it not.
      if (!SameUser(socket.socketDescriptor())) return Answer::Untrusted;
      socket.write(kActivate);
      if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
        return Answer::NoAnswer;
      while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
          return Answer::NoAnswer;
      }
      return socket.readLine(64) == kDone ? Answer::Activated : Answer::NoAnswer;
    }
    QThread::msleep(50);
  }
  return Answer::NoAnswer;
}

}  // namespace tavolen::platform
