// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What the tests of the two table windows share: a stand-in for the main
// window, clicks that go through the window's own hit testing, and what is
// in view of a client area.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QWheelEvent>
#include <QMainWindow>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <initializer_list>
#include <string>

#include "fake_platform.h"

namespace tavolen::testing {

// A click as the user makes it: delivered to the window, which finds the
// widget under the point (masks and stacking included).
inline void ClickAt(QWidget* window, QPoint windowPoint) {
  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, windowPoint);
}

inline QAction* ActionOf(QWidget* window, const char* name) {
  auto* action = window->findChild<QAction*>(QString::fromLatin1(name));
  EXPECT_NE(action, nullptr) << name;
  return action;
}

// One notch of the mouse wheel down, over a widget.
inline void WheelDown(QWidget* over) {
  const QPointF at(2, 2);
  QWheelEvent wheel(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(over, &wheel);
}

// A widget's rectangle in another's coordinates.
inline QRect RectIn(const QWidget* widget, const QWidget* in) {
  return QRect(widget->mapTo(in, QPoint(0, 0)), widget->size());
}

// The two states every table window keeps: its view and its topmost flag.
struct TableState {
  bool full = false;
  bool topmost = false;
};

inline TableState StateOf(QWidget* window) {
  TableState s;
  s.full = ActionOf(window, "mnusizesize0")->isChecked();
  EXPECT_NE(s.full, ActionOf(window, "mnusizesize1")->isChecked()) << "exactly one size checked";
  s.topmost = ActionOf(window, "mnualwaysonoff0")->isChecked();
  EXPECT_NE(s.topmost, ActionOf(window, "mnualwaysonoff1")->isChecked()) << "exactly one checked";
  return s;
}

// "O&n" and "O&ff" in the order given: each time the check follows, the
// platform is asked for that window and that flag, and the window neither
// moves nor changes size.
inline void ExpectOnTopThroughThePlatform(QWidget* window, FakeServices& fake, std::initializer_list<bool> order) {
  const QRect before = window->geometry();
  const std::size_t calls = fake.topmost.size();
  for (bool on : order) {
    ActionOf(window, on ? "mnualwaysonoff0" : "mnualwaysonoff1")->trigger();
    EXPECT_EQ(StateOf(window).topmost, on);
    ASSERT_FALSE(fake.topmost.empty());
    EXPECT_EQ(fake.topmost.back().window, window);
    EXPECT_EQ(fake.topmost.back().on, on);
    EXPECT_EQ(window->geometry(), before);
  }
  EXPECT_EQ(fake.topmost.size(), calls + order.size()) << "one call a click";
}

// "&Back..." from each view and topmost state, then a show from the main
// window: the main window comes back, the table goes, and it returns in its
// view and topmost state, in its place and scrolled as it was left, without
// the topmost flag set again or taken back. scrolled is the widget the scroll
// bar moves; in the small view the bar is set to scrollTo.
template <typename Window>
void ExpectBackAndShowKeepTheState(Window* window, QWidget* main, FakeServices& fake, const char* back,
                                   QWidget* scrolled, int scrollTo, QPoint placeAt) {
  auto* bar = window->template findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  ASSERT_NE(bar, nullptr);
  struct Case {
    bool full, topmost;
  };
  for (const Case& c : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::to_string(c.full) + std::to_string(c.topmost));
    window->ShowForward();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ActionOf(window, c.full ? "mnusizesize0" : "mnusizesize1")->trigger();
    ActionOf(window, c.topmost ? "mnualwaysonoff0" : "mnualwaysonoff1")->trigger();
    if (!c.full) bar->setValue(scrollTo);
    window->move(placeAt);
    const QRect place = window->frameGeometry();
    const int scrolledTo = scrolled->y();
    main->hide();
    const std::size_t calls = fake.topmost.size();

    ActionOf(window, back)->trigger();
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(window->isVisible());
    window->ShowForward();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(StateOf(window).full, c.full);
    EXPECT_EQ(StateOf(window).topmost, c.topmost);
    EXPECT_EQ(window->frameGeometry(), place);
    EXPECT_EQ(bar->isVisible(), !c.full);
    EXPECT_EQ(scrolled->y(), scrolledTo) << "scrolled as it was left";
    // Applied again as it is shown (a native window made anew would lack it).
    ASSERT_GT(fake.topmost.size(), calls);
    EXPECT_EQ(fake.topmost.back().window, window);
    EXPECT_EQ(fake.topmost.back().on, c.topmost) << "the flag kept, not taken back";
  }
}

// Shows a window (offscreen: no frame, so the outer size is the window's).
inline void ShowAndWait(QWidget* window) {
  window->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
}

}  // namespace tavolen::testing
