// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "helpwindow.h"

#include <QFile>
#include <algorithm>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include "platform/window_manager.h"
#include "ui/accessibility.h"
#include "ui/icon.h"
#include "ui/look.h"
#include "ui/translations.h"

static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace tavolen::ui {
namespace {

// The pages in the order of the contents page, which the search follows.
QStringList Pages() {
  return {QStringLiteral("contents"), QStringLiteral("converting"), QStringLiteral("quantities"),
          QStringLiteral("menus"), QStringLiteral("options"), QStringLiteral("compact"),
          QStringLiteral("tables"), QStringLiteral("settings"), QStringLiteral("convert"),
          QStringLiteral("usinghelp")};
}

// A page of the book in the session's language: its folder's copy
// (qrc:/help/de/...) where the book has one, else the English page. The
// pages link to each other by file name, so a page's links stay in its folder.
QUrl Localised(const QUrl& page) {
  const QString language = InstalledLanguage();
  const QString path = page.path();
  if (language.isEmpty() || page.scheme() != u"qrc" || !path.startsWith(u"/help/") || path.count(u'/') != 2)
    return page;
  const QString local = QStringLiteral("/help/") + language + path.mid(5);
  if (!QFile::exists(u':' + local)) return page;
  QUrl url(page);
  url.setPath(local);
  return url;
}

QUrl PageUrl(const QString& name) {
  return Localised(QUrl(QStringLiteral("qrc:/help/") + name + QStringLiteral(".html")));
}

QToolButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setAutoRaise(false);
  return button;
}

}  // namespace

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  InitHelpResource();
  setObjectName(QStringLiteral("help"));
  setWindowTitle(tr("%1 Help").arg(ProgramTitle()));
  resize(560, 460);
  new platform::ManagedWindow(this, platform::Frame::Standard);

  auto* back = MakeButton(this, "back", tr("&Back"));
  auto* forward = MakeButton(this, "forward", tr("&Forward"));
  auto* contents = MakeButton(this, "contents", tr("&Contents"));
  back->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Left));
  forward->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Right));
  auto* searchLabel = new QLabel(tr("&Search:"), this);
  search_ = new QLineEdit(this);
  search_->setObjectName(QStringLiteral("search"));
  search_->setClearButtonEnabled(true);
  searchLabel->setBuddy(search_);
  search_->setAccessibleDescription(tr("Type a word and press Enter to find it in the help pages"));
  back->setAccessibleDescription(tr("The page shown before this one (Alt+Left)"));
  forward->setAccessibleDescription(tr("The page shown after this one (Alt+Right)"));
  contents->setAccessibleDescription(tr("The help's contents page"));
  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("status"));
  NameByCaption(status_, tr("Search result"));

  browser_ = new QTextBrowser(this);
  browser_->setObjectName(QStringLiteral("browser"));
  browser_->setOpenExternalLinks(false);  // the book only; nothing leaves the program
  browser_->setOpenLinks(true);
  browser_->setAccessibleName(tr("Help page"));
  // The pages are light yellow: black text and the usual link colours on
  // them, whatever the desktop's palette.
  FixedBackground(browser_, QPalette::Base, kLightYellow);
  // Links take their colour as a page is read, from the desktop's palette:
  // a light blue on a dark desktop, faint on the yellow.
  browser_->document()->setDefaultStyleSheet(QStringLiteral("a { color: #0000EE; }"));

  auto* bar = new QHBoxLayout;
  bar->addWidget(back);
  bar->addWidget(forward);
  bar->addWidget(contents);
  bar->addSpacing(12);
  bar->addWidget(searchLabel);
  bar->addWidget(search_, 1);
  auto* all = new QVBoxLayout(this);
  all->addLayout(bar);
  all->addWidget(browser_, 1);
  all->addWidget(status_);

  back->setEnabled(false);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
  connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents, &QToolButton::clicked, this,
          [this] { browser_->setSource(Localised(QUrl(QString::fromLatin1(kContents)))); });
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    const QString text = search_->text().trimmed();
    if (text.isEmpty()) return;
    status_->setText(Find(text) ? QString() : tr("\"%1\" is not in the help.").arg(text));
  });
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] { status_->clear(); });
  browser_->setSource(Localised(QUrl(QString::fromLatin1(kContents))));
  ReadAsWindow(this);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::Open(const QString& page) {
  const QUrl url = Localised(QUrl(page));
  if (browser_->source() != url) browser_->setSource(url);
  platform::ManagedWindow::Of(this)->BringForward();
}

bool HelpWindow::Find(const QString& text) {
  if (browser_->find(text)) return true;
  // On to the next pages that hold it, round to this one's beginning.
  const QStringList pages = Pages();
  const QString current = browser_->source().fileName().section(u'.', 0, 0);
  const qsizetype start = std::max<qsizetype>(0, pages.indexOf(current));
  for (qsizetype step = 1; step <= pages.size(); ++step) {
    const QString& name = pages[(start + step) % pages.size()];
    QFile file(u':' + PageUrl(name).path());
    if (!file.open(QIODevice::ReadOnly)) continue;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    if (document.find(text).isNull()) continue;
    if (browser_->source() != PageUrl(name)) browser_->setSource(PageUrl(name));
    browser_->moveCursor(QTextCursor::Start);
    return browser_->find(text);
  }
  return false;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace tavolen::ui
