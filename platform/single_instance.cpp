#include "single_instance.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

namespace tavolen::platform {
namespace {

constexpr char kActivate[] = "activate\n";
constexpr char kDone[] = "ok\n";

QString SocketName(const QString& path) { return path + QStringLiteral(".sock"); }

}  // namespace

SingleInstance::SingleInstance(QString path, QObject* parent)
    : QObject(parent), path_(std::move(path)), lock_(path_ + QStringLiteral(".lock")) {
  lock_.setStaleLockTime(0);  // stale only when its process is gone, never by age
}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::Claim() {
  if (!lock_.tryLock(0)) return false;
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

bool SingleInstance::AskRunningToActivate(const QString& path, int timeoutMs) {
  QDeadlineTimer deadline(timeoutMs);
  // The running instance may be starting up and not yet listening: retry.
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(SocketName(path));
    if (socket.waitForConnected(static_cast<int>(std::min<qint64>(deadline.remainingTime(), 500)))) {
      socket.write(kActivate);
      if (!socket.waitForBytesWritten(static_cast<int>(deadline.remainingTime()))) return false;
      while (!socket.canReadLine()) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
          return false;
      }
      return socket.readLine(64) == kDone;
    }
    QThread::msleep(50);
  }
  return false;
}

}  // namespace tavolen::platform
