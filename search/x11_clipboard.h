// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The X clipboard without a GUI library: this process owns the CLIPBOARD
// selection and hands its text to whoever asks, until another owner takes it.
#pragma once

#include <QByteArray>
#include <QObject>
#include <memory>

namespace tavolen::search {

class X11Clipboard : public QObject {
  Q_OBJECT

 public:
  explicit X11Clipboard(QObject* parent = nullptr);
  ~X11Clipboard() override;

  // Takes the selection with text (UTF-8). The display is opened at the
  // first call; false when there is none, or the selection could not be had.
  bool Offer(const QByteArray& text);
  bool owning() const;

 signals:
  // Another owner took the selection, or the display went away.
  void released();

 private:
  struct Connection;
  void ReadEvents();
  std::unique_ptr<Connection> x_;
};

}  // namespace tavolen::search
