// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program's help: the book compiled in as a resource, in the session's
// language where the book has it, shown in one modeless window with Back,
// Forward, Contents and a search field.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

namespace tavolen::ui {

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kContents = "qrc:/help/contents.html";
  static constexpr const char* kHelpOnHelp = "qrc:/help/usinghelp.html";

  explicit HelpWindow(QWidget* parent = nullptr);
  ~HelpWindow() override;

  // Shows the page (named by its English address, kContents) in the
  // session's language, and brings the window forward.
  void Open(const QString& page);
  // The next place the text appears: on this page after the cursor, else on
  // the next page of the book that holds it. False when no page holds it.
  bool Find(const QString& text);

  QTextBrowser* browser() const { return browser_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QTextBrowser* browser_;
  QLineEdit* search_;
  QLabel* status_;
};

}  // namespace tavolen::ui
