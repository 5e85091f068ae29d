// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "single_instance.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <utility>

namespace tavolen::platform {
namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kDone[] = "ok\n";
// The longest line either side reads; anything longer is not ours.
constexpr int kMaxLine = 64;
// A later start retries this long while the holder is between taking its
// lock and listening (microseconds apart, but the machine may be loaded).
constexpr int kConnectMs = 1000;
// How long an accepted connection may take to send its request.
constexpr int kRequestMs = 1000;
// A lock file replaced this many times over while taking it is given up.
constexpr int kLockAttempts = 8;
// At most this many connections wait for their request at once.
constexpr int kMaxWaiting = 16;
// Accepted per wake-up, so that a flood of requests cannot starve the window.
constexpr int kAcceptsPerWake = 32;
// An activation counts as being served this long: the window manager is
// still acting on it.
constexpr int kServeMs = 250;

QString Error(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString SocketName(const QString& path) { return path + QStringLiteral(".sock"); }
QString LockName(const QString& path) { return path + QStringLiteral(".lock"); }

// Empty when the folder is the user's own and no one else's: a real folder
// (not a link), owned by the user, mode 0700 or tighter.
QString FolderProblem(const QString& folder) {
  struct stat st {};
  if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
    return QStringLiteral("%1: %2").arg(folder, Error(errno));
  if (!S_ISDIR(st.st_mode)) return QCoreApplication::translate("SingleInstance", "%1 is not a folder").arg(folder);
  if (st.st_uid != ::geteuid()) return QCoreApplication::translate("SingleInstance", "%1 belongs to another user").arg(folder);
  if ((st.st_mode & 077) != 0)
    return QCoreApplication::translate("SingleInstance", "%1 can be reached by other users (mode %2)")
        .arg(folder, QString::number(st.st_mode & 07777, 8));
  return {};
}


bool SameUser(int fd) {
  ucred peer {};
  socklen_t size = sizeof peer;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) != 0) return false;
  return size == sizeof peer && peer.uid == ::geteuid();
}

// False when the name does not fit a socket address.
bool SocketAddress(const QByteArray& name, sockaddr_un& address) {
  address = {};
  address.sun_family = AF_UNIX;
  if (name.isEmpty() || static_cast<std::size_t>(name.size()) >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  return true;
}

// An absolute path from the environment, else empty.
QString AbsoluteFromEnvironment(const char* name) {
  const QString value = qEnvironmentVariable(name);
  return QDir::isAbsolutePath(value) ? value : QString();
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

enum class Request { Activate, Incomplete, Refused };

// Reads what has come of a request, without waiting, at most kMaxLine bytes in all.
Request ReadRequest(int fd, QByteArray& got) {
  while (!got.contains('\n')) {
    char buffer[kMaxLine];
    const auto room = static_cast<std::size_t>(kMaxLine - got.size());
    if (room == 0) return Request::Refused;
    const ssize_t n = ::recv(fd, buffer, room, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return Request::Incomplete;
    if (n <= 0) return Request::Refused;
    got.append(buffer, n);
  }
  return got == kActivate ? Request::Activate : Request::Refused;
}

void Reply(int fd) {
  (void)!::send(fd, kDone, sizeof kDone - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
}

// A connection whose request has not all come yet; it closes its descriptor when it goes.
class PendingRequest : public QObject {
 public:
  PendingRequest(int fd, int& count, QObject* parent)
      : QObject(parent), fd_(fd), count_(count), notifier_(fd, QSocketNotifier::Read) {
    ++count_;
  }
  ~PendingRequest() override {
    notifier_.setEnabled(false);
    ::close(fd_);
    --count_;
  }
  void Finish() {
    notifier_.setEnabled(false);
    deleteLater();
  }
  int fd() const { return fd_; }
  QByteArray& got() { return got_; }
  QSocketNotifier& notifier() { return notifier_; }

 private:
  int fd_;
  int& count_;
  QByteArray got_;
  QSocketNotifier notifier_;
};

// Keeps a name to the few characters that are safe in a file name on every
// file system; a long one becomes its hash.
QString FileSafe(const QString& name) {
  QString safe;
  for (const char c : name.toUtf8()) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
        c == '_' || c == '-' || c == ':') {
      safe += QLatin1Char(c);
    } else {
      safe += QStringLiteral("%%1").arg(static_cast<unsigned char>(c), 2, 16, QLatin1Char('0'));
    }
  }
  if (safe.size() <= 48) return safe;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a: the same in every process
  for (const char c : name.toUtf8()) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // Its kind ("x11", "wayland") and the hash; no colon, so no display name looks the same.
  qsizetype kind = 0;
  while (kind < safe.size() && safe[kind] != QLatin1Char('-') && safe[kind] != QLatin1Char(':')) ++kind;
  return safe.left(kind) + QLatin1Char('-') + QString::number(hash, 16);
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

QString SingleInstance::SessionName(const QString& display, const QString& waylandDisplay) {
  if (display.isEmpty()) {
    return waylandDisplay.isEmpty() ? QStringLiteral("none")
                                    : FileSafe(QStringLiteral("wayland:") + waylandDisplay);
  }
  // [host]:number[.screen]
  const qsizetype colon = display.lastIndexOf(QLatin1Char(':'));
  QString host = colon < 0 ? QString() : display.left(colon);
  QString number = colon < 0 ? display : display.mid(colon + 1);
  const qsizetype dot = number.indexOf(QLatin1Char('.'));
  if (dot >= 0) number.truncate(dot);
  if (host == QLatin1String("unix")) host.clear();  // this machine's server, as with no host
  const QByteArray digits = number.toLatin1();
  unsigned value = 0;
  const auto [end, error] = std::from_chars(digits.constData(), digits.constData() + digits.size(), value);
  if (error == std::errc() && end == digits.constData() + digits.size() && !digits.isEmpty())
    number = QString::number(value);
  return FileSafe(QStringLiteral("x11") + (host.isEmpty() ? QString() : QLatin1Char('-') + host) +
                  QLatin1Char(':') + number);
}

QString SingleInstance::CurrentSession(int argc, const char* const* argv) {
  QString display = qEnvironmentVariable("DISPLAY");
  // Qt's X11 support takes "-display NAME" (or "--display NAME") before $DISPLAY.
  for (int i = 1; i + 1 < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-display" || arg == "--display") display = QString::fromLocal8Bit(argv[++i]);
  }
  return SessionName(display, qEnvironmentVariable("WAYLAND_DISPLAY"));
}

std::optional<SingleInstance::FileId> SingleInstance::IdAt(const QString& path) {
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return std::nullopt;
  return FileId{st.st_dev, st.st_ino};
}

SingleInstance::SingleInstance(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), serving_(new QTimer(this)) {
  serving_->setSingleShot(true);
  serving_->setInterval(kServeMs);
  connect(serving_, &QTimer::timeout, this, &SingleInstance::EndOfService);
}

SingleInstance::~SingleInstance() {
  // Before the counter they keep goes.
  const QObjectList children = this->children();
  for (QObject* child : children) delete dynamic_cast<PendingRequest*>(child);
  listener_.reset();
  if (listenFd_ >= 0) {
    ::close(listenFd_);
    // Only the socket this instance bound: with its lock file deleted, a
    // later start may have bound another there.
    const QString socketName = SocketName(path_);
    if (bound_ && IdAt(socketName) == bound_) ::unlink(QFile::encodeName(socketName).constData());
  }
  // The lock goes with its descriptor; the file stays, and its content never matters.
  if (lockFd_ >= 0) ::close(lockFd_);
}

bool SingleInstance::Claim() {
  if (lockFd_ >= 0) return true;  // claimed already
  // A lock anyone else could plant or answer for is no lock: run without it.
  problem_ = path_.isEmpty() ? QCoreApplication::translate("SingleInstance", "no folder for the lock") : FolderProblem(QFileInfo(path_).absolutePath());
  if (!problem_.isEmpty()) return true;

  const QString lockName = LockName(path_);
  const QString replaced = QCoreApplication::translate("SingleInstance", "%1 is not what it should be").arg(lockName);
  // A lock taken on a file that was deleted or replaced meanwhile locks out
  // nobody: the lock is the file at the path now, so try again with that.
  for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
    const int fd = ::open(QFile::encodeName(lockName).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
      problem_ = errno == ELOOP ? replaced
                                : QCoreApplication::translate("SingleInstance", "cannot open the lock %1: %2").arg(lockName, Error(errno));
      return true;
    }
    Descriptor lock(fd);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      problem_ = replaced;
      return true;
    }
    if (st.st_uid != ::geteuid()) {
      problem_ = QCoreApplication::translate("SingleInstance", "%1 belongs to another user").arg(lockName);
      return true;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EWOULDBLOCK) return false;  // a live instance holds it
      problem_ = QCoreApplication::translate("SingleInstance", "cannot lock %1: %2").arg(lockName, Error(errno));
      return true;
    }
    if (IdAt(lockName) != FileId{st.st_dev, st.st_ino}) continue;
    lockFd_ = lock.release();
    Listen();
    return true;
  }
  problem_ = replaced;
  return true;
}

void SingleInstance::Listen() {
  const QString socketName = SocketName(path_);
  const QByteArray name = QFile::encodeName(socketName);
  sockaddr_un address {};
  // Still the only instance when listening fails; later starts just can't reach us.
  auto cannot = [&](const QString& why) {
    std::fprintf(stderr, "tavolen: %s\n",
                 qPrintable(QCoreApplication::translate("SingleInstance", "cannot listen on %1: %2").arg(socketName, why)));
  };
  if (!SocketAddress(name, address)) return cannot(QCoreApplication::translate("SingleInstance", "the name is too long"));
  // Holding the lock, with nothing listening there (StartHere asked first),
  // whatever is left at the name is a crashed instance's or in the way.
  ::unlink(name.constData());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return cannot(Error(errno));
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(fd, 128) != 0) {
    const int error = errno;
    ::close(fd);
    return cannot(Error(error));
  }
  ::chmod(name.constData(), 0600);
  listenFd_ = fd;
  bound_ = IdAt(socketName);
  listener_ = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  connect(listener_.get(), &QSocketNotifier::activated, this, &SingleInstance::AcceptPending);
}

void SingleInstance::AcceptPending() {
  for (int i = 0; i < kAcceptsPerWake; ++i) {
    const int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (fd < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) {
        // Out of descriptors, say: rest a moment rather than spin on a socket that stays ready.
        listener_->setEnabled(false);
        QTimer::singleShot(kServeMs, this, [this] {
          if (listener_) listener_->setEnabled(true);
        });
      }
      return;
    }
    // Only our own user may ask anything of us.
    if (!SameUser(fd)) {
      ::close(fd);
      continue;
    }
    Serve(fd);
  }
}

void SingleInstance::Serve(int fd) {
  QByteArray got;
  switch (ReadRequest(fd, got)) {
    case Request::Activate:
      Reply(fd);
      ::close(fd);
      RequestActivation();
      return;
    case Request::Refused:
      ::close(fd);
      return;
    case Request::Incomplete:
      break;
  }
  if (waiting_ >= kMaxWaiting) {
    ::close(fd);
    return;
  }
  auto* pending = new PendingRequest(fd, waiting_, this);
  pending->got() = got;
  connect(&pending->notifier(), &QSocketNotifier::activated, pending, [this, pending] {
    const Request request = ReadRequest(pending->fd(), pending->got());
    if (request == Request::Incomplete) return;
    if (request == Request::Activate) Reply(pending->fd());
    pending->Finish();
    if (request == Request::Activate) RequestActivation();
  });
  QTimer::singleShot(kRequestMs, pending, [pending] { pending->Finish(); });
}

void SingleInstance::RequestActivation() {
  if (serving_->isActive()) {
    again_ = true;  // served once this one is done
    return;
  }
  serving_->start();
  emit activationRequested();
}

void SingleInstance::EndOfService() {
  if (!again_) return;
  again_ = false;
  serving_->start();
  emit activationRequested();
}

SingleInstance::Start SingleInstance::StartHere(int timeoutMs) {
  const auto unreachable = [](const QString& why) {
    std::fprintf(stderr, "tavolen: %s\n",
                 qPrintable(QCoreApplication::translate("SingleInstance", "another instance runs on this display but cannot be reached (%1); "
                               "not starting a second one")
                                .arg(why)));
    return Start::Unreachable;
  };
  // Asked first: a live instance answers whatever became of its lock file
  // (a cache cleaner may have deleted it).
  QString why;
  bool reached = false;
  const Answer first = Ask(path_, timeoutMs, &why, Connect::Once, &reached);
  if (first == Answer::Activated) return Start::HandedOver;
  if (first == Answer::NoAnswer && reached) return unreachable(why);  // it listens but does not answer
  if (Claim()) {
    if (!problem_.isEmpty()) {
      std::fprintf(stderr, "tavolen: %s\n",
                   qPrintable(QCoreApplication::translate("SingleInstance", "%1; starting without the one-instance rule").arg(problem_)));
    }
    return Start::Here;
  }
  // The holder may be between taking its lock and listening.
  switch (Ask(path_, timeoutMs, &why, Connect::Patiently, nullptr)) {
    case Answer::Activated: return Start::HandedOver;
    case Answer::NoAnswer: return unreachable(why);
    case Answer::Untrusted: break;
  }
  problem_ = QCoreApplication::translate("SingleInstance", "the running instance is not the user's own");
  std::fprintf(stderr, "tavolen: %s\n",
               qPrintable(QCoreApplication::translate("SingleInstance", "%1; starting without the one-instance rule").arg(problem_)));
  return Start::Here;
}

SingleInstance::Answer SingleInstance::Ask(const QString& path, int timeoutMs, QString* why) {
  return Ask(path, timeoutMs, why, Connect::Patiently, nullptr);
}

SingleInstance::Answer SingleInstance::Ask(const QString& path, int timeoutMs, QString* why, Connect connect,
                                           bool* reached) {
  auto fail = [why](Answer answer, const QString& text) {
    if (why) *why = text;
    return answer;
  };
  const QString socketName = SocketName(path);
  QString problem = FolderProblem(QFileInfo(path).absolutePath());
  if (!problem.isEmpty()) return fail(Answer::Untrusted, problem);
  struct stat st {};
  if (::lstat(QFile::encodeName(socketName).constData(), &st) == 0) {
    // Planted by no one else (the folder is the user's alone): something
    // that is no socket is just in the way, and no instance answers there.
    if (st.st_uid != ::geteuid())
      return fail(Answer::Untrusted, QCoreApplication::translate("SingleInstance", "%1 belongs to another user").arg(socketName));
    if (!S_ISSOCK(st.st_mode))
      return fail(Answer::NoAnswer, QCoreApplication::translate("SingleInstance", "%1 is not what it should be").arg(socketName));
  }
  sockaddr_un address {};
  if (!SocketAddress(QFile::encodeName(socketName), address))
    return fail(Answer::NoAnswer, QCoreApplication::translate("SingleInstance", "the name %1 is too long for a socket").arg(socketName));

  timeoutMs = std::max(timeoutMs, 0);  // never forever
  const QDeadlineTimer deadline(timeoutMs);
  const QDeadlineTimer connecting(std::min(timeoutMs, kConnectMs));
  int fd = -1;
  for (;;) {
    fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return fail(Answer::NoAnswer, Error(errno));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
    const int error = errno;
    ::close(fd);
    // Its queue is full, or, asked patiently, it is not listening yet: shortly again.
    const bool again = error == EAGAIN || error == EINTR ||
                       (connect == Connect::Patiently && (error == ENOENT || error == ECONNREFUSED));
    if (!again || connecting.hasExpired())
      return fail(Answer::NoAnswer, QStringLiteral("%1: %2").arg(socketName, Error(error)));
    ::poll(nullptr, 0, 20);
  }
  if (reached) *reached = true;
  const Descriptor socket(fd);
  // The socket file may be ours and the one listening behind it not.
  if (!SameUser(fd)) return fail(Answer::Untrusted, QCoreApplication::translate("SingleInstance", "%1 is served by another user").arg(socketName));
  const auto length = static_cast<ssize_t>(sizeof kActivate - 1);
  if (::send(fd, kActivate, static_cast<std::size_t>(length), MSG_NOSIGNAL) != length)
    return fail(Answer::NoAnswer, QStringLiteral("%1: %2").arg(socketName, Error(errno)));

  QByteArray got;
  while (!got.contains('\n') && got.size() < kMaxLine) {
    const qint64 left = deadline.remainingTime();
    if (left == 0) return fail(Answer::NoAnswer, QCoreApplication::translate("SingleInstance", "no answer within %1 ms").arg(timeoutMs));
    pollfd ready {fd, POLLIN, 0};
    if (::poll(&ready, 1, static_cast<int>(std::min<qint64>(left, 1000))) <= 0) continue;
    char buffer[kMaxLine];
    const ssize_t n = ::recv(fd, buffer, static_cast<std::size_t>(kMaxLine - got.size()), MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) continue;
    if (n <= 0) return fail(Answer::NoAnswer, QCoreApplication::translate("SingleInstance", "it closed the connection without an answer"));
    got.append(buffer, n);
  }
  if (got != kDone) return fail(Answer::NoAnswer, QCoreApplication::translate("SingleInstance", "it answered something else"));
  return Answer::Activated;
}

}  // namespace tavolen::platform
