// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The compact view: what it shows, how it goes back, staying on top.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QFontMetrics>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>
#include <functional>
#include <memory>

#include "engine/catalogue.h"
#include "fake_platform.h"
#include "main_window_fixture.h"
#include "platform/qt_services.h"
#include "platform/single_instance.h"
#include "settings/settings.h"
#include "ui/frmmain.h"
#include "ui/frmsmall.h"
#include "ui/helpwindow.h"

namespace tavolen {
namespace {

using platform::Answer;
using platform::Icon;
using ui::FrmMain;

class MainWindow : public testing::MainWindowFixture {};

class CompactView : public MainWindow {
 protected:
  ui::FrmSmall* OpenSmall() {
    Find<QAction>("mnuview2small")->trigger();
    ui::FrmSmall* small = app->compactView();
    EXPECT_NE(small, nullptr);
    if (small) {
      EXPECT_TRUE(QTest::qWaitForWindowActive(small));
    }
    return small;
  }
  QString Label(ui::FrmSmall* small, const char* name) {
    auto* label = small->findChild<QLabel*>(QString::fromLatin1(name));
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text() : QString();
  }
  bool BackInMain() {
    return QTest::qWaitFor([&] { return app->compactView() == nullptr && main->isVisible(); }, 3000) &&
           QTest::qWaitForWindowActive(main.get());
  }
};

TEST_F(CompactView, NothingChosenShowsOnlyTheFixedText) {
  Open();
  ui::FrmSmall* small = OpenSmall();
  ASSERT_NE(small, nullptr);
  EXPECT_FALSE(main->isVisible()) << "it takes the main window's place";
  EXPECT_EQ(small->windowTitle(), QStringLiteral("Small (press Esc or click below to return)"));
  EXPECT_EQ(small->size(), QSize(265, 47));
  EXPECT_EQ(small->pos(), QPoint(3, 23));
  EXPECT_TRUE(small->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(small->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                       Qt::WindowSystemMenuHint));
  EXPECT_EQ(Label(small, "lbl1"), QStringLiteral("Quantity:----------------------->"));
  for (const char* name : {"lbl2", "lbl3", "lbl4", "lbl5", "lbl6"}) EXPECT_EQ(Label(small, name), QString()) << name;
}

TEST_F(CompactView, ShowsTheConversionAsItStoodWithItsColoursAndAlignments) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"));
  Type(QStringLiteral("10"));
  ASSERT_EQ(Result(), QStringLiteral("32.808"));
  ui::FrmSmall* small = OpenSmall();
  ASSERT_NE(small, nullptr);
  const struct {
    const char* name;
    QString text;
    QRgb colour;
    Qt::Alignment alignment;
    QRect geometry;
  } rows[] = {
      {"lbl1", QStringLiteral("Quantity:----------------------->"), 0x800080, Qt::AlignRight, {0, 0, 145, 13}},
      {"lbl4", QStringLiteral("Length"), 0x0000FF, Qt::AlignLeft, {144, 0, 121, 13}},
      {"lbl2", QStringLiteral("metre (m)"), 0xD00000, Qt::AlignLeft, {0, 16, 145, 13}},
      {"lbl5", QStringLiteral("10"), 0x0000FF, Qt::AlignRight, {144, 16, 121, 13}},
      {"lbl3", QStringLiteral("foot (ft)"), 0xD00000, Qt::AlignLeft, {0, 32, 145, 13}},
      {"lbl6", QStringLiteral("32.808"), 0x0000FF, Qt::AlignRight, {144, 32, 121, 13}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    auto* label = small->findChild<QLabel*>(QString::fromLatin1(row.name));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), row.text);
    EXPECT_EQ(label->palette().color(QPalette::WindowText).rgb() & 0xFFFFFF, row.colour);
    EXPECT_TRUE(label->alignment() & row.alignment);
    EXPECT_EQ(label->geometry(), row.geometry);
    EXPECT_LE(QFontMetrics(label->font()).height(), 13) << "each row fits its 195 twips";
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << "nothing cut";
  }
}

TEST_F(CompactView, EscEnterAndAnyClickGoBackOtherKeysDoNothing) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"));
  Type(QStringLiteral("10"));
  const std::vector<std::pair<std::string, std::function<void(ui::FrmSmall*)>>> ways = {
      {"Esc", [](ui::FrmSmall* s) { QTest::keyClick(s, Qt::Key_Escape); }},
      {"Enter", [](ui::FrmSmall* s) { QTest::keyClick(s, Qt::Key_Return); }},
      {"keypad Enter", [](ui::FrmSmall* s) { QTest::keyClick(s, Qt::Key_Enter); }},
      {"click on the background", [](ui::FrmSmall* s) { QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(264, 46)); }},
      {"click on lbl1", [](ui::FrmSmall* s) { QTest::mouseClick(s->findChild<QLabel*>("lbl1"), Qt::LeftButton); }},
      {"click on lbl6", [](ui::FrmSmall* s) { QTest::mouseClick(s->findChild<QLabel*>("lbl6"), Qt::LeftButton); }},
      {"closed by the window manager", [](ui::FrmSmall* s) { s->close(); }},
  };
  for (const auto& [name, way] : ways) {
    SCOPED_TRACE(name);
    ui::FrmSmall* small = OpenSmall();
    ASSERT_NE(small, nullptr);
    for (Qt::Key key : {Qt::Key_A, Qt::Key_Space, Qt::Key_Tab, Qt::Key_F2}) QTest::keyClick(small, key);
    EXPECT_TRUE(small->isVisible()) << "other keys do nothing";
    EXPECT_FALSE(main->isVisible());
    decimalPlaces = 1;
    way(small);
    EXPECT_TRUE(BackInMain());
    EXPECT_EQ(Result(), QStringLiteral("32.8")) << "the return recomputes";
    decimalPlaces = 3;
    main->Calculate();
  }
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(CompactView, StaysTopmostAndLeavesAnAlwaysOnTopMainWindowTopmost) {
  fake.screenWidth = 800;
  Open();
  EXPECT_FALSE(Action("mnusmall")->isEnabled()) << "menu bar: greyed over 681 pixels";
  Action("mnualwaystoponoff0")->trigger();
  ui::FrmSmall* small = OpenSmall();  // the pop-up item always works
  ASSERT_NE(small, nullptr);
  auto calls = [&](QWidget* w) {
    int n = 0;
    for (const auto& c : fake.topmost) n += c.window == w && c.on;
    return n;
  };
  const int before = calls(small);
  EXPECT_GE(before, 1);
  main->show();  // another window takes the focus, then the strip gets it back
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  main->hide();
  small->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(small));
  EXPECT_GT(calls(small), before) << "topmost again when it gets the focus";
  QTest::keyClick(small, Qt::Key_Escape);
  ASSERT_TRUE(BackInMain());
  EXPECT_EQ(fake.topmost.back().window, main.get());
  EXPECT_TRUE(fake.topmost.back().on);
  EXPECT_TRUE(Action("mnualwaystoponoff0")->isChecked());
}

TEST_F(CompactView, ASecondStartBringsTheCompactViewForwardNotTheMainWindow) {
  Open();
  ui::FrmSmall* small = OpenSmall();
  ASSERT_NE(small, nullptr);
  small->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return small->isMinimized(); }, 2000));
  app->BringForward();  // what a second start asks for
  EXPECT_FALSE(main->isVisible()) << "only one of the two windows is on the screen";
  ASSERT_EQ(app->compactView(), small);
  EXPECT_FALSE(small->isMinimized());
  EXPECT_TRUE(small->isVisible());
  EXPECT_TRUE(QTest::qWaitForWindowActive(small));
  QTest::keyClick(small, Qt::Key_Escape);
  EXPECT_TRUE(BackInMain());
}

TEST_F(CompactView, TheMenuBarItemOpensItOnSmallScreens) {
  fake.screenWidth = 640;
  Open();
  ASSERT_TRUE(Action("mnusmall")->isEnabled());
  Action("mnusmall")->trigger();
  ASSERT_NE(app->compactView(), nullptr);
  EXPECT_TRUE(app->compactView()->isVisible());
  EXPECT_FALSE(main->isVisible());
}

// ---- activation -----------------------------------------------------------------

}  // namespace
}  // namespace tavolen
