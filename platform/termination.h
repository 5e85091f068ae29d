// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// SIGTERM, SIGINT and SIGHUP as a Qt signal on the user-interface thread, so
// that they close the program the same way as its close box.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace tavolen::platform {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void terminationRequested(int signalNumber);

 private:
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tavolen::platform
