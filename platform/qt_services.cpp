// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "qt_services.h"

#include "single_instance.h"
#include "window_manager.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDeadlineTimer>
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

#if __has_include(<xcb/xcb.h>) && defined(TAVOLEN_HAVE_XCB)
#include <poll.h>
#include <xcb/xcb.h>
#define TAVOLEN_XCB 1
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

void QtServices::SetTopmost(QWidget* window, bool on) {
  // A shown window changes its flag through its native window, which keeps
  // it mapped in place; QWidget::setWindowFlag would hide and re-create it.
  // The widget's own flags follow without that, so that a native window
  // made anew later (after the window manager's close) is on top as well.
  if (QWindow* handle = window->windowHandle()) {
    handle->setFlag(Qt::WindowStaysOnTopHint, on);
    window->overrideWindowFlags(on ? window->windowFlags() | Qt::WindowStaysOnTopHint
                                   : window->windowFlags() & ~Qt::WindowStaysOnTopHint);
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

#ifdef TAVOLEN_XCB
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  free(reply);
  return atom;
}

std::vector<xcb_window_t> WindowList(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  std::vector<xcb_window_t> windows;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_WINDOW, 0, 65536), nullptr);
  if (reply && reply->format == 32) {
    const auto* data = static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
    windows.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  free(reply);
  return windows;
}

std::optional<uint32_t> Cardinal(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
  std::optional<uint32_t> value;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
    value = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
  free(reply);
  return value;
}

bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t wanted) {
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, Atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM, 0, 4096),
      nullptr);
  bool found = false;
  if (reply && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    const int count = xcb_get_property_value_length(reply) / 4;
    found = std::find(atoms, atoms + count, wanted) != atoms + count;
  }
  free(reply);
  return found;
}

}  // namespace
#endif

#ifdef TAVOLEN_XCB
namespace {

// A connection of our own to the same X server, for waiting on the window
// manager's answer: Qt's connection has its own reader, which must not lose
// events to us. Kept for the program's life; null when it cannot be had.
xcb_connection_t* WaitingConnection(xcb_connection_t* qt) {
  static xcb_connection_t* own = [qt]() -> xcb_connection_t* {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const auto root = [](xcb_connection_t* x) {
      const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
      return screen ? screen->root : xcb_window_t{XCB_WINDOW_NONE};
    };
    // Another display than Qt's (a -display argument) cannot answer for it.
    if (xcb_connection_has_error(c) || root(c) != root(qt)) {
      xcb_disconnect(c);
      return nullptr;
    }
    return c;
  }();
  return own;
}

std::optional<QMargins> FrameExtents(xcb_connection_t* c, xcb_window_t id, xcb_atom_t extents) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(c, xcb_get_property(c, 0, id, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr);
  std::optional<QMargins> margins;
  if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 16) {
    const auto* v = static_cast<const uint32_t*>(xcb_get_property_value(reply));
    margins = QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));  // left, right, top, bottom
  }
  free(reply);
  return margins;
}

}  // namespace
#endif

QMargins QtServices::FrameBeforeShow(QWidget* window) {
#ifdef TAVOLEN_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || window == nullptr || x11->connection() == nullptr) return {};
  xcb_connection_t* connection = WaitingConnection(x11->connection());
  if (connection == nullptr || xcb_connection_has_error(connection)) return {};
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return {};
  static const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  static const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  if (!Supported(connection, screen->root, request)) return {};
  const auto id = static_cast<xcb_window_t>(window->winId());
  // Told of the property's changes before asking, so no answer is missed.
  const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &propertyChanges);
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = id;
  message.type = request;
  xcb_send_event(connection, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
  // The window manager answers by setting the property: wait for that
  // event, up to a deadline, sleeping in poll() rather than on a timer.
  QDeadlineTimer deadline(500);
  std::optional<QMargins> margins = FrameExtents(connection, id, extents);
  while (!margins && !deadline.hasExpired()) {
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    bool changed = false;
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      changed |= (event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY &&
                 reinterpret_cast<xcb_property_notify_event_t*>(event)->atom == extents;
      free(event);
    }
    if (!changed && ::poll(&wait, 1, static_cast<int>(deadline.remainingTime())) <= 0) break;
    margins = FrameExtents(connection, id, extents);
  }
  const uint32_t none = XCB_EVENT_MASK_NO_EVENT;
  xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &none);
  xcb_flush(connection);
  while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) free(event);
  return margins.value_or(QMargins());
#else
  Q_UNUSED(window);
  return {};
#endif
}

void QtServices::SetFrameHints(QWidget* window, const MotifHints& hints) {
#ifdef TAVOLEN_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || window == nullptr || window->windowHandle() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr || xcb_connection_has_error(connection)) return;
  static const xcb_atom_t motif = Atom(connection, "_MOTIF_WM_HINTS");
  const uint32_t data[5] = {hints.flags, hints.functions, hints.decorations, 0, 0};  // no input mode, status
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif,
                      motif, 32, 5, data);
  xcb_flush(connection);
#else
  Q_UNUSED(window);
  Q_UNUSED(hints);
#endif
}

bool QtServices::ActivateProgramWindow(qint64 pid) {
#ifdef TAVOLEN_XCB
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || pid <= 0) return false;  // not on X11 (Wayland): nothing to do
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr || xcb_connection_has_error(connection)) return false;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return false;
  const xcb_atom_t clientList = Atom(connection, "_NET_CLIENT_LIST");
  const xcb_atom_t wmPid = Atom(connection, "_NET_WM_PID");
  const xcb_atom_t activeWindow = Atom(connection, "_NET_ACTIVE_WINDOW");
  for (xcb_window_t window : WindowList(connection, screen->root, clientList)) {
    if (Cardinal(connection, window, wmPid) != static_cast<uint32_t>(pid)) continue;
    // Ask the window manager, as a pager would (source 2): it restores a
    // minimised window and raises it.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = activeWindow;
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
    return true;
  }
#else
  Q_UNUSED(pid);
#endif
  return false;
}

}  // namespace tavolen::platform
