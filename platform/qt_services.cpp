// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "qt_services.h"

#include "single_instance.h"
#include "x11.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTime>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <vector>

#ifdef Q_OS_UNIX
#include <signal.h>
#include <unistd.h>
#endif


namespace tavolen::platform {
namespace {

Services* installed = nullptr;

QMessageBox::StandardButton ToStandard(Answer a) {
  switch (a) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// The files a chooser's filter offers: folders to walk through, names that
// match one of the patterns (in any case), and, when asked, the files the
// user may run.
class OfferedFiles : public QSortFilterProxyModel {
 public:
  OfferedFiles(const FileRequest& request, QObject* parent)
      : QSortFilterProxyModel(parent), executables_(request.executables) {
    setObjectName(QStringLiteral("offeredFiles"));
    for (const QString& pattern : request.patterns)
      patterns_.push_back(QRegularExpression(
          QRegularExpression::wildcardToRegularExpression(pattern),
          QRegularExpression::CaseInsensitiveOption));
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr) return true;
    const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
    if (info.isDir()) return true;
    if (patterns_.empty() && !executables_) return true;
    for (const QRegularExpression& pattern : patterns_)
      if (pattern.match(info.fileName()).hasMatch()) return true;
    return executables_ && info.isFile() && info.isExecutable();
  }

 private:
  std::vector<QRegularExpression> patterns_;
  bool executables_;
};

}  // namespace

Services& Current() {
  Q_ASSERT(installed != nullptr);
  return *installed;
}

void Install(Services* services) { installed = services; }

Answer QtServices::ShowMessage(QWidget* owner, const Message& message) {
  QMessageBox box(owner);
  // Above an always-on-top owner, not hidden behind it.
  if (owner != nullptr) {
    const QWindow* ownerWindow = owner->window()->windowHandle();
    if (ownerWindow && (ownerWindow->flags() & Qt::WindowStaysOnTopHint))
      box.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
  box.setWindowTitle(message.title);
  // Always plain: a message can carry a path or a value the user typed, and
  // markup would change what it says (and fold its double blanks).
  box.setTextFormat(Qt::PlainText);
  box.setText(message.text);
  switch (message.icon) {
    case Icon::None: box.setIcon(QMessageBox::NoIcon); break;
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    case Icon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case Icon::Stop: box.setIcon(QMessageBox::Critical); break;
  }
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton escape = QMessageBox::Ok;
  switch (message.buttons) {
    case Buttons::Ok: buttons = QMessageBox::Ok; break;
    case Buttons::OkCancel: buttons = QMessageBox::Ok | QMessageBox::Cancel; escape = QMessageBox::Cancel; break;
    case Buttons::YesNo: buttons = QMessageBox::Yes | QMessageBox::No; escape = QMessageBox::No; break;
    case Buttons::YesNoCancel:
      buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
      escape = QMessageBox::Cancel;
      break;
  }
  box.setStandardButtons(buttons);
  box.setDefaultButton(ToStandard(message.defaultButton));
  box.setEscapeButton(escape);
  switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

void QtServices::Beep() { QApplication::beep(); }

int QtServices::ScreenWidthPixels() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 0;
}

QString TimeFormatWithSeconds(const QLocale& locale) {
  QString format = locale.timeFormat(QLocale::LongFormat);
  // Drop the time-zone name ("t" to "tttt") outside quoted text.
  QString cleaned;
  bool quoted = false;
  for (QChar c : format) {
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    cleaned += c;
  }
  cleaned = cleaned.trimmed();
  if (!cleaned.contains(u's')) cleaned.replace(QStringLiteral("mm"), QStringLiteral("mm:ss"));
  return cleaned;
}

QString LongestTimeOfDay(const QLocale& locale, const QString& format) {
  QString longest;
  for (int hour = 0; hour < 24; ++hour) {
    const QString text = locale.toString(QTime(hour, 59, 59), format);
    if (text.size() > longest.size()) longest = text;
  }
  return longest;
}

QString QtServices::LongestTimeOfDay() const {
  QLocale locale = QLocale::system();
  return platform::LongestTimeOfDay(locale, TimeFormatWithSeconds(locale));
}

QString QtServices::TimeOfDay() const {
  QLocale locale = QLocale::system();
  return locale.toString(QTime::currentTime(), TimeFormatWithSeconds(locale));
}

QString QtServices::ProgramDirectory() const {
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

QString QtServices::InstancePath() const {
  // A folder the user alone can reach; SingleInstance checks it again.
  QString user;
#ifdef Q_OS_UNIX
  user = QString::number(geteuid());
#else
  user = qEnvironmentVariable("USERNAME");
#endif
  return SingleInstance::PrivateFolder() + QStringLiteral("/tavolen-3.0-") + user;
}

QString QtServices::ClipboardText() const {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasText() ? data->text() : QString();
}

void QtServices::SetClipboardText(const QString& text) {
  QGuiApplication::clipboard()->setText(text);
}

QString QtServices::ChooseFile(QWidget* owner, const FileRequest& request) {
  QFileDialog dialog(owner, request.title, request.startFolder);
  // Qt's own dialog: a native one would not take the proxy that offers
  // files by their run permission.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setFileMode(QFileDialog::ExistingFile);  // a typed name must exist
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The model lists everything; the proxy picks what the filter offers.
  dialog.setNameFilter(request.filterName + QStringLiteral(" (*)"));
  dialog.setProxyModel(new OfferedFiles(request, &dialog));
  if (dialog.exec() != QDialog::Accepted) return QString();
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty() || !QFileInfo(files.front()).isFile()) return QString();
  return QDir::toNativeSeparators(files.front());
}

ProgramStart QtServices::StartProgram(const QString& path) {
  ProgramStart result;
  QProcess process;
  process.setProgram(path);  // one file: no shell, no splitting into words
  process.setArguments({});
  process.setStandardInputFile(QProcess::nullDevice());
  result.started = process.startDetached(&result.pid);
  if (!result.started) result.error = process.errorString();
  if (result.started) started_.insert(result.pid, path);
  return result;
}

bool QtServices::ProgramRunning(qint64 pid) const {
  if (pid <= 0) return false;
  // A program that has ended but not been reaped yet counts as ended.
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.readAll();
  const qsizetype close = line.lastIndexOf(')');
  return close >= 0 && close + 2 < line.size() && line[close + 2] != 'Z' && line[close + 2] != 'X';
}

bool QtServices::ActivateProgramWindow(qint64 pid) {
  const auto path = started_.constFind(pid);
  return x11::ActivateProgramWindow(pid, path == started_.cend() ? QString() : *path);
}

}  // namespace tavolen::platform
