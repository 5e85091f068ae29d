// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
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
#include <QTranslator>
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
#include "ui/twips.h"

namespace tavolen {
namespace {

using platform::Answer;
using platform::Icon;
using ui::FrmMain;

const QString kTooBig = QStringLiteral(
    "You have entered a number that is too big to calculate! Please re=enter your value!");

class MainWindow : public testing::MainWindowFixture {};

TEST_F(MainWindow, ConvertsWhileTheUserTypes) {
  Open();
  Choose(QStringLiteral("Pressure and Stress"), QStringLiteral("atmospheres (atm)"),
         QStringLiteral("psi (lbf/in²)"));
  Type(QStringLiteral("2"));
  EXPECT_EQ(Result(), QStringLiteral("29.392"));
  Type(QStringLiteral("0"));
  EXPECT_EQ(Value()->text(), QStringLiteral("20"));
  EXPECT_EQ(Result(), QStringLiteral("293.919"));
  QTest::keyClick(Value(), Qt::Key_Backspace);
  QTest::keyClick(Value(), Qt::Key_Backspace);
  EXPECT_EQ(Result(), QString()) << "an empty value box empties the result";
  EXPECT_TRUE(fake.asked.empty());
}

TEST_F(MainWindow, StartsWithNothingChosenAndTheFirstListFocused) {
  Open();
  EXPECT_EQ(main->windowTitle(), QStringLiteral("Tavolen 3.0"));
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
  EXPECT_EQ(main->centralWidget()->size(), QSize(399, 133));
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
  EXPECT_TRUE(main->selectionText().isEmpty());
  EXPECT_TRUE(main->finalUnitText().isEmpty());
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
  EXPECT_EQ(main->selectionText(), QStringLiteral("Length"));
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
    QTest::mouseClick(Find<QWidget>(name), Qt::RightButton, {}, QPoint(2, 2));
    EXPECT_FALSE(popup->isVisible()) << name;
  }
  EXPECT_TRUE(fake.asked.empty()) << "a right click is no click";
  QStringList captions;
  for (QAction* a : popup->actions()) captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(captions, (QStringList{"&Physical Constants...", "&Metric Prefix Table...", "-", "&Set Options...", "-",
                                   "&Copy converted result", "&Paste", "-", "&Small...", "-", "&Exit"}));
}

TEST_F(MainWindow, MenuBarCaptionsAndShortcuts) {
  Open();
  QStringList bar;
  for (QAction* a : main->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&View", "&Always On Top", "&Small...", "&Help"}));
  EXPECT_EQ(Action("mnueditedit0")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(Action("mnueditedit1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_V));
  EXPECT_EQ(Action("mnuviewcalc")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
  EXPECT_EQ(Action("mnufileexit")->text(), QStringLiteral("E&xit"));
  EXPECT_EQ(Action("mnuhelpabout")->text(), QStringLiteral("&About Tavolen 3.0..."));
}

// A command on both menus is one action: what one shows (enabled, caption,
// shortcut) the other shows too. The pop-up's own are those that differ.
TEST_F(MainWindow, ThePopupMenuSharesTheMenuBarsActions) {
  Open();
  for (const char* name : {"mnuviewphys", "mnuviewmetric", "mnueditedit0", "mnueditedit1"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(PopupItem(name), Action(name));
    Action(name)->setEnabled(false);
    EXPECT_FALSE(PopupItem(name)->isEnabled());
    Action(name)->setEnabled(true);
  }
  EXPECT_FALSE(Action("mnusmall")->isEnabled());
  EXPECT_TRUE(Action("mnuview2small")->isEnabled()) << "the pop-up's \"&Small...\" always works";
}

// Qt underlines the last marked letter of a caption while the first one
// triggers: every caption shows exactly the one letter that triggers it.
TEST_F(MainWindow, EveryMenuItemUnderlinesTheLetterThatTriggersIt) {
  Open();
  const auto markers = [](const QString& text) {
    QList<QChar> letters;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != u'&') continue;
      if (text[i + 1] != u'&') letters << text[i + 1];
      ++i;
    }
    return letters;
  };
  int checked = 0;
  for (const QAction* action : main->findChildren<QAction*>()) {
    if (action->isSeparator() || action->text().isEmpty()) continue;
    const QList<QChar> letters = markers(action->text());
    ASSERT_LE(letters.size(), 1) << action->text().toStdString();
    if (letters.isEmpty()) continue;
    EXPECT_EQ(QKeySequence::mnemonic(action->text()), QKeySequence(Qt::ALT | letters.front().toUpper().unicode()))
        << action->objectName().toStdString();
    ++checked;
  }
  EXPECT_GT(checked, 20);
  EXPECT_EQ(Action("mnuview2exit")->text(), QStringLiteral("&Exit")) << "E, which triggers it, underlined";
}

// The program-wide event filter is gone before the main window's
// destruction begins: an event sent while its children are being removed
// reaches its receiver, never a half-destroyed window.
TEST_F(MainWindow, NoEventReachesTheWindowOnceItsDestructionHasBegun) {
  Open();
  struct Probe : QWidget {
    int f1 = 0;
    void keyPressEvent(QKeyEvent* event) override { f1 += event->key() == Qt::Key_F1; }
  } probe;
  struct SendsF1WhenRemoved : QObject {
    QWidget* to = nullptr;
    ~SendsF1WhenRemoved() override {
      QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
      QApplication::sendEvent(to, &f1);
    }
  };
  auto* child = new SendsF1WhenRemoved;
  child->to = &probe;
  child->setParent(main.get());
  main.reset();
  EXPECT_EQ(probe.f1, 1) << "the key went to its receiver, not to the destroyed window's filter";
  for (QWidget* top : QApplication::topLevelWidgets())
    EXPECT_EQ(qobject_cast<ui::HelpWindow*>(top), nullptr) << "no help opened for a destroyed window";
}

// A translation of the catalogue's names changes what the lists show, never
// what is converted or stored: the lists carry the catalogue's own text.
class Translated : public QTranslator {
 public:
  Translated() { QCoreApplication::installTranslator(this); }
  ~Translated() override { QCoreApplication::removeTranslator(this); }
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (qstrcmp(context, "Catalogue") != 0) return {};
    return QStringLiteral("~") + QString::fromUtf8(source).toUpper();
  }
  bool isEmpty() const override { return false; }
};

TEST_F(MainWindow, ATranslatedCatalogueShowsItsNamesButConvertsByTheCatalogues) {
  const Translated translation;
  Open();
  Choose(QStringLiteral("~PRESSURE AND STRESS"), QStringLiteral("~ATMOSPHERES (ATM)"), QStringLiteral("~PSI (LBF/IN²)"));
  Type(QStringLiteral("123"));
  EXPECT_EQ(Result(), QStringLiteral("1807.602"));
  EXPECT_EQ(List("cboquantity")->currentData().toString(), QStringLiteral("Pressure and Stress"));
  EXPECT_EQ(List("cbounit2")->currentData().toString(), QStringLiteral("psi (lbf/in²)"));
  // The quantities dialog's choice comes as catalogue names and is shown translated.
  main->OfferQuantities({QStringLiteral("Length"), QStringLiteral("Angle")});
  EXPECT_EQ(Items("cboquantity"), (QStringList{"~ANGLE", "~LENGTH"}));
  EXPECT_EQ(List("cboquantity")->itemData(1).toString(), QStringLiteral("Length"));
}

TEST_F(MainWindow, SmallIsGreyedOnWideScreensOnly) {
  fake.screenWidth = 800;
  Open();
  EXPECT_FALSE(Action("mnusmall")->isEnabled());
  main.reset();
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
  EXPECT_EQ(fake.topmost.back().window, main.get());
  EXPECT_FALSE(Action("mnualwaystoponoff1")->isChecked());
  fake.topmost.clear();
  main->showMinimized();
  main->showNormal();
  ASSERT_FALSE(fake.topmost.empty());
  EXPECT_TRUE(fake.topmost.back().on);
  Action("mnualwaystoponoff1")->trigger();
  EXPECT_FALSE(fake.topmost.back().on);
}

TEST_F(MainWindow, StartsFromTheSettingsFile) {
  WriteIni("[Settings]\r\nClock=01\r\ntop=1000\r\nleft=500\r\nnumericformatting=1\r\n"
           "[units]\r\nacceleration=0\r\nangle=01\r\narea=\r\nlength=1\r\nvolume(dry)=0\r\n");
  Open();
  EXPECT_EQ(main->pos(), QPoint(33, 66));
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
  main->close();
  EXPECT_TRUE(app->HasEnded());
  EXPECT_EQ(ReadIni(), QByteArray("; kept\n[settings]\ntop=1000\nleft=500\nclock=1\nnumericformatting=3\n"));
  EXPECT_TRUE(fake.asked.empty()) << "the close box does not ask";
}

TEST_F(MainWindow, ClosingAfterAMoveWritesTheNewPosition) {
  Open();
  main->move(100, 40);
  QTest::qWait(10);
  main->close();
  EXPECT_EQ(GetINI("settings", "left", ""), "1500");
  EXPECT_EQ(GetINI("settings", "top", ""), "600");
  EXPECT_EQ(GetINI("settings", "numericformatting", ""), "3");
  EXPECT_EQ(GetINI("settings", "clock", ""), "0");
}

// A position the window system chose, not the user (XWayland puts windows
// where it likes and tells 0/0), is no reason to forget the stored one.
TEST_F(MainWindow, ClosingWhereTheWindowSystemPutItKeepsTheStoredPosition) {
  WriteIni("[settings]\nleft=1500\ntop=1500\n");
  app = std::make_unique<ui::Application>();
  main->show();
  main->move(0, 0);  // before the window is first active: not the user's doing
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  main->close();
  EXPECT_EQ(GetINI("settings", "left", ""), "1500");
  EXPECT_EQ(GetINI("settings", "top", ""), "1500");
}

// A stored position stands whenever some of the title bar is on a screen;
// one where nobody could see the window is moved onto the nearest screen,
// and the settings keep what they had unless the user moves the window.
TEST_F(MainWindow, AStoredPlaceOffEveryScreenOpensOnTheNearestOne) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect usable = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    QByteArray left, top;
    bool kept;  // placed where stored
  };
  const QByteArray inside = QByteArray::number(ui::Twips(screen.right() - 10));
  const QByteArray low = QByteArray::number(ui::Twips(screen.bottom() - 5));
  for (const Case& c : {Case{"2147483647", "200", false}, Case{"-2147483648", "-2147483648", false},
                        Case{"200", "90000", false}, Case{inside, "300", true}, Case{"300", low, true},
                        Case{"200", "200", true}}) {
    SCOPED_TRACE((c.left + " " + c.top).toStdString());
    const QByteArray ini = "[settings]\nleft=" + c.left + "\ntop=" + c.top + "\n";
    WriteIni(ini);
    Open();
    const QRect frame = main->frameGeometry();
    if (c.kept) {
      EXPECT_EQ(frame.topLeft(), QPoint(ui::Px(c.left.toInt()), ui::Px(c.top.toInt())));
    } else {
      EXPECT_TRUE(usable.contains(frame)) << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                          << frame.height() << " on " << usable.width() << "x" << usable.height();
    }
    main->close();
    EXPECT_EQ(GetINI("settings", "left", ""), c.left.toStdString()) << "written back as read";
    EXPECT_EQ(GetINI("settings", "top", ""), c.top.toStdString());
    TearDown();
    SetUp();
  }
}

TEST_F(MainWindow, ExitAsksAndWithYesEndsWithoutWriting) {
  WriteIni("[settings]\ntop=1000\nleft=500\n");
  Open();
  main->move(100, 40);
  fake.answers = {Answer::Cancel, Answer::No};
  Action("mnufileexit")->trigger();
  Find<QAction>("mnuview2exit")->trigger();
  EXPECT_FALSE(app->HasEnded());
  ASSERT_EQ(fake.asked.size(), 2u);
  EXPECT_EQ(fake.asked[0].text, QStringLiteral("Are you sure you want to exit Tavolen 2.0?"));
  EXPECT_EQ(fake.asked[0].title, QStringLiteral("See Ya!"));
  EXPECT_EQ(fake.asked[0].icon, Icon::Stop);
  EXPECT_EQ(fake.asked[0].buttons, platform::Buttons::YesNoCancel);
  EXPECT_EQ(fake.asked[0].defaultButton, Answer::Yes);
  EXPECT_EQ(fake.beeps, 2);

  fake.answers = {Answer::Yes};
  Action("mnufileexit")->trigger();
  EXPECT_TRUE(app->HasEnded());
  main->close();  // the window going away afterwards writes nothing either
  EXPECT_EQ(ReadIni(), QByteArray("[settings]\ntop=1000\nleft=500\n"));
}

TEST_F(MainWindow, ASecondStartBringsTheFirstForward) {
  Open();
  platform::SingleInstance first(fake.InstancePath());
  ASSERT_TRUE(first.Claim());
  QObject::connect(&first, &platform::SingleInstance::activationRequested, app.get(), &ui::Application::BringForward);
  platform::SingleInstance second(fake.InstancePath());
  EXPECT_FALSE(second.Claim());

  main->showMinimized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->isMinimized(); }, 2000));
  bool answered = false;
  QThread* asker = QThread::create([&] { answered = platform::SingleInstance::Ask(fake.InstancePath(), 5000) == platform::SingleInstance::Answer::Activated; });
  asker->start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return asker->isFinished(); }, 10000));
  asker->wait();
  delete asker;
  EXPECT_TRUE(answered);
  EXPECT_FALSE(main->isMinimized());
  EXPECT_TRUE(main->isVisible());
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
      case Way::Popup: PopupItem("mnueditedit0")->trigger(); break;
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
      case Way::Popup: PopupItem("mnueditedit1")->trigger(); break;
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

TEST_F(MainWindow, ReturningFromAMessageBoxDoesNotRecompute) {
  Open();
  Pick("cboquantity", QStringLiteral("Temperature"));
  ASSERT_TRUE(main->selectionText().isEmpty());
  {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Try again."),
                    QStringLiteral("Please select a quantity and units."), QMessageBox::Ok, main.get());
    box.setWindowModality(Qt::NonModal);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    box.hide();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }
  EXPECT_TRUE(main->selectionText().isEmpty()) << "no Calculate: the next click prompts again";
  fake.answers = {Answer::Ok};
  ClickOn("lblquantity");
  EXPECT_EQ(fake.asked.size(), 1u);
  ReturnFromAnotherWindow();
  EXPECT_EQ(main->selectionText(), QStringLiteral("Temperature")) << "from one of the program's windows";
}

// ---- clock and lists -------------------------------------------------------------

TEST_F(MainWindow, TheClockFitsTheLongestTimeOfTheUsersFormat) {
  WriteIni("[settings]\nclock=1\n");
  fake.time = QStringLiteral("6:04:40 AM");
  Open();
  auto* clock = Find<QLabel>("lblclock");
  const QFontMetrics metrics(clock->font());
  EXPECT_GE(clock->width(), metrics.horizontalAdvance(fake.longestTime));
  EXPECT_LE(clock->geometry().right(), main->centralWidget()->width() - 1);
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

}  // namespace
}  // namespace tavolen
