// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Everything the program tells the window manager about its windows and
// learns from it: which buttons a frame has, staying on top, the frame's
// extents and the outer position and size they give, centring, bringing a
// window forward and keeping it on the screen's usable area. Each top-level
// window of the program has one ManagedWindow; the desktop-specific calls
// go through Services, so tests script them.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QtGlobal>
#include <cstdint>
#include <optional>

class QWidget;

namespace tavolen::platform {

// The layout unit: a twip is 1/1440 inch, 15 to a pixel at 96 dpi. Qt scales
// these logical pixels on high-density screens.
inline constexpr int kTwipsPerPixel = 15;
constexpr int Px(int twips) { return twips / kTwipsPerPixel; }
constexpr int Twips(int pixels) { return pixels * kTwipsPerPixel; }

// The buttons and menu a window's frame offers.
enum class Frame {
  TitleOnly,    // a title bar and a fixed border: no window menu, no buttons
  Minimisable,  // a fixed border, the window menu, minimise and close
  Standard,     // what the window manager gives an ordinary window
};

// _MOTIF_WM_HINTS: what the frame offers (functions) and shows (decorations).
struct MotifHints {
  static constexpr std::uint32_t kFunctions = 1, kDecorations = 2;
  static constexpr std::uint32_t kFuncAll = 1, kFuncResize = 2, kFuncMove = 4, kFuncMinimise = 8,
                                 kFuncMaximise = 16, kFuncClose = 32;
  static constexpr std::uint32_t kDecorAll = 1, kDecorBorder = 2, kDecorResizeHandle = 4, kDecorTitle = 8,
                                 kDecorMenu = 16, kDecorMinimise = 32, kDecorMaximise = 64;
  std::uint32_t flags = 0, functions = 0, decorations = 0;
  friend constexpr bool operator==(const MotifHints&, const MotifHints&) = default;
};
// Both bit sets: window managers that draw buttons from the decorations and
// those that go by the functions show the same frame.
MotifHints HintsFor(Frame frame);

// Where a window of the given outer size goes to be centred on the screen,
// in twips, the divisions dropping the remainder. Along an axis where the
// window is not smaller than the screen it goes to 0, so its title bar and
// left edge stay on the screen.
QPoint CentredTwips(QSize outerTwips, QSize screenTwips);

// The outer top-left that keeps a window of that outer size inside area
// (its top-left corner wins when the window is larger).
QPoint KeptInside(QPoint outerTopLeft, QSize outer, const QRect& area);

// Frame extents the window manager gives in device pixels, in Qt's logical
// pixels at the window's device pixel ratio, rounded as Qt rounds its own.
QMargins LogicalMargins(QMargins device, qreal ratio);

// What the window layer tells the window system and asks of it. On X11 the
// window manager; elsewhere the calls do nothing and the frame is unknown.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;
  // Keeps the window's position and size, and holds for a native window
  // made anew for it later.
  virtual void SetTopmost(QWidget* window, bool on) = 0;
  // The buttons and menu the window manager gives the window's frame; for
  // a window whose native window exists.
  virtual void SetFrameHints(QWidget* window, const MotifHints& hints) = 0;
  // The frame, in logical pixels, the window manager will put around a
  // window that is not shown yet, asked of it beforehand and waited for
  // until a short deadline; empty when it cannot tell.
  virtual QMargins FrameBeforeShow(QWidget* window) = 0;
  // Gives a native window just made its frame hints and asks the window
  // manager for that frame, without waiting: FrameBeforeShow then finds the
  // answer there.
  virtual void AskFrame(QWidget* window, const MotifHints& hints) = 0;
};
// Not owned; null puts back the desktop's own.
void InstallWindowSystem(WindowSystem* system);

class ManagedWindow : public QObject {
  Q_OBJECT

 public:
  // Owned by window; sets its Qt window flags for frame.
  ManagedWindow(QWidget* window, Frame frame);
  ~ManagedWindow() override;
  // The layer of a window, or null.
  static ManagedWindow* Of(const QWidget* window);

  // On top of other windows or not. Applied now and on every show, and kept
  // when the window manager closes the window (which ends its native window).
  void SetTopmost(bool on);
  bool topmost() const { return topmost_; }

  // The frame's extents: the window manager's when it has framed the window,
  // else the ones it announced before mapping, else the last known, else
  // those of another framed window of the program (same decorations).
  QMargins FrameMargins() const;
  // Whether the window manager has framed the shown window.
  bool framed() const;

  // The frame's outer top-left; hidden, where it was when last shown.
  QPoint OuterPosition() const;
  // Puts the frame's corner at the point, framed or not yet.
  void MoveOuter(QPoint outerTopLeft);
  // Keeps the window at an outer size: the client gets what the frame
  // leaves, never less than minimumClient; applied again when the frame
  // becomes known or changes.
  void SetOuterSize(QSize outer, QSize minimumClient);
  QSize outerSize() const { return outer_; }

  // Centred on its screen by its outer size; a minimised or maximised
  // window stays where it is.
  void Centre();
  // Shown, restored if minimised, raised and active.
  void BringForward();
  // Makes the native window now and asks the window manager for its frame,
  // which then arrives while the rest of the window is built instead of
  // being waited for as it is shown. Only for a window whose frame hints and
  // flags stay as they are until it is shown: the window manager reads them
  // when it answers, and a change in between would make its answer stale.
  void AskFrameEarly();

 signals:
  // The window manager has framed the window, or its frame has changed.
  void frameChanged(QMargins frame);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BeforeMap();
  // The frame hints to the native window there is now, and again whenever
  // Qt has made another.
  void GiveHints();
  void KeepHints();
  // Runs on every event that can bring the frame; queued from X events.
  Q_INVOKABLE void CheckFrame();
  void ApplyOuterSize();

  QWidget* window_;
  Frame frame_;
  bool topmost_ = false;
  QMargins announced_;  // what the window manager said before the first mapping
  QMargins known_;      // the last frame seen on the shown window
  QPoint lastOuter_;
  bool shownOnce_ = false;
  QSize outer_;
  QSize minimumClient_;
  QMargins sizedWith_;  // the frame the client size was last computed with
  quintptr hinted_ = 0;  // the native window the frame hints were given to
};

}  // namespace tavolen::platform
