// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The window-manager layer on scripted services, and the rules it keeps.
#include <gtest/gtest.h>

#include <QDialog>
#include <QTest>
#include <QWidget>

#include "fake_platform.h"
#include "platform/window_manager.h"
#include "ui/menu_text.h"

namespace tavolen::platform {
namespace {

TEST(FrameHints, BothBitSetsGiveEachFrameExactlyItsButtons) {
  struct Case {
    Frame frame;
    MotifHints hints;  // flags, functions, decorations
  };
  const Case cases[] = {
      {Frame::TitleOnly, {3, 4, 10}},     // move; border and title
      {Frame::Minimisable, {3, 44, 58}},  // move, minimise, close; border, title, menu, minimise
      {Frame::Standard, {3, 1, 1}},       // all
  };
  for (const Case& c : cases) EXPECT_EQ(HintsFor(c.frame), c.hints) << static_cast<int>(c.frame);
}

TEST(Centring, DropsTheRemainderAndKeepsALargeWindowAtTheEdge) {
  struct Case {
    QSize outer, screen;
    QPoint at;
  };
  const Case cases[] = {
      {{7080, 3720}, {9600, 7200}, {1260, 1740}},
      {{9600 - 2521, 7200 - 2521}, {9600, 7200}, {1260, 1260}},
      {{9599, 7199}, {9600, 7200}, {0, 0}},
      {{9600, 7200}, {9600, 7200}, {0, 0}},
      {{12000, 3720}, {9600, 7200}, {0, 1740}},
      {{7080, 9000}, {9600, 7200}, {1260, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(CentredTwips(c.outer, c.screen), c.at) << c.outer.width();
}

TEST(KeptInside, AWindowIsKeptInsideItsTopLeftCornerWinning) {
  const QRect area(0, 30, 1000, 700);  // a panel above
  EXPECT_EQ(KeptInside({100, 100}, {200, 100}, area), QPoint(100, 100));
  EXPECT_EQ(KeptInside({900, 700}, {200, 100}, area), QPoint(800, 630));
  EXPECT_EQ(KeptInside({-50, 0}, {200, 100}, area), QPoint(0, 30));
  EXPECT_EQ(KeptInside({500, 500}, {2000, 1000}, area), QPoint(0, 30)) << "larger than the area";
}

// _NET_FRAME_EXTENTS come in device pixels; the window is placed in
// logical ones. openbox's frame is 1, 1, 21, 1 at every scale.
TEST(FrameExtents, DevicePixelsBecomeLogicalAtEachScaleFactor) {
  struct Case {
    qreal ratio;
    QMargins device, logical;
  };
  const Case cases[] = {
      {1.0, {1, 21, 1, 1}, {1, 21, 1, 1}},    {1.25, {1, 21, 1, 1}, {1, 17, 1, 1}},
      {1.5, {1, 21, 1, 1}, {1, 14, 1, 1}},    {2.0, {1, 21, 1, 1}, {1, 11, 1, 1}},
      {1.5, {3, 30, 3, 3}, {2, 20, 2, 2}},    {2.0, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(LogicalMargins(c.device, c.ratio), c.logical) << c.ratio;
}

TEST(Twips, FifteenToAPixelBothWays) {
  EXPECT_EQ(Px(5985), 399);
  EXPECT_EQ(Px(14), 0);
  EXPECT_EQ(Twips(399), 5985);
}

class Managed : public ::testing::Test {
 protected:
  void SetUp() override { Install(&fake); }
  void TearDown() override { Install(nullptr); }
  testing::FakeServices fake;
};

TEST_F(Managed, EveryShowTellsTheFrameAndTheTopmostState) {
  QDialog dialog;
  auto* managed = new ManagedWindow(&dialog, Frame::TitleOnly);
  const Qt::WindowFlags flags = dialog.windowFlags();
  for (Qt::WindowType hint : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                              Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
    EXPECT_FALSE(flags.testFlag(hint)) << hint;
  managed->SetTopmost(true);
  for (int show = 0; show < 2; ++show) {
    fake.frameHints.clear();
    fake.topmost.clear();
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(fake.frameHints.size(), 1u) << show;
    EXPECT_EQ(fake.frameHints[0].hints, HintsFor(Frame::TitleOnly));
    ASSERT_FALSE(fake.topmost.empty());
    EXPECT_TRUE(fake.topmost.back().on) << "on again as it is shown";
    dialog.hide();
  }
  EXPECT_TRUE(managed->topmost());
  EXPECT_EQ(ManagedWindow::Of(&dialog), managed);
}

TEST_F(Managed, TheFrameHintsFollowATopmostChange) {
  QWidget window;
  auto* managed = new ManagedWindow(&window, Frame::Minimisable);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  fake.frameHints.clear();
  managed->SetTopmost(true);
  ASSERT_EQ(fake.frameHints.size(), 1u) << "Qt writes its own hints with a changed flag";
  EXPECT_EQ(fake.frameHints[0].hints, HintsFor(Frame::Minimisable));
}

// Asked early, the window manager is asked for the frame with the frame's
// hints, its native window made; once, before the window is first shown.
// Another window is asked only as it is shown (FrameBeforeShow).
TEST_F(Managed, TheFrameIsAskedForEarlyOnlyWhenSaidAndOnce) {
  QWidget early, late;
  auto* managed = new ManagedWindow(&early, Frame::Minimisable);
  new ManagedWindow(&late, Frame::TitleOnly);
  managed->AskFrameEarly();
  ASSERT_EQ(fake.frameQuestions.size(), 1u);
  EXPECT_EQ(fake.frameQuestions[0].window, &early);
  EXPECT_EQ(fake.frameQuestions[0].hints, HintsFor(Frame::Minimisable));
  EXPECT_TRUE(early.testAttribute(Qt::WA_WState_Created)) << "the native window is made";
  early.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&early));
  managed->AskFrameEarly();
  late.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&late));
  EXPECT_EQ(fake.frameQuestions.size(), 1u) << "once, before the first show; none for the other";
}

TEST_F(Managed, AHiddenWindowKeepsWhereItLastStood) {
  QWidget window;
  auto* managed = new ManagedWindow(&window, Frame::Standard);
  window.resize(200, 100);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  managed->MoveOuter({70, 40});
  ASSERT_TRUE(QTest::qWaitFor([&] { return managed->OuterPosition() == QPoint(70, 40); }, 2000));
  window.hide();
  EXPECT_EQ(managed->OuterPosition(), QPoint(70, 40));
}

TEST(MenuText, OneAccessKeyTheOneThatTriggers) {
  struct Case {
    const char* caption;
    const char* shown;
  };
  const Case cases[] = {
      {"&E&xit", "&Exit"}, {"E&xit", "E&xit"},   {"O&n", "O&n"},
      {"Fish && &Chips", "Fish && &Chips"},      {"Plain", "Plain"}, {"End&", "End"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ui::MenuText(QString::fromUtf8(c.caption)), QString::fromUtf8(c.shown)) << c.caption;
}

}  // namespace
}  // namespace tavolen::platform
