// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// One instance per user. The first start holds a lock file and listens on a
// local socket beside it; a later start finds the lock taken, asks the first
// to come forward through the socket, and ends.
//
// Lock and socket live only in a folder of the user's own (owner the user,
// mode 0700), so no other user can plant either; the one that answers on
// the socket is checked to run as the same user before anything is sent.
#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace tavolen::platform {

class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // path: lock and socket name without suffix, in a folder only the user can reach.
  explicit SingleInstance(QString path, QObject* parent = nullptr);
  ~SingleInstance() override;

  // True when this start is to run: it is the only instance and answers
  // later starts, or the lock cannot be made safe (Problem() says why) and
  // it runs without the one-instance rule. False when another instance
  // holds the lock. A lock left by a crashed instance is taken over, and so
  // is its socket.
  bool Claim();
  // Why the one-instance rule does not hold for this start; empty when it does.
  QString Problem() const { return problem_; }

  enum class Answer { Activated, NoAnswer, Untrusted };
  // Blocking, for a later start: asks the running instance to bring its
  // window forward and waits for its answer. Untrusted: the socket is not
  // the user's own or the one answering runs as another user; nothing was
  // sent to it.
  static Answer Ask(const QString& path, int timeoutMs);

  // The start-up decision: Claim, and where another instance holds the
  // lock, Ask it forward. True when this start is to open its window. What
  // keeps the rule from holding, or the running one from answering, is said
  // in one line on standard error.
  bool StartHere(int timeoutMs = 5000);

  // The folder for lock and socket: the runtime folder when it is the
  // user's own with mode 0700, else $XDG_CACHE_HOME/tavolen (or
  // ~/.cache/tavolen), made with mode 0700. Claim checks what it gets.
  static QString PrivateFolder();

 signals:
  void activationRequested();

 private:
  QString path_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
  QString problem_;
};

}  // namespace tavolen::platform
