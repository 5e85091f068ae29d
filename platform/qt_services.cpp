#include "qt_services.h"

#include "single_instance.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMimeData>
#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTime>
#include <QWidget>
#include <QWindow>

#ifdef Q_OS_UNIX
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

}  // namespace

Services& Current() {
  Q_ASSERT(installed != nullptr);
  return *installed;
}

void Install(Services* services) { installed = services; }

Answer QtServices::ShowMessage(QWidget* owner, const Message& message) {
  QMessageBox box(owner);
  box.setWindowTitle(message.title);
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

void QtServices::SetTopmost(QWidget* window, bool on) {
  // A shown window changes its flag through its native window, which keeps
  // it mapped in place; QWidget::setWindowFlag would hide and re-create it.
  if (QWindow* handle = window->windowHandle()) {
    handle->setFlag(Qt::WindowStaysOnTopHint, on);
  } else {
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
  }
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
  // Filled in with the options dialog.
  QString filter = request.filterName + QStringLiteral(" (") + request.patterns.join(u' ') + u')';
  return QFileDialog::getOpenFileName(owner, request.title, request.startFolder, filter);
}

}  // namespace tavolen::platform
