// One instance per user. The first start holds a lock file and listens on a
// local socket beside it; a later start finds the lock taken, asks the first
// to come forward through the socket, and ends.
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

  // True when this is the only instance; it then answers later starts. A lock
  // left by a crashed instance is taken over, and so is its socket.
  bool Claim();

  // Blocking, for a later start: asks the running instance to bring its
  // window forward and waits for its answer. False when it did not answer.
  static bool AskRunningToActivate(const QString& path, int timeoutMs);

 signals:
  void activationRequested();

 private:
  QString path_;
  QLockFile lock_;
  std::unique_ptr<QLocalServer> server_;
};

}  // namespace tavolen::platform
