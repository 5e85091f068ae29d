// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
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

const QString kTooBig = QStringLiteral(
    "You have entered a number that is too big to calculate! Please re=enter your value!");

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override { platform::Install(&fake); }
  void TearDown() override {
    const bool ended = window && window->HasEnded();
    window.reset();
    platform::Install(nullptr);
    if (ended) {
      // The program's end asked the event loop to quit; a loop run and left
      // here clears that, so later modal windows still run theirs.
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
      QCoreApplication::exec();
    }
  }

  void WriteIni(const QByteArray& text) {
    QFile file(fake.IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  QByteArray ReadIni() {
    QFile file(fake.IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  FrmMain& Open() {
    window = std::make_unique<FrmMain>();
    window->show();
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    return *window;
  }

  template <typename T>
  T* Find(const char* name) {
    T* widget = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
  }
  QComboBox* List(const char* name) { return Find<QComboBox>(name); }
  QLineEdit* Value() { return Find<QLineEdit>("txtunit1"); }
  QString Result() { return Find<QLabel>("lblconv")->text(); }
  QAction* Action(const char* name) { return Find<QAction>(name); }

  // As the user picks an entry: the list changes and reports the pick.
  void Pick(const char* list, const QString& text) {
    QComboBox* box = List(list);
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  void Choose(const QString& quantity, const QString& from, const QString& to) {
    Pick("cboquantity", quantity);
    if (!from.isEmpty()) Pick("cbounit1", from);
    if (!to.isEmpty()) Pick("cbounit2", to);
  }
  void Type(const QString& text) {
    Value()->setFocus();
    QTest::keyClicks(Value(), text);
  }
  void ClickOn(const char* name) {
    QWidget* widget = Find<QWidget>(name);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
  }
  // The user goes to another window of the program and comes back.
  void ReturnFromAnotherWindow() {
    QWidget other;
    other.setWindowTitle(QStringLiteral("another window of the program"));
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  // What a real double click delivers: click, then the double click.
  static void DoubleClick(QWidget* widget, QPoint at = QPoint(4, 4)) {
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(at), widget->mapToGlobal(QPointF(at)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dbl);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
  }
  QStringList Items(const char* list) {
    QStringList items;
    for (int i = 0; i < List(list)->count(); ++i) items << List(list)->itemText(i);
    return items;
  }

  testing::FakeServices fake;
  std::unique_ptr<FrmMain> window;
};

TEST_F(MainWindow, ConvertsWhileTheUserTypes) {
  Open();
  Choose(QStringLiteral("Pressure and Stress"), QStringLiteral("atmospheres (atm)"),
         QStringLiteral("psi (lbf/in²)"));
  Type(QStringLiteral("2"));
  EXPECT_EQ(Result(), QStringLiteral("29.390"));
  Type(QStringLiteral("0"));
  EXPECT_EQ(Value()->text(), QStringLiteral("20"));
  EXPECT_EQ(Result(), QStringLiteral("293.896"));
  QTest::keyClick(Value(), Qt::Key_Backspace);
  QTest::keyClick(Value(), Qt::Key_Backspace);
  EXPECT_EQ(Result(), QString()) << "an empty value box empties the result";
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(MainWindow, StartsWithNothingChosenAndTheFirstListFocused) {
  Open();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavolen 3.0"));
  EXPECT_EQ(List("cboquantity")->count(), 32);
  EXPECT_EQ(List("cboquantity")->currentIndex(), -1);
  EXPECT_EQ(List("cbounit1")->count(), 0);
  EXPECT_EQ(List("cbounit2")->count(), 0);
  EXPECT_EQ(Value()->text(), QString());
  EXPECT_EQ(Result(), QString());
  EXPECT_EQ(Value()->maxLength(), 20);
  EXPECT_TRUE(List("cboquantity")->hasFocus());
  EXPECT_FALSE(List("cboquantity")->isEditable());
  // Tab order: quantity, initial unit, final unit, value.
  for (QWidget* next : std::initializer_list<QWidget*>{List("cbounit1"), List("cbounit2"), Value(), List("cboquantity")}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
  EXPECT_EQ(window->centralWidget()->size(), QSize(399, 133));
  EXPECT_EQ(Find<QWidget>("txtunit1")->geometry(), QRect(232, 64, 161, 19));
  EXPECT_EQ(Find<QWidget>("lblconv")->geometry(), QRect(232, 104, 161, 19));
  EXPECT_EQ(Find<QWidget>("cbounit2")->geometry(), QRect(8, 104, 213, 20));
}

TEST_F(MainWindow, ListsSortWithoutRegardToCase) {
  Open();
  EXPECT_EQ(Items("cboquantity").first(), QStringLiteral("Acceleration"));
  EXPECT_EQ(Items("cboquantity").last(), QStringLiteral("Volume (Liquid)"));
  Pick("cboquantity", QStringLiteral("Acceleration"));
  const QStringList units = Items("cbounit1");
  EXPECT_EQ(units, Items("cbounit2"));
  EXPECT_LT(units.indexOf(QStringLiteral("g (g)")), units.indexOf(QStringLiteral("Galileo (Gal)")));
  QStringList sorted = units;
  std::sort(sorted.begin(), sorted.end(),
            [](const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(units, sorted);
}

TEST_F(MainWindow, PickingAQuantityClearsValueResultAndUnits) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"));
  Type(QStringLiteral("1"));
  ASSERT_EQ(Result(), QStringLiteral("3.281"));
  Pick("cboquantity", QStringLiteral("Time"));
  EXPECT_EQ(Value()->text(), QString());
  EXPECT_EQ(Result(), QString());
  EXPECT_EQ(List("cbounit1")->currentIndex(), -1);
  EXPECT_EQ(List("cbounit2")->currentIndex(), -1);
  EXPECT_EQ(List("cbounit1")->count(), 14);
  EXPECT_EQ(List("cbounit1")->findText(QStringLiteral("metre (m)")), -1);
  EXPECT_TRUE(window->selectionText().isEmpty());
  EXPECT_TRUE(window->finalUnitText().isEmpty());
}

TEST_F(MainWindow, EveryTriggerRecomputes) {
  Open();
  Type(QStringLiteral("5"));  // before any quantity: nothing to convert
  EXPECT_EQ(Result(), QString());
  Pick("cboquantity", QStringLiteral("Length"));
  EXPECT_EQ(Value()->text(), QString()) << "picking a quantity empties the value box";

  Pick("cbounit2", QStringLiteral("foot (ft)"));
  Type(QStringLiteral("1"));
  EXPECT_EQ(Result(), QString()) << "no initial unit: nothing shown";
  Pick("cbounit1", QStringLiteral("metre (m)"));
  EXPECT_EQ(Result(), QStringLiteral("3.281"));
  Pick("cbounit2", QStringLiteral("inch (in)"));
  EXPECT_EQ(Result(), QStringLiteral("39.370"));
  Pick("cbounit1", QStringLiteral("foot (ft)"));
  EXPECT_EQ(Result(), QStringLiteral("12.000"));

  // Enter recomputes and inserts nothing; a new number of places shows then.
  decimalPlaces = 1;
  QTest::keyClick(Value(), Qt::Key_Return);
  EXPECT_EQ(Value()->text(), QStringLiteral("1"));
  EXPECT_EQ(Result(), QStringLiteral("12.0"));
  QTest::keyClick(Value(), Qt::Key_Enter);
  EXPECT_EQ(Value()->text(), QStringLiteral("1"));

  // Coming back from another window of the program recomputes too.
  decimalPlaces = 2;
  ReturnFromAnotherWindow();
  EXPECT_EQ(Result(), QStringLiteral("12.00"));

  // So does a click on a label or the background, once something is chosen.
  decimalPlaces = 0;
  ClickOn("lblquantity");
  EXPECT_EQ(Result(), QStringLiteral("12"));
  decimalPlaces = 3;
  ClickOn("client");
  EXPECT_EQ(Result(), QStringLiteral("12.000"));
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(MainWindow, AReadingFailureKeepsTheLastResult) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("centimetre (cm)"));
  Type(QStringLiteral("12"));
  ASSERT_EQ(Result(), QStringLiteral("1200.000"));
  for (const char* more : {"a", "b"}) {
    Type(QString::fromLatin1(more));
    EXPECT_EQ(Result(), QStringLiteral("1200.000"));
  }
  Value()->setText(QStringLiteral("   "));
  EXPECT_EQ(Result(), QStringLiteral("1200.000")) << "blanks only are no number";
  Value()->setText(QStringLiteral("-"));
  EXPECT_EQ(Result(), QStringLiteral("1200.000"));
  EXPECT_EQ(Value()->text(), QStringLiteral("-"));
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(MainWindow, MassReadsTheValueLeniently) {
  Open();
  Choose(QStringLiteral("Mass"), QStringLiteral("kilogram (kg)"), QStringLiteral("pound (lb)"));
  Type(QStringLiteral("12kg"));
  EXPECT_EQ(Result(), QStringLiteral("26.455"));
  Value()->setText(QStringLiteral("abc"));
  EXPECT_EQ(Result(), QStringLiteral(".000"));
  Value()->setText(QStringLiteral("  "));
  EXPECT_EQ(Result(), QStringLiteral(".000"));
}

TEST_F(MainWindow, OverflowShowsTheMessageThenEmptiesValueAndResult) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("kilometre (km)"));
  Type(QStringLiteral("5"));
  ASSERT_EQ(Result(), QStringLiteral(".005"));
  Pick("cboquantity", QStringLiteral("Length"));
  Pick("cbounit1", QStringLiteral("kilometre (km)"));  // no final unit chosen
  QString valueWhileShown, resultWhileShown;
  fake.answers.push_back(Answer::Ok);
  fake.onMessage = [&] {
    valueWhileShown = Value()->text();
    resultWhileShown = Result();
  };
  Value()->setText(QStringLiteral("1e308"));
  ASSERT_EQ(fake.asked.size(), 1u);
  EXPECT_EQ(fake.asked[0].text, kTooBig);
  EXPECT_EQ(fake.asked[0].title, QStringLiteral("Try Again."));
  EXPECT_EQ(fake.asked[0].icon, Icon::Stop);
  EXPECT_EQ(fake.asked[0].buttons, platform::Buttons::Ok);
  EXPECT_EQ(valueWhileShown, QStringLiteral("1e308")) << "cleared after the box is closed";
  EXPECT_EQ(Value()->text(), QString());
  EXPECT_EQ(Result(), QString());
  // The units stay chosen: a new value converts at once.
  Pick("cbounit2", QStringLiteral("metre (m)"));
  Type(QStringLiteral("2"));
  EXPECT_EQ(Result(), QStringLiteral("2000.000"));
  EXPECT_EQ(fake.asked.size(), 1u);
}

TEST_F(MainWindow, OverflowOnTheWayOutAlsoReports) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("femtometre (fermi)  (fm)"));
  fake.answers.push_back(Answer::Ok);
  Type(QStringLiteral("1e300"));
  ASSERT_EQ(fake.asked.size(), 1u);
  EXPECT_EQ(fake.asked[0].text, kTooBig);
  EXPECT_EQ(Value()->text(), QString());
}

TEST_F(MainWindow, ClickBeforeChoosingPromptsAndFocusesTheQuantityList) {
  Open();
  fake.answers.push_back(Answer::Ok);
  ClickOn("lblconv");
  ASSERT_EQ(fake.asked.size(), 1u);
  EXPECT_EQ(fake.asked[0].text, QStringLiteral("Please select a quantity and units."));
  EXPECT_EQ(fake.asked[0].title, QStringLiteral("Try again."));
  EXPECT_EQ(fake.asked[0].icon, Icon::Information);

  Pick("cboquantity", QStringLiteral("Length"));
  Value()->setFocus();
  fake.answers.push_back(Answer::Ok);
  ClickOn("lblquantity");  // right after a pick the conversion ran with no units
  ASSERT_EQ(fake.asked.size(), 2u);
  EXPECT_TRUE(List("cboquantity")->hasFocus());

  // A conversion attempt that stops at the empty value box leaves the
  // quantity's name behind, and a click then only recomputes.
  ReturnFromAnotherWindow();
  EXPECT_EQ(window->selectionText(), QStringLiteral("Length"));
  ClickOn("lblquantity");
  EXPECT_EQ(fake.asked.size(), 2u);

  Pick("cboquantity", QStringLiteral("Length"));
  Pick("cbounit1", QStringLiteral("metre (m)"));
  for (const char* name : {"lblquantity", "Label1", "lblunit1", "lblunit2", "lbltxtunit1", "Image1", "client"})
    ClickOn(name);
  EXPECT_EQ(fake.asked.size(), 2u) << "with a unit chosen a click only recomputes";
}

TEST_F(MainWindow, ValueBoxSelectsAllOnFocusAndKeepsCtrlCVForTheMenu) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"));
  Type(QStringLiteral("99"));
  List("cbounit2")->setFocus();
  Value()->setFocus();
  QTest::qWait(10);
  EXPECT_EQ(Value()->selectedText(), QStringLiteral("99"));
  QApplication::clipboard()->setText(QStringLiteral("7"));  // the desktop's: not read behind the seam
  fake.clipboard = QStringLiteral("5");
  Value()->deselect();
  Value()->setCursorPosition(2);
  QTest::keyClick(Value(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Value()->text(), QStringLiteral("5")) << "the menu's paste replaces the whole value";
  EXPECT_EQ(Result(), QStringLiteral("16.404"));
}

TEST_F(MainWindow, PopupMenuOnRightClickOfBackgroundIconAndLabelsOnly) {
  Open();
  auto* popup = Find<QMenu>("mnuview2");
  for (const char* name : {"lblconv", "Image1", "client", "lblquantity"}) {
    QTest::mouseClick(Find<QWidget>(name), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_TRUE(popup->isVisible()) << name;
    popup->hide();
  }
  for (const char* name : {"txtunit1", "cboquantity"}) {
    QTest::mousePress(Find<QWidget>(name), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(popup->isVisible()) << name;
  }
  EXPECT_TRUE(fake.asked.empty()) << "a right click is no click";
  QStringList captions;
  for (QAction* a : popup->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions, (QStringList{"&Physical Constants...", "&Metric Prefix Table...", "-", "&Set Options...", "-",
                                   "&Copy converted result", "&Paste", "-", "&Small...", "-", "&E&xit"}));
}

TEST_F(MainWindow, MenuBarCaptionsAndShortcuts) {
  Open();
  QStringList bar;
  for (QAction* a : window->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&View", "&Always On Top", "&Small...", "&Help"}));
  EXPECT_EQ(Action("mnueditedit0")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(Action("mnueditedit1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
  EXPECT_EQ(Action("mnuviewcalc")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_EQ(Action("mnufileexit")->text(), QStringLiteral("E&xit"));
  EXPECT_EQ(Action("mnuhelpabout")->text(), QStringLiteral("&About Tavolen 3.0..."));
}

TEST_F(MainWindow, SmallIsGreyedOnWideScreensOnly) {
  fake.screenWidth = 800;
  Open();
  EXPECT_FALSE(Action("mnusmall")->isEnabled());
  window.reset();
  fake.screenWidth = 640;
  Open();
  EXPECT_TRUE(Action("mnusmall")->isEnabled());
}

TEST_F(MainWindow, ClockOnAndOff) {
  Open();
  auto* clock = Find<QLabel>("lblclock");
  auto* image = Find<QLabel>("Image1");
  EXPECT_FALSE(clock->isVisible()) << "no settings file: the clock is off";
  EXPECT_EQ(image->pos(), QPoint(296, 8));
  EXPECT_TRUE(Action("mnufileoptclockonoff1")->isChecked());

  Action("mnufileoptclockonoff0")->trigger();
  EXPECT_TRUE(clock->isVisible());
  EXPECT_EQ(image->pos(), QPoint(248, 8));
  EXPECT_TRUE(Action("mnufileoptclockonoff0")->isChecked());
  EXPECT_FALSE(Action("mnufileoptclockonoff1")->isChecked());
  fake.time = QStringLiteral("3:07:46 PM");
  EXPECT_TRUE(QTest::qWaitFor([&] { return clock->text() == fake.time; }, 2000)) << "the timer keeps it current";

  // Twice on and off ends off; the icon's double click toggles too.
  for (int i = 0; i < 2; ++i) {
    Action("mnufileoptclockonoff0")->trigger();
    Action("mnufileoptclockonoff1")->trigger();
  }
  EXPECT_FALSE(clock->isVisible());
  EXPECT_EQ(image->pos(), QPoint(296, 8));
  QTest::mouseDClick(image, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_TRUE(clock->isVisible());
  QTest::mouseDClick(image, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_FALSE(clock->isVisible());
  EXPECT_EQ(ReadIni(), QByteArray()) << "the clock state is written only at the end";
}

TEST_F(MainWindow, ADoubleClickIsOneClickThenTheDoubleClick) {
  Open();
  auto* image = Find<QLabel>("Image1");
  fake.answers.push_back(Answer::Ok);
  // What a real double click delivers, releases included.
  QTest::mousePress(image, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(4, 4));
  QTest::mousePress(image, Qt::LeftButton, {}, QPoint(4, 4));
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(4, 4), image->mapToGlobal(QPointF(4, 4)),
                  Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(image, &dbl);
  QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(4, 4));
  EXPECT_EQ(fake.asked.size(), 1u) << "nothing chosen: one prompt, not two";
  EXPECT_TRUE(Find<QLabel>("lblclock")->isVisible());
}

TEST_F(MainWindow, AlwaysOnTopAppliesAndIsReappliedOnStateChanges) {
  Open();
  EXPECT_TRUE(Action("mnualwaystoponoff1")->isChecked());
  ASSERT_FALSE(fake.topmost.empty());
  EXPECT_FALSE(fake.topmost.back().on);
  Action("mnualwaystoponoff0")->trigger();
  EXPECT_TRUE(fake.topmost.back().on);
  EXPECT_EQ(fake.topmost.back().window, window.get());
  EXPECT_FALSE(Action("mnualwaystoponoff1")->isChecked());
  fake.topmost.clear();
  window->showMinimized();
  window->showNormal();
  ASSERT_FALSE(fake.topmost.empty());
  EXPECT_TRUE(fake.topmost.back().on);
  Action("mnualwaystoponoff1")->trigger();
  EXPECT_FALSE(fake.topmost.back().on);
}

TEST_F(MainWindow, StartsFromTheSettingsFile) {
  WriteIni("[Settings]\r\nClock=01\r\ntop=1000\r\nleft=500\r\nnumericformatting=1\r\n"
           "[units]\r\nacceleration=0\r\nangle=01\r\narea=\r\nlength=1\r\nvolume(dry)=0\r\n");
  Open();
  EXPECT_EQ(window->pos(), QPoint(33, 66));
  EXPECT_TRUE(Find<QLabel>("lblclock")->isVisible());
  EXPECT_EQ(Find<QLabel>("lblclock")->text(), fake.time);
  EXPECT_EQ(Find<QLabel>("Image1")->pos(), QPoint(248, 8));
  const QStringList items = Items("cboquantity");
  EXPECT_EQ(items.size(), 28);
  for (const char* hidden : {"Acceleration", "Angle", "Area", "Volume (Dry)"})
    EXPECT_FALSE(items.contains(QString::fromLatin1(hidden))) << hidden;
  EXPECT_TRUE(items.contains(QStringLiteral("Volume (Liquid)")));
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"));
  Type(QStringLiteral("1"));
  EXPECT_EQ(Result(), QStringLiteral("3.3"));
}

TEST_F(MainWindow, EveryQuantityHiddenLeavesAnEmptyList) {
  QByteArray ini = "[units]\n";
  for (const Quantity& q : Catalogue()) ini += QByteArray(q.settingsKey.data(), q.settingsKey.size()) + "=0\n";
  WriteIni(ini);
  Open();
  EXPECT_EQ(List("cboquantity")->count(), 0);
}

TEST_F(MainWindow, ClosingWritesTheFourKeys) {
  WriteIni("; kept\n[settings]\ntop=1000\nleft=500\nclock=0\nnumericformatting=7\n");
  Open();
  EXPECT_EQ(decimalPlaces, 3);
  Action("mnufileoptclockonoff0")->trigger();
  window->close();
  EXPECT_TRUE(window->HasEnded());
  EXPECT_EQ(ReadIni(), QByteArray("; kept\n[settings]\ntop=1000\nleft=500\nclock=1\nnumericformatting=3\n"));
  EXPECT_TRUE(fake.asked.empty()) << "the close box does not ask";
}

TEST_F(MainWindow, ClosingAfterAMoveWritesTheNewPosition) {
  Open();
  window->move(100, 40);
  QTest::qWait(10);
  window->close();
  EXPECT_EQ(GetINI("settings", "left", ""), "1500");
  EXPECT_EQ(GetINI("settings", "top", ""), "600");
  EXPECT_EQ(GetINI("settings", "numericformatting", ""), "3");
  EXPECT_EQ(GetINI("settings", "clock", ""), "0");
}

TEST_F(MainWindow, ExitAsksAndWithYesEndsWithoutWriting) {
  WriteIni("[settings]\ntop=1000\nleft=500\n");
  Open();
  window->move(100, 40);
  fake.answers = {Answer::Cancel, Answer::No};
  Action("mnufileexit")->trigger();
  Find<QAction>("mnuview2exit")->trigger();
  EXPECT_FALSE(window->HasEnded());
  ASSERT_EQ(fake.asked.size(), 2u);
  EXPECT_EQ(fake.asked[0].text, QStringLiteral("Are you sure you want to exit Tavolen 2.0?"));
  EXPECT_EQ(fake.asked[0].title, QStringLiteral("See Ya!"));
  EXPECT_EQ(fake.asked[0].icon, Icon::Stop);
  EXPECT_EQ(fake.asked[0].buttons, platform::Buttons::YesNoCancel);
  EXPECT_EQ(fake.asked[0].defaultButton, Answer::Yes);
  EXPECT_EQ(fake.beeps, 2);

  fake.answers = {Answer::Yes};
  Action("mnufileexit")->trigger();
  EXPECT_TRUE(window->HasEnded());
  window->close();  // the window going away afterwards writes nothing either
  EXPECT_EQ(ReadIni(), QByteArray("[settings]\ntop=1000\nleft=500\n"));
}

TEST_F(MainWindow, ASecondStartBringsTheFirstForward) {
  Open();
  platform::SingleInstance first(fake.InstancePath());
  ASSERT_TRUE(first.Claim());
  QObject::connect(&first, &platform::SingleInstance::activationRequested, window.get(), &FrmMain::BringForward);
  platform::SingleInstance second(fake.InstancePath());
  EXPECT_FALSE(second.Claim());

  window->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }, 2000));
  bool answered = false;
  QThread* asker = QThread::create([&] { answered = platform::SingleInstance::Ask(fake.InstancePath(), 5000) == platform::SingleInstance::Answer::Activated; });
  asker->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return asker->isFinished(); }, 10000));
  asker->wait();
  delete asker;
  EXPECT_TRUE(answered);
  EXPECT_FALSE(window->isMinimized());
  EXPECT_TRUE(window->isVisible());
}

// ---- clipboard ---------------------------------------------------------------

// The four ways in to each command.
enum class Way { Menu, Shortcut, ShortcutInAList, Popup, DoubleClick };
const Way kWays[] = {Way::Menu, Way::Shortcut, Way::ShortcutInAList, Way::Popup, Way::DoubleClick};
const char* WayName(Way way) {
  switch (way) {
    case Way::Menu: return "Edit menu";
    case Way::Shortcut: return "shortcut in the value box";
    case Way::ShortcutInAList: return "shortcut in a list";
    case Way::Popup: return "pop-up menu";
    case Way::DoubleClick: return "double click";
  }
  return "";
}

class Clipboard : public MainWindow {
 protected:
  void Copy(Way way) {
    switch (way) {
      case Way::Menu: Action("mnueditedit0")->trigger(); break;
      case Way::Shortcut:
        Value()->setFocus();
        QTest::keyClick(Value(), Qt::Key_C, Qt::ControlModifier);
        break;
      case Way::ShortcutInAList:
        List("cbounit2")->setFocus();
        QTest::keyClick(List("cbounit2"), Qt::Key_C, Qt::ControlModifier);
        break;
      case Way::Popup: Action("mnuview2edit0")->trigger(); break;
      case Way::DoubleClick: DoubleClick(Find<QWidget>("lblconv")); break;
    }
  }
  void Paste(Way way) {
    switch (way) {
      case Way::Menu: Action("mnueditedit1")->trigger(); break;
      case Way::Shortcut:
        Value()->setFocus();
        QTest::keyClick(Value(), Qt::Key_V, Qt::ControlModifier);
        break;
      case Way::ShortcutInAList:
        List("cboquantity")->setFocus();
        QTest::keyClick(List("cboquantity"), Qt::Key_V, Qt::ControlModifier);
        break;
      case Way::Popup: Action("mnuview2edit1")->trigger(); break;
      case Way::DoubleClick: DoubleClick(Value()); break;
    }
  }
};

TEST_F(Clipboard, CopyPutsExactlyTheResultOrSaysThereIsNothing) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"));
  for (Way way : kWays) {
    SCOPED_TRACE(WayName(way));
    Value()->clear();
    fake.clipboard = QStringLiteral("kept");
    fake.clipboardWrites = 0;
    fake.asked.clear();
    fake.answers = {Answer::Ok};
    Copy(way);
    ASSERT_EQ(fake.asked.size(), 1u);
    EXPECT_EQ(fake.asked[0].text, QStringLiteral("Sorry, there is no data available to copy!"));
    EXPECT_EQ(fake.asked[0].title, QStringLiteral("Try Again."));
    EXPECT_EQ(fake.asked[0].icon, Icon::Information);
    EXPECT_EQ(fake.asked[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(fake.clipboardWrites, 0) << "the clipboard is not touched";
    EXPECT_EQ(fake.clipboard, QStringLiteral("kept"));

    Value()->setText(QStringLiteral("1e20"));
    ASSERT_EQ(Result(), QStringLiteral("3.281E+20"));
    Copy(way);
    EXPECT_EQ(fake.clipboard, QStringLiteral("3.281E+20"));
    EXPECT_EQ(fake.asked.size(), 1u);
  }
}

TEST_F(Clipboard, PasteReplacesTheWholeValueAndConvertsOrSaysThereIsNothing) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"));
  for (Way way : kWays) {
    SCOPED_TRACE(WayName(way));
    Value()->setText(QStringLiteral("99"));
    fake.asked.clear();
    fake.clipboard.clear();  // empty, or a picture only: no text
    fake.answers = {Answer::Ok};
    Paste(way);
    ASSERT_EQ(fake.asked.size(), 1u);
    EXPECT_EQ(fake.asked[0].text, QStringLiteral("Sorry, there is no data available to be pasted!"));
    EXPECT_EQ(fake.asked[0].title, QStringLiteral("Try Again."));
    EXPECT_EQ(fake.asked[0].icon, Icon::Information);
    EXPECT_EQ(Value()->text(), QStringLiteral("99"));

    fake.clipboard = QStringLiteral("5");
    Value()->setFocus();
    Value()->deselect();
    Value()->end(false);
    Paste(way);
    EXPECT_EQ(Value()->text(), QStringLiteral("5")) << "5, not 995";
    EXPECT_EQ(Result(), QStringLiteral("16.404"));
    fake.clipboard = QStringLiteral("12.5");
    Paste(way);
    EXPECT_EQ(Value()->text(), QStringLiteral("12.5"));
    EXPECT_EQ(Result(), QStringLiteral("41.010"));
    EXPECT_EQ(fake.asked.size(), 1u);
  }
}

// The box takes 20 typed characters; a longer pasted value is kept whole,
// since cutting it would change the number, and can be shortened but not
// typed on.
TEST_F(Clipboard, ALongPastedValueIsKeptWholeAndTypingStaysLimited) {
  Open();
  Choose(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("metre (m)"));
  const QString pasted = QStringLiteral("1.2345678901234567e25");  // 21 characters
  fake.clipboard = pasted;
  Paste(Way::Menu);
  EXPECT_EQ(Value()->text(), pasted);
  EXPECT_EQ(Result(), QStringLiteral("1.235E+25"));
  Value()->setFocus();
  Value()->end(false);
  QTest::keyClicks(Value(), QStringLiteral("9"));
  EXPECT_EQ(Value()->text(), pasted) << "no typing past the value";
  QTest::keyClick(Value(), Qt::Key_Backspace);
  QTest::keyClick(Value(), Qt::Key_Backspace);
  EXPECT_EQ(Value()->text(), QStringLiteral("1.2345678901234567e"));
  QTest::keyClicks(Value(), QStringLiteral("3"));
  EXPECT_EQ(Value()->text(), QStringLiteral("1.2345678901234567e3")) << "back to the 20 typed characters";
  QTest::keyClicks(Value(), QStringLiteral("0"));
  EXPECT_EQ(Value()->text(), QStringLiteral("1.2345678901234567e3"));
  EXPECT_EQ(Value()->maxLength(), 20);
}

TEST(QtClipboard, APictureOnlyReadsAsEmpty) {
  platform::QtServices services;
  QApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
  EXPECT_EQ(services.ClipboardText(), QString());
  services.SetClipboardText(QStringLiteral("41.010"));
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("41.010"));
  EXPECT_EQ(services.ClipboardText(), QStringLiteral("41.010"));
}

// ---- shell program -----------------------------------------------------------

class ShellProgram : public MainWindow {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    savedPath = qgetenv("PATH");
    savedShell = shellProgram;
    ASSERT_TRUE(bin.isValid());
  }
  void TearDown() override {
    qputenv("PATH", savedPath);
    shellProgram = savedShell;
    MainWindow::TearDown();
  }
  void Run(const QString& stored) {
    shellProgram = stored.toStdString();
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
  }
  QString MakeFile(const QString& name, bool runnable) {
    const QString path = bin.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (runnable) permissions |= QFile::ExeOwner;
    file.setPermissions(permissions);
    return path;
  }
  void ExpectOneMessage(const QString& text, const QString& title, Icon icon) {
    ASSERT_EQ(fake.asked.size(), 1u);
    EXPECT_EQ(fake.asked[0].text, text);
    EXPECT_EQ(fake.asked[0].title, title);
    EXPECT_EQ(fake.asked[0].icon, icon);
    EXPECT_EQ(fake.asked[0].buttons, platform::Buttons::Ok);
    EXPECT_TRUE(fake.started.empty());
  }
  static QString NotFound(const QString& stored) {
    return QStringLiteral("I'm sorry, the program specified to run  - ") + stored +
           QStringLiteral(" - could not be found.  Please check that you've put the right path and filename in "
                          "the options dialog box.");
  }

  QTemporaryDir bin;
  QByteArray savedPath;
  std::string savedShell;
};

TEST_F(ShellProgram, NotSpecifiedOrMissingTellsWhich) {
  const struct {
    QString stored;
    QString text;
  } cases[] = {
      {QString(), QStringLiteral("I'm sorry, you have not specified a shell program to run.  Please check that "
                                 "you've put the right path and filename in the options dialog box.")},
      {QStringLiteral("   "), QStringLiteral("I'm sorry, you have not specified a shell program to run.  Please "
                                            "check that you've put the right path and filename in the options "
                                            "dialog box.")},
      {QStringLiteral("/no/such/folder/calc"), NotFound(QStringLiteral("/no/such/folder/calc"))},
      {QStringLiteral("x; touch FILE"), NotFound(QStringLiteral("x; touch FILE"))},
      {QStringLiteral("$(touch FILE)"), NotFound(QStringLiteral("$(touch FILE)"))},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.toStdString());
    fake.asked.clear();
    fake.answers = {Answer::Ok};
    Run(c.stored);
    ExpectOneMessage(c.text, QStringLiteral("Error."), Icon::Information);
  }
  EXPECT_FALSE(QFile::exists(QStringLiteral("FILE")));
}

TEST_F(ShellProgram, AFileThatMayNotRunIsAnotherFailure) {
  Open();
  const QString file = MakeFile(QStringLiteral("calc"), false);
  fake.answers = {Answer::Ok, Answer::Ok};
  Run(file);
  ExpectOneMessage(QStringLiteral("Error #70 occurred. Permission denied"), QStringLiteral("Tavolen 3.0"), Icon::None);
  fake.asked.clear();
  Run(bin.path());  // a folder
  ExpectOneMessage(QStringLiteral("Error #70 occurred. Permission denied"), QStringLiteral("Tavolen 3.0"), Icon::None);

  fake.asked.clear();
  fake.answers = {Answer::Ok};
  fake.startError = QStringLiteral("Exec format error");
  Run(MakeFile(QStringLiteral("calc2"), true));
  ASSERT_EQ(fake.asked.size(), 1u);
  EXPECT_EQ(fake.asked[0].text, QStringLiteral("Error #75 occurred. Exec format error"));
  EXPECT_EQ(fake.asked[0].title, QStringLiteral("Tavolen 3.0"));
}

TEST_F(ShellProgram, ABareNameIsLookedForOnPathOnlyNotInTheCurrentFolder) {
  const QString onPath = MakeFile(QStringLiteral("mycalc"), true);
  QTemporaryDir here;
  ASSERT_TRUE(here.isValid());
  QFile planted(here.filePath(QStringLiteral("othercalc")));
  ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
  planted.write("#!/bin/sh\nexit 0\n");
  planted.close();
  planted.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  const QString savedFolder = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(here.path()));
  qputenv("PATH", bin.path().toLocal8Bit());
  Open();
  Run(QStringLiteral("mycalc"));
  EXPECT_EQ(fake.started, std::vector<QString>{onPath});
  fake.running.clear();  // it has ended
  fake.started.clear();
  fake.answers = {Answer::Ok};
  Run(QStringLiteral("othercalc"));  // only in the current folder
  QDir::setCurrent(savedFolder);
  ExpectOneMessage(NotFound(QStringLiteral("othercalc")), QStringLiteral("Error."), Icon::Information);
}

TEST_F(ShellProgram, ASecondStartWhileItRunsBringsItForward) {
  Open();
  const QString file = MakeFile(QStringLiteral("my calc; $(x)"), true);
  Run(file);
  ASSERT_EQ(fake.started, std::vector<QString>{file}) << "the path as it stands, one file";
  const qint64 pid = fake.nextPid - 1;
  Run(file);
  Action("mnuviewcalc")->trigger();
  EXPECT_EQ(fake.started.size(), 1u) << "no second copy";
  EXPECT_EQ(fake.activated, (std::vector<qint64>{pid, pid}));
  fake.running.clear();  // the program has ended
  Run(file);
  EXPECT_EQ(fake.started.size(), 2u);
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(ShellProgram, AnotherProgramChosenMeanwhileIsStartedNotTheFirstBroughtForward) {
  Open();
  const QString first = MakeFile(QStringLiteral("calc"), true);
  const QString second = MakeFile(QStringLiteral("editor"), true);
  Run(first);
  const qint64 firstPid = fake.nextPid - 1;
  Run(second);  // chosen in the options dialog while the first still runs
  EXPECT_EQ(fake.started, (std::vector<QString>{first, second}));
  EXPECT_TRUE(fake.activated.empty());
  const qint64 secondPid = fake.nextPid - 1;
  EXPECT_NE(firstPid, secondPid);
  Run(second);
  EXPECT_EQ(fake.started.size(), 2u) << "no second copy of the one now named";
  EXPECT_EQ(fake.activated, std::vector<qint64>{secondPid});
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(ShellProgram, TheDefaultIsTheDesktopsCalculatorOnPath) {
  const QString calculator = MakeFile(QStringLiteral("speedcrunch"), true);
  MakeFile(QStringLiteral("xcalc"), true);  // later in the list
  MakeFile(QStringLiteral("kcalc"), false);  // not runnable: passed over
  qputenv("PATH", bin.path().toLocal8Bit());
  Open();
  for (const char* stored : {"c:\\windows\\calc.exe", "C:/WINDOWS/Calc.EXE"}) {
    fake.running.clear();
    fake.started.clear();
    Run(QString::fromLatin1(stored));
    EXPECT_EQ(fake.started, std::vector<QString>{calculator}) << stored;
  }
  EXPECT_TRUE(fake.asked.empty());

  QTemporaryDir empty;
  qputenv("PATH", empty.path().toLocal8Bit());
  fake.running.clear();
  fake.started.clear();
  fake.answers = {Answer::Ok};
  Run(QStringLiteral("c:\\windows\\calc.exe"));
  ExpectOneMessage(NotFound(QStringLiteral("c:\\windows\\calc.exe")), QStringLiteral("Error."), Icon::Information);
}

// ---- compact view -------------------------------------------------------------

class CompactView : public MainWindow {
 protected:
  ui::FrmSmall* OpenSmall() {
    Find<QAction>("mnuview2small")->trigger();
    ui::FrmSmall* small = window->compactView();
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
    return QTest::qWaitFor([&] { return window->compactView() == nullptr && window->isVisible(); }, 3000) &&
           QTest::qWaitForWindowActive(window.get());
  }
};

TEST_F(CompactView, NothingChosenShowsOnlyTheFixedText) {
  Open();
  ui::FrmSmall* small = OpenSmall();
  ASSERT_NE(small, nullptr);
  EXPECT_FALSE(window->isVisible()) << "it takes the main window's place";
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
      {"lbl2", QStringLiteral("metre (m)"), 0xFF0000, Qt::AlignLeft, {0, 16, 145, 13}},
      {"lbl5", QStringLiteral("10"), 0x0000FF, Qt::AlignRight, {144, 16, 121, 13}},
      {"lbl3", QStringLiteral("foot (ft)"), 0xFF0000, Qt::AlignLeft, {0, 32, 145, 13}},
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
    EXPECT_FALSE(window->isVisible());
    decimalPlaces = 1;
    way(small);
    EXPECT_TRUE(BackInMain());
    EXPECT_EQ(Result(), QStringLiteral("32.8")) << "the return recomputes";
    decimalPlaces = 3;
    window->Calculate();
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
  window->show();  // another window takes the focus, then the strip gets it back
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  window->hide();
  small->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(small));
  EXPECT_GT(calls(small), before) << "topmost again when it gets the focus";
  QTest::keyClick(small, Qt::Key_Escape);
  ASSERT_TRUE(BackInMain());
  EXPECT_EQ(fake.topmost.back().window, window.get());
  EXPECT_TRUE(fake.topmost.back().on);
  EXPECT_TRUE(Action("mnualwaystoponoff0")->isChecked());
}

TEST_F(CompactView, ASecondStartBringsTheCompactViewForwardNotTheMainWindow) {
  Open();
  ui::FrmSmall* small = OpenSmall();
  ASSERT_NE(small, nullptr);
  small->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return small->isMinimized(); }, 2000));
  window->BringForward();  // what a second start asks for
  EXPECT_FALSE(window->isVisible()) << "only one of the two windows is on the screen";
  ASSERT_EQ(window->compactView(), small);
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
  ASSERT_NE(window->compactView(), nullptr);
  EXPECT_TRUE(window->compactView()->isVisible());
  EXPECT_FALSE(window->isVisible());
}

// ---- activation -----------------------------------------------------------------

TEST_F(MainWindow, ReturningFromAMessageBoxDoesNotRecompute) {
  Open();
  Pick("cboquantity", QStringLiteral("Temperature"));
  ASSERT_TRUE(window->selectionText().isEmpty());
  {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Try again."),
                    QStringLiteral("Please select a quantity and units."), QMessageBox::Ok, window.get());
    box.setWindowModality(Qt::NonModal);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  EXPECT_TRUE(window->selectionText().isEmpty()) << "no Calculate: the next click prompts again";
  fake.answers = {Answer::Ok};
  ClickOn("lblquantity");
  EXPECT_EQ(fake.asked.size(), 1u);
  ReturnFromAnotherWindow();
  EXPECT_EQ(window->selectionText(), QStringLiteral("Temperature")) << "from one of the program's windows";
}

// ---- clock and lists -------------------------------------------------------------

TEST_F(MainWindow, TheClockFitsTheLongestTimeOfTheUsersFormat) {
  WriteIni("[settings]\nclock=1\n");
  fake.time = QStringLiteral("6:04:40 AM");
  Open();
  auto* clock = Find<QLabel>("lblclock");
  const QFontMetrics metrics(clock->font());
  EXPECT_GE(clock->width(), metrics.horizontalAdvance(fake.longestTime));
  EXPECT_LE(clock->geometry().right(), window->centralWidget()->width() - 1);
  EXPECT_GT(clock->x(), Find<QLabel>("Image1")->geometry().right()) << "clear of the icon";
  EXPECT_EQ(clock->text(), QStringLiteral("6:04:40 AM"));
  EXPECT_TRUE(clock->alignment() & Qt::AlignHCenter);
}

TEST_F(MainWindow, OpenListsKeepTheBoxColoursAndAboutSixteenRows) {
  Open();
  const struct {
    const char* name;
    QRgb text;
  } lists[] = {{"cboquantity", 0x0000FF}, {"cbounit1", 0x800000}, {"cbounit2", 0x800000}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    QComboBox* list = List(l.name);
    EXPECT_EQ(list->maxVisibleItems(), 16);
    EXPECT_EQ(list->style()->styleHint(QStyle::SH_ComboBox_Popup, nullptr, list), 0)
        << "a list below the box, not a menu over the screen";
    const QPalette palette = list->view()->palette();
    EXPECT_EQ(palette.color(QPalette::Base).rgb() & 0xFFFFFF, 0xFFFFE0u);
    EXPECT_EQ(palette.color(QPalette::Text).rgb() & 0xFFFFFF, l.text);
  }
  QComboBox* quantities = List("cboquantity");
  quantities->showPopup();
  QWidget* popup = quantities->view()->window();
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
  const int row = quantities->view()->sizeHintForRow(0);
  EXPECT_LE(popup->height(), 17 * row + 12) << "about 16 rows, then a scroll bar";
  EXPECT_GE(popup->height(), 15 * row);
  quantities->hidePopup();
}

// ---- help and About -------------------------------------------------------------

TEST_F(MainWindow, HelpOpensAtItsPagesFromTheMenusAndF1AndClosesWithTheProgram) {
  Open();
  Action("mnuhelphelp")->trigger();
  ui::HelpWindow* help = window->help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_FALSE(help->isModal());
  EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/contents.html")));
  EXPECT_TRUE(help->browser()->toPlainText().contains(QStringLiteral("The settings file and where it lives")));

  Action("mnuhelphelpon")->trigger();
  EXPECT_EQ(window->help(), help) << "one help window";
  EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/usinghelp.html")));

  // F1 from the value box, and from another window of the program.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(Value(), Qt::Key_F1);
  EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/contents.html")));
  help->browser()->setSource(QUrl(QStringLiteral("qrc:/help/menus.html")));
  QWidget other;
  other.show();
  QTest::keyClick(&other, Qt::Key_F1);
  EXPECT_EQ(help->browser()->source(), QUrl(QStringLiteral("qrc:/help/contents.html")));
  EXPECT_TRUE(fake.asked.empty());

  // F1 while a modal window is up: the help opens as one of its windows, so
  // that it takes input, and does not stay behind when the modal one goes.
  qApp->setProperty("tavolenExpectModal", true);
  bool usable = false;
  QTimer::singleShot(0, [&] {
    QWidget* about = QApplication::activeModalWidget();
    ASSERT_NE(about, nullptr);
    QTest::keyClick(about, Qt::Key_F1);
    usable = window->help() && window->help()->isVisible() && window->help()->parentWidget() == about;
    QTest::keyClick(about, Qt::Key_Escape);
  });
  Action("mnuhelpabout")->trigger();
  qApp->setProperty("tavolenExpectModal", false);
  EXPECT_TRUE(usable);
  Action("mnuhelphelp")->trigger();
  help = window->help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());

  QPointer<ui::HelpWindow> watch(help);
  window->close();
  EXPECT_TRUE(watch.isNull()) << "closing the main window closes the help";
}

TEST(HelpBook, EveryPageLinksBackAndTheSearchCrossesPages) {
  ui::HelpWindow help;
  help.show();
  QTextBrowser* browser = help.browser();
  const QString contents = browser->toHtml();
  for (const char* page : {"converting", "quantities", "menus", "options", "compact", "tables", "settings",
                           "convert", "usinghelp"}) {
    SCOPED_TRACE(page);
    EXPECT_TRUE(contents.contains(QString::fromLatin1(page) + QStringLiteral(".html")));
    browser->setSource(QUrl(QStringLiteral("qrc:/help/%1.html").arg(QString::fromLatin1(page))));
    EXPECT_FALSE(browser->toPlainText().trimmed().isEmpty());
    EXPECT_TRUE(browser->toHtml().contains(QStringLiteral("contents.html")));
  }
  browser->setSource(QUrl(QStringLiteral("qrc:/help/settings.html")));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("tavolen --settings-path")));
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("~/.config/tavolen/tavoln.ini")));

  // Back and Forward go through what was seen.
  browser->backward();
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("usinghelp.html"));
  browser->forward();
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("settings.html"));

  browser->setSource(QUrl(QStringLiteral("qrc:/help/contents.html")));
  EXPECT_TRUE(help.Find(QStringLiteral("--batch")));
  EXPECT_EQ(browser->source().fileName(), QStringLiteral("convert.html"));
  EXPECT_EQ(browser->textCursor().selectedText(), QStringLiteral("--batch"));
  EXPECT_FALSE(help.Find(QStringLiteral("no such words anywhere")));
}

TEST_F(MainWindow, AboutIsModalCentredWithADoneButton) {
  Open();
  Action("mnualwaystoponoff0")->trigger();
  qApp->setProperty("tavolenExpectModal", true);
  QString title;
  bool isDefault = false, modal = false;
  QPoint at, expected;
  bool topmost = false;
  QTimer::singleShot(0, [&] {
    auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    title = about->windowTitle();
    modal = about->isModal();
    auto* done = about->findChild<QPushButton*>(QStringLiteral("cmdDone"));
    ASSERT_NE(done, nullptr);
    EXPECT_EQ(done->text(), QStringLiteral("&Done"));
    isDefault = done->isDefault();
    const QRect screen = about->screen()->geometry();
    at = about->frameGeometry().topLeft();
    expected = QPoint((screen.width() - about->frameGeometry().width()) / 2,
                      (screen.height() - about->frameGeometry().height()) / 2);
    for (const auto& c : fake.topmost) topmost |= c.window == about && c.on;
    QTest::keyClick(about, Qt::Key_Escape);  // the cancel button
  });
  Action("mnuhelpabout")->trigger();
  qApp->setProperty("tavolenExpectModal", false);
  EXPECT_EQ(title, QStringLiteral("About Tavolen v3.0..."));
  EXPECT_TRUE(modal);
  EXPECT_TRUE(isDefault);
  EXPECT_EQ(at, expected) << "centred on the screen";
  EXPECT_TRUE(topmost) << "above an always-on-top main window";

  // Enter presses "&Done".
  qApp->setProperty("tavolenExpectModal", true);
  bool closed = false;
  QTimer::singleShot(0, [&] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Return); });
  Action("mnuhelpabout")->trigger();
  closed = QApplication::activeModalWidget() == nullptr;
  qApp->setProperty("tavolenExpectModal", false);
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace tavolen
