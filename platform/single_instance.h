// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// One instance per user and graphical session. The first start holds a lock
// on a file and listens on a Unix-domain socket beside it; a later start on
// the same display finds the lock held, asks the first through the socket
// to come forward, and ends.
//
// The lock is the kernel's (flock), so it goes with the process that held
// it, however that ends; what the file holds never matters. Lock and socket
// live only in a folder of the user's own (owner the user, mode 0700), so no
// other user can plant either; each side checks that the other runs as the
// same user (the socket's peer credentials) before it acts on anything.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QSocketNotifier;
class QTimer;

namespace tavolen::platform {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // path: lock and socket name without suffix, in a folder only the user can reach.
  explicit SingleInstance(QString path, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this start is to run: it is the only instance and answers
  // later starts, or the lock cannot be made safe (Problem() says why) and
  // it runs without the one-instance rule. False when a live instance
  // holds the lock.
  bool Claim();
  // Why the one-instance rule does not hold for this start; empty when it does.
  QString Problem() const { return problem_; }

  enum class Answer { Activated, NoAnswer, Untrusted };
  // Blocking, for a later start: asks the running instance to bring its
  // window forward and waits, at most timeoutMs, for its answer. Untrusted:
  // the socket is another user's or the one answering runs as another
  // user; nothing was sent to it. why, when given, says what went wrong.
  static Answer Ask(const QString& path, int timeoutMs, QString* why = nullptr);

  enum class Start {
    Here,         // open the window
    HandedOver,   // the running instance came forward; end, status 0
    Unreachable,  // a running instance holds the lock but could not be reached; end, non-zero
  };
  // The start-up decision: Ask a running instance forward, else Claim, and
  // where another instance holds the lock, Ask it again. What keeps the rule
  // from holding, or the running one from answering, is said in one line on
  // standard error.
  Start StartHere(int timeoutMs = 5000);

  // The folder for lock and socket: the runtime folder when it is the
  // user's own with mode 0700, else $XDG_CACHE_HOME/tavolen (or
  // ~/.cache/tavolen), made with mode 0700. Claim checks what it gets.
  static QString PrivateFolder();

  // The graphical session as part of a file name. An X display names its
  // server, not the screen: ":1", ":1.0", "unix:1" and ":01" are one
  // session, "otherhost:1" another. Without a display, the Wayland socket
  // name; without either, "none".
  static QString SessionName(const QString& display, const QString& waylandDisplay);
  // The session this process opens its window on: Qt's -display argument,
  // else $DISPLAY, else $WAYLAND_DISPLAY.
  static QString CurrentSession(int argc, const char* const* argv);

 signals:
  // Requests that arrive while one is being served are folded into one.
  void activationRequested();

 private:
  // A file's device and inode, to tell it from another made at its path.
  struct FileId {
    std::uint64_t device = 0, inode = 0;
    friend bool operator==(const FileId&, const FileId&) = default;
  };
  static std::optional<FileId> IdAt(const QString& path);
  // Once: a socket nobody listens on is no instance. Patiently: one not
  // listening yet is waited for a moment.
  enum class Connect { Once, Patiently };
  // reached, when given, says whether something listened on the socket.
  static Answer Ask(const QString& path, int timeoutMs, QString* why, Connect connect, bool* reached);
  void Listen();
  void AcceptPending();
  void Serve(int fd);
  void RequestActivation();
  void EndOfService();

  QString path_;
  int lockFd_ = -1;
  int listenFd_ = -1;
  std::optional<FileId> bound_;  // the socket this instance listens on
  std::unique_ptr<QSocketNotifier> listener_;
  QTimer* serving_ = nullptr;  // runs while an activation is being served
  bool again_ = false;         // a request came while one was being served
  int waiting_ = 0;            // connections accepted whose request has not come yet
  QString problem_;
};

}  // namespace tavolen::platform
