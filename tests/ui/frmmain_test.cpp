#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

#include "engine/catalogue.h"
#include "fake_platform.h"
#include "platform/single_instance.h"
#include "settings/settings.h"
#include "ui/frmmain.h"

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
    window.reset();
    platform::Install(nullptr);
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
  QThread* asker = QThread::create([&] { answered = platform::SingleInstance::AskRunningToActivate(fake.InstancePath(), 5000); });
  asker->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return asker->isFinished(); }, 10000));
  asker->wait();
  delete asker;
  EXPECT_TRUE(answered);
  EXPECT_FALSE(window->isMinimized());
  EXPECT_TRUE(window->isVisible());
}

}  // namespace
}  // namespace tavolen
