// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Every window used with the keyboard alone, and what a screen reader finds
// in it through Qt's accessibility layer.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QFocusFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialog_fixture.h"
#include "settings/settings.h"
#include "ui/frmme.h"
#include "ui/frmmetrictable.h"
#include "ui/frmphysconst.h"
#include "ui/frmsetopt.h"
#include "ui/frmsmall.h"
#include "ui/frmunits.h"
#include "ui/helpwindow.h"

namespace tavolen {
namespace {

using testing::WhenModal;

QWidget* Focused() { return QApplication::focusWidget(); }
std::string FocusedName() { return Focused() != nullptr ? Focused()->objectName().toStdString() : "(none)"; }

// Tab or Backtab to wherever the focus is, as the user presses it.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  ASSERT_NE(Focused(), nullptr);
  QTest::keyClick(Focused(), key, modifiers);
}

// The object names Tab visits from the focused control, once round.
std::vector<std::string> TabRound(int most = 60) {
  std::vector<std::string> seen;
  const QWidget* start = Focused();
  if (start == nullptr) return seen;
  seen.push_back(FocusedName());
  for (int i = 0; i < most; ++i) {
    QTest::keyClick(Focused(), Qt::Key_Tab);
    if (Focused() == start) break;
    seen.push_back(FocusedName());
  }
  return seen;
}

// One control as a screen reader finds it.
struct Named {
  const char* objectName;
  const char* name;
  QAccessible::Role role;
  const char* descriptionHas;  // nullptr: no description needed
};

void ExpectNamed(QWidget* window, const std::vector<Named>& controls) {
  for (const Named& c : controls) {
    SCOPED_TRACE(c.objectName);
    auto* widget = window->findChild<QWidget*>(QString::fromLatin1(c.objectName));
    ASSERT_NE(widget, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name);
    EXPECT_EQ(a->role(), c.role);
    if (c.descriptionHas != nullptr) {
      EXPECT_TRUE(a->text(QAccessible::Description).contains(QString::fromUtf8(c.descriptionHas)))
          << a->text(QAccessible::Description).toStdString();
    }
  }
}

class Keyboard : public testing::DialogTest {
 protected:
  ui::FrmSetOpt& OpenOptions() {
    if (!main) OpenMain();
    Find<QAction>("mnuview2numfor")->trigger();
    ui::FrmSetOpt* dialog = app->options();
    EXPECT_NE(dialog, nullptr);
    // The active window itself (a dialog shares its owner's activation).
    EXPECT_TRUE(QTest::qWaitFor([dialog] {
      if (QApplication::activeWindow() != dialog) dialog->activateWindow();
      return QApplication::activeWindow() == dialog;
    }, 3000));
    return *dialog;
  }
  bool OptionsClosed() {
    return QTest::qWaitFor([this] { return app->options() == nullptr; }, 2000);
  }
};

// ---- the main window -----------------------------------------------------------

TEST_F(Keyboard, MainWindowConvertsAndCopiesWithoutTheMouse) {
  OpenMain();
  ASSERT_EQ(FocusedName(), "cboquantity");
  // A letter picks the first quantity it begins, the arrows the units.
  QTest::keyClicks(Focused(), QStringLiteral("Le"));
  EXPECT_EQ(List("cboquantity")->currentText(), QStringLiteral("Length"));
  EXPECT_GT(List("cbounit1")->count(), 0) << "the quantity's units are filled in";
  Press(Qt::Key_Tab);
  Press(Qt::Key_Down);
  Press(Qt::Key_Tab);
  Press(Qt::Key_Down);
  Press(Qt::Key_Down);
  Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "txtunit1");
  QTest::keyClicks(Focused(), QStringLiteral("1"));
  EXPECT_EQ(List("cbounit1")->currentIndex(), 0);
  EXPECT_EQ(List("cbounit2")->currentIndex(), 1);
  EXPECT_FALSE(Result().isEmpty());
  Press(Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(fake.clipboard, Result()) << "Ctrl+C in the value box copies the result";
}

// Shift+F10 and the Menu key are the keyboard's right click.
struct PopupKey {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
};
const PopupKey kPopupKeys[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier}, {"Menu", Qt::Key_Menu, Qt::NoModifier}};

TEST_F(Keyboard, PopupMenuKeysOpenTheMainPopupMenuBelowTheFocusedControl) {
  OpenMain();
  auto* popup = Find<QMenu>("mnuview2");
  for (const PopupKey& k : kPopupKeys) {
    for (const char* control : {"cboquantity", "cbounit1", "cbounit2", "txtunit1"}) {
      SCOPED_TRACE(std::string(k.name) + " in " + control);
      auto* widget = Find<QWidget>(control);
      widget->setFocus();
      Press(k.key, k.modifiers);
      ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
      EXPECT_EQ(QApplication::activePopupWidget(), popup);
      const QRect at(widget->mapToGlobal(QPoint(0, 0)), widget->size());
      EXPECT_GE(popup->y(), at.bottom()) << "below the control, covering none of it";
      EXPECT_NEAR(popup->x(), at.left(), at.width()) << "at the control";
      QTest::keyClick(popup, Qt::Key_Escape);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !popup->isVisible(); }, 2000));
      EXPECT_EQ(FocusedName(), control) << "the focus comes back where it was";
    }
  }
  // F10 alone and Shift with another key are not the menu's.
  Value()->setFocus();
  Press(Qt::Key_F9, Qt::ShiftModifier);
  Press(Qt::Key_Menu, Qt::ControlModifier);
  EXPECT_FALSE(popup->isVisible());
}

TEST_F(Keyboard, TheCompactViewByKeyboardAloneWhereTheMenuBarsSmallIsGreyed) {
  fake.screenWidth = 1024;
  OpenMain();
  ASSERT_FALSE(Action("mnusmall")->isEnabled());
  Press(Qt::Key_F10, Qt::ShiftModifier);
  auto* popup = Find<QMenu>("mnuview2");
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
  // "&Set Options..." shares the S: the first S selects it, the second moves on.
  QTest::keyClick(popup, Qt::Key_S);
  QTest::keyClick(popup, Qt::Key_S);
  ASSERT_EQ(popup->activeAction(), Action("mnuview2small"));
  QTest::keyClick(popup, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return app->compactView() != nullptr && !main->isVisible(); }, 3000));
}

TEST_F(Keyboard, TheOpenPopupMenuIsInTheProgramsTreeAndTheWindowsAreWindows) {
  OpenMain();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(main.get())->role(), QAccessible::Window);
  QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_NE(program, nullptr);
  const int closed = program->childCount();
  auto* popup = Find<QMenu>("mnuview2");
  Press(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }, 2000));
  ASSERT_EQ(program->childCount(), closed + 1) << "the open menu, a window of its own, is one of the program's";
  QAccessibleInterface* menu = program->child(closed);
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->object(), popup);
  EXPECT_EQ(menu->role(), QAccessible::PopupMenu);
  EXPECT_EQ(program->indexOfChild(menu), closed);
  EXPECT_EQ(menu->parent(), program) << "the way up leads back";
  QTest::keyClick(popup, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return program->childCount() == closed; }, 2000));

  ui::HelpWindow help;
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&help)->role(), QAccessible::Window) << "not a filler";
  Find<QAction>("mnuview2small")->trigger();
  ASSERT_NE(app->compactView(), nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(app->compactView())->role(), QAccessible::Window);
}

TEST_F(Keyboard, PopupMenuKeysOpenAControlsOwnMenuInTheOtherWindows) {
  OpenMain();
  ui::HelpWindow help;
  help.show();
  help.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  for (const PopupKey& k : kPopupKeys) {
    SCOPED_TRACE(k.name);
    for (const char* control : {"browser", "search"}) {
      SCOPED_TRACE(control);
      help.findChild<QWidget*>(QString::fromLatin1(control))->setFocus();
      Press(k.key, k.modifiers);
      ASSERT_TRUE(QTest::qWaitFor([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }, 2000));
      QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      EXPECT_NE(menu->objectName(), QStringLiteral("mnuview2")) << "the text's own menu";
      EXPECT_FALSE(menu->actions().isEmpty());
      menu->close();
    }
  }
}

// ---- the options dialog --------------------------------------------------------

TEST_F(Keyboard, OptionsDialogEndToEnd) {
  WriteIni("[settings]\nnumericformatting=0\n");
  ui::FrmSetOpt& dialog = OpenOptions();
  EXPECT_EQ(FocusedName(), "chkmetric");
  EXPECT_EQ(TabRound(), (std::vector<std::string>{"chkmetric", "chkphys", "cmddialog", "cdmok", "cmdcancel",
                                                  "txt1", "spin1", "cmdchangeunits"}));
  // Space checks the box in focus; Tab on to the box of decimal places.
  Press(Qt::Key_Space);
  EXPECT_TRUE(In<QCheckBox>(&dialog, QStringLiteral("chkmetric"))->isChecked());
  for (int i = 0; i < 5; ++i) Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "txt1");
  QTest::keyClicks(Focused(), QStringLiteral("2"));  // the whole text is selected: it is replaced
  EXPECT_EQ(In<QLineEdit>(&dialog, QStringLiteral("txt1"))->text(), QStringLiteral("2"));
  Press(Qt::Key_Return);
  EXPECT_TRUE(OptionsClosed());
  EXPECT_EQ(decimalPlaces, 2);
  EXPECT_EQ(GetINI("settings", "numericformatting", ""), "2");
  EXPECT_EQ(GetINI("settings", "loadmetrictable", ""), "1");
  EXPECT_EQ(GetINI("settings", "loadphysicaltable", ""), "0");
}

TEST_F(Keyboard, OptionsSpinnerByArrowsAndEscapeCancels) {
  WriteIni("[settings]\nnumericformatting=1\n");
  ui::FrmSetOpt& dialog = OpenOptions();
  auto* box = In<QLineEdit>(&dialog, QStringLiteral("txt1"));
  for (int i = 0; i < 6; ++i) Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "spin1");
  // The scroll bar draws no focus of its own: a frame around it does.
  auto* frame = dialog.findChild<QFocusFrame*>();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->isVisible());
  EXPECT_EQ(frame->widget(), Focused());
  struct Step {
    Qt::Key key;
    const char* shown;
  };
  for (const Step& s : {Step{Qt::Key_Right, "2"}, Step{Qt::Key_Right, "3"}, Step{Qt::Key_Right, "3"},
                        Step{Qt::Key_Left, "2"}, Step{Qt::Key_Home, "0"}, Step{Qt::Key_Left, "0"}}) {
    Press(s.key);
    EXPECT_EQ(box->text().toStdString(), s.shown) << s.key;
  }
  Press(Qt::Key_Tab);
  EXPECT_FALSE(frame->isVisible()) << "gone with the focus";
  Press(Qt::Key_Escape);
  EXPECT_TRUE(OptionsClosed());
  EXPECT_EQ(GetINI("settings", "numericformatting", ""), "1") << "Esc writes nothing";
}

TEST_F(Keyboard, OptionsNamesTheDecimalPlacesAndTheShellProgram) {
  WriteIni("[settings]\nshellprog=/usr/bin/bc\n");
  ui::FrmSetOpt& dialog = OpenOptions();
  const char* question =
      "What is the maximum number of decimal places that you would like the converted result to have?  (0-3)";
  ExpectNamed(&dialog, {
                           {"txt1", "Decimal places", QAccessible::EditableText, question},
                           {"spin1", "Decimal places", QAccessible::SpinBox, question},
                           {"lblshellname", "Current shell program is... /usr/bin/bc", QAccessible::StaticText,
                            "Run Shell Program"},
                           {"cmddialog", "Select shell application...", QAccessible::Button, nullptr},
                           {"chkmetric", "Load Metric Prefix Table", QAccessible::CheckBox, nullptr},
                       });
  // A newly chosen program is read out as the label now shows it.
  fake.chosenFile = QStringLiteral("/opt/tools/calc");
  QTest::mouseClick(In<QPushButton>(&dialog, QStringLiteral("cmddialog")), Qt::LeftButton);
  auto* label = In<QLabel>(&dialog, QStringLiteral("lblshellname"));
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return label->accessibleName() == QStringLiteral("Current shell program is... /opt/tools/calc"); }, 2000))
      << label->accessibleName().toStdString();
}

// The settings read back at most 254 characters, of the first line, without
// blanks at the ends and without one pair of enclosing quotes: such a path
// would be stored and then another one run.
TEST_F(Keyboard, AShellPathTheSettingsCannotReadBackIsRefused) {
  struct Case {
    QString path;
    bool taken;
    QString refusal;
  };
  const QString folder = QStringLiteral("/opt/");
  const QString tooLong = QStringLiteral("Sorry, the path of the shell program may be at most 254 characters long.");
  const QString changed = QStringLiteral(
      "Sorry, the path of the shell program may not end in a blank, be enclosed in quotes or hold a line break.");
  const Case cases[] = {
      {folder + QString(249, u'a'), true, {}},                    // 254
      {folder + QString(250, u'a'), false, tooLong},              // 255
      {folder + QString(249, QChar(0x00E9)), true, {}},           // 254 characters, more bytes
      {folder + QString(400, u'b'), false, tooLong},
      {folder + QStringLiteral("calc "), false, changed},
      {folder + QStringLiteral("calc\t"), false, changed},
      {folder + QStringLiteral("ca\nlc"), false, changed},
      {folder + QStringLiteral("ca\rlc"), false, changed},
      {QStringLiteral("\"/opt/calc\""), false, changed},
      {QStringLiteral("'/opt/calc'"), false, changed},
      {folder + QStringLiteral(" calc"), true, {}},               // a blank inside
      {folder + QStringLiteral("calc\""), true, {}},              // a quote at one end only
      {folder + QStringLiteral("it's 'calc'"), true, {}},
      {folder + QStringLiteral("calc") + QChar(0x00A0), true, {}},  // no blank to the settings
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.left(40).toStdString());
    main.reset();
    WriteIni("[settings]\nshellprog=/usr/bin/bc\n");
    fake.asked.clear();
    ui::FrmSetOpt& dialog = OpenOptions();
    fake.chosenFile = c.path;
    if (!c.taken) fake.answers = {platform::Answer::Ok};
    QTest::mouseClick(In<QPushButton>(&dialog, QStringLiteral("cmddialog")), Qt::LeftButton);
    auto* label = In<QLabel>(&dialog, QStringLiteral("lblshellname"));
    if (c.taken) {
      EXPECT_TRUE(fake.asked.empty());
      EXPECT_EQ(label->text(), c.path);
      EXPECT_EQ(QString::fromStdString(GetINI("settings", "shellprog", "")), c.path) << "read back whole";
      EXPECT_EQ(QString::fromStdString(shellProgram), c.path);
      continue;
    }
    ASSERT_EQ(fake.asked.size(), 1u);
    EXPECT_EQ(fake.asked[0].title, QStringLiteral("Pick Again."));
    EXPECT_EQ(fake.asked[0].icon, platform::Icon::Information);
    EXPECT_EQ(fake.asked[0].text, c.refusal);
    EXPECT_EQ(label->text(), QStringLiteral("/usr/bin/bc"));
    EXPECT_EQ(shellProgram, "/usr/bin/bc");
    EXPECT_EQ(ReadIni(), QByteArray("[settings]\nshellprog=/usr/bin/bc\n"));
    EXPECT_TRUE(app->options() != nullptr) << "the dialog stays open";
  }
}

// ---- the quantities dialog -----------------------------------------------------

// Alt+U opens the quantities dialog at once: not after the 100 ms pressed
// look Qt gives a button's access key, so no timer runs before it shows.
TEST_F(Keyboard, TheAccessKeyOpensTheQuantitiesDialogAtOnce) {
  ui::FrmSetOpt& options = OpenOptions();
  bool timerRan = false, shownBeforeAnyTimer = false;
  struct ShowWatch : QObject {
    bool* timerRan;
    bool* shownBeforeAnyTimer;
    bool eventFilter(QObject* watched, QEvent* event) override {
      if (event->type() == QEvent::Show && qobject_cast<ui::FrmUnits*>(watched)) *shownBeforeAnyTimer = !*timerRan;
      return false;
    }
  } watch;
  watch.timerRan = &timerRan;
  watch.shownBeforeAnyTimer = &shownBeforeAnyTimer;
  qApp->installEventFilter(&watch);
  WhenModal<ui::FrmUnits>([](ui::FrmUnits* units) { units->reject(); });
  QTimer::singleShot(0, qApp, [&timerRan] { timerRan = true; });
  QTest::keyClick(&options, Qt::Key_U, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&] { return timerRan; }, 2000));
  qApp->removeEventFilter(&watch);
  EXPECT_TRUE(shownBeforeAnyTimer);
}

TEST_F(Keyboard, QuantitiesDialogFromTheOptionsDialog) {
  OpenOptions();
  for (int i = 0; i < 7; ++i) Press(Qt::Key_Tab);
  ASSERT_EQ(FocusedName(), "cmdchangeunits");
  std::vector<std::string> round;
  WhenModal<ui::FrmUnits>([&](ui::FrmUnits* units) {
    // Keys go where the focus is; on a loaded machine the new dialog may
    // not have it yet.
    EXPECT_TRUE(QTest::qWaitFor([units] {
      if (QApplication::activeWindow() != units) units->activateWindow();
      return QApplication::activeWindow() == units && Focused() != nullptr && Focused()->window() == units;
    }, 5000));
    round = TabRound();
    // Space unchecks "Acceleration", Tab and Space "Angle"; Enter accepts.
    QTest::keyClick(Focused(), Qt::Key_Space);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    QTest::keyClick(Focused(), Qt::Key_Space);
    EXPECT_FALSE(units->findChild<QCheckBox*>(QStringLiteral("chkunits1"))->isChecked());
    QTest::keyClick(Focused(), Qt::Key_Return);
    if (units->isVisible()) {  // a failure, not a test that hangs
      ADD_FAILURE() << "Enter did not close the quantities dialog";
      units->reject();
    }
  });
  Press(Qt::Key_Space);
  ASSERT_EQ(round.size(), 36u);
  std::vector<std::string> expected;
  for (int index : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                    31, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30})
    expected.push_back("chkunits" + std::to_string(index));
  for (const char* button : {"cmdall", "Command2", "cdmok", "cmdcancel"}) expected.push_back(button);
  EXPECT_EQ(round, expected) << "down each column, then the buttons";
  EXPECT_EQ(GetINI("units", "acceleration", ""), "0");
  EXPECT_EQ(GetINI("units", "angle", ""), "0");
  EXPECT_EQ(GetINI("units", "area", ""), "1");
  EXPECT_FALSE(Items("cboquantity").contains(QStringLiteral("Angle")));
  // Where the window manager gives the options dialog the focus back.
  ASSERT_NE(app->options(), nullptr);
  ASSERT_NE(app->options()->focusWidget(), nullptr);
  EXPECT_EQ(app->options()->focusWidget()->objectName(), QStringLiteral("cmdchangeunits"));
}

// ---- the physical constants ----------------------------------------------------

class ConstantsByKeyboard : public testing::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Open();
    main->move(20, 20);
    window = MakeTable<ui::FrmPhysConst>();
    window->ShowForward();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void TearDown() override {
    window.reset();
    MainWindowFixture::TearDown();
  }
  QLabel* Value(int index) {
    return window->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(index));
  }
  QScrollBar* Scroll() { return window->findChild<QScrollBar*>(QStringLiteral("VScroll1")); }
  // The label wholly in the client area.
  bool InView(const QLabel* label) {
    const QWidget* client = window->centralWidget();
    return client->rect().contains(QRect(label->mapTo(client, QPoint(0, 0)), label->size()));
  }

  std::unique_ptr<ui::FrmPhysConst> window;
};

// The values top to bottom, as Tab and Down visit them.
const int kValueOrder[] = {20, 21, 22, 23, 24, 25, 26, 27, 37, 28, 29, 30, 36, 31, 32, 33, 34, 35};

TEST_F(ConstantsByKeyboard, TabAndArrowsVisitTheValuesInRowOrderWithTheRowInView) {
  ASSERT_EQ(Focused(), Value(20)) << "the first value has the focus";
  for (std::size_t i = 1; i < std::size(kValueOrder); ++i) {
    Press(Qt::Key_Down);
    ASSERT_EQ(Focused(), Value(kValueOrder[i])) << i;
    EXPECT_TRUE(InView(Value(kValueOrder[i]))) << "the scroll follows";
  }
  EXPECT_GT(Scroll()->value(), 0);
  Press(Qt::Key_Down);
  EXPECT_EQ(Focused(), Value(35)) << "the last row keeps the focus";
  for (std::size_t i = std::size(kValueOrder) - 1; i-- > 0;) {
    Press(Qt::Key_Up);
    ASSERT_EQ(Focused(), Value(kValueOrder[i])) << i;
    EXPECT_TRUE(InView(Value(kValueOrder[i])));
  }
  EXPECT_EQ(Scroll()->value(), 0) << "the first row with the headings above it";
  Press(Qt::Key_Up);
  EXPECT_EQ(Focused(), Value(20));

  std::vector<int> tabbed;
  for (std::size_t i = 0; i < std::size(kValueOrder); ++i) {
    tabbed.push_back(Focused()->property("index").toInt());
    EXPECT_TRUE(InView(static_cast<QLabel*>(Focused())));
    Press(Qt::Key_Tab);
  }
  EXPECT_EQ(tabbed, std::vector<int>(std::begin(kValueOrder), std::end(kValueOrder)));
  EXPECT_EQ(Focused(), Value(20)) << "Tab goes round";
  Press(Qt::Key_Backtab);
  EXPECT_EQ(Focused(), Value(35));
}

TEST_F(ConstantsByKeyboard, EnterSpaceAndCtrlCCopyTheFocusedValueAsAClickDoes) {
  struct Case {
    int downs;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* copied;
  };
  const Case cases[] = {
      {0, Qt::Key_Return, Qt::NoModifier, "1.66053906660E-27"},
      {10, Qt::Key_Return, Qt::NoModifier, "1.25663706212E-6"},  // the magnetic constant
      {10, Qt::Key_Enter, Qt::NoModifier, "1.25663706212E-6"},
      {9, Qt::Key_Space, Qt::NoModifier, "6.67E-11"},
      {12, Qt::Key_C, Qt::ControlModifier, "3.1415926536"},
      {17, Qt::Key_Space, Qt::NoModifier, "2.997925E+8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.copied);
    Value(20)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < c.downs; ++i) Press(Qt::Key_Down);
    fake.clipboard.clear();
    fake.clipboardWrites = 0;
    Press(c.key, c.modifiers);
    EXPECT_EQ(fake.clipboard.toStdString(), c.copied);
    EXPECT_EQ(fake.clipboardWrites, 1);
  }
  // Other keys copy nothing.
  fake.clipboardWrites = 0;
  for (Qt::Key key : {Qt::Key_A, Qt::Key_Left, Qt::Key_Right, Qt::Key_F2}) Press(key);
  EXPECT_EQ(fake.clipboardWrites, 0);
}

TEST_F(ConstantsByKeyboard, TheFocusedValueIsHighlighted) {
  const QPalette standard = QApplication::palette(Value(21));
  Press(Qt::Key_Down);
  EXPECT_TRUE(Value(21)->autoFillBackground());
  EXPECT_EQ(Value(21)->palette().color(QPalette::Window), standard.color(QPalette::Highlight));
  EXPECT_EQ(Value(21)->palette().color(QPalette::WindowText), standard.color(QPalette::HighlightedText));
  EXPECT_FALSE(Value(20)->autoFillBackground()) << "the one left is plain again";
  EXPECT_EQ(Value(20)->palette().color(QPalette::WindowText), standard.color(QPalette::WindowText));
}

TEST_F(ConstantsByKeyboard, TheFullViewMovesTheFocusWithoutScrolling) {
  window->findChild<QAction*>(QStringLiteral("mnusizesize0"))->trigger();
  for (int i = 0; i < 17; ++i) Press(Qt::Key_Down);
  EXPECT_EQ(Focused(), Value(35));
  EXPECT_EQ(Scroll()->value(), 0);
  EXPECT_TRUE(InView(Value(35)));
}

TEST_F(ConstantsByKeyboard, PageAndEndKeysStillScrollTheTable) {
  Press(Qt::Key_PageDown);
  EXPECT_EQ(Scroll()->value(), 600);
  Press(Qt::Key_End);
  EXPECT_EQ(Scroll()->value(), 5000);
  Press(Qt::Key_Home);
  EXPECT_EQ(Scroll()->value(), 0);
}

TEST_F(ConstantsByKeyboard, ValuesAndScrollBarAreNamedForAScreenReader) {
  ExpectNamed(window.get(), {
                                {"Label1_29", "Magnetic constant: 1.25663706212E-6 H / m",
                                 QAccessible::StaticText, "copies 1.25663706212E-6"},
                                {"Label1_20", "Atomic mass unit: 1.66053906660E-27 kg", QAccessible::StaticText,
                                 "Enter, Space or Ctrl+C copies 1.66053906660E-27"},
                                {"Label1_35", "Speed of light  (in vacuum): 2.997925E+8 m/s",
                                 QAccessible::StaticText, "copies 2.997925E+8"},
                                {"Label1_0", "Atomic mass unit", QAccessible::StaticText, nullptr},
                                {"VScroll1", "Scroll the table", QAccessible::ScrollBar, "Home and End"},
                            });
  QAccessibleInterface* value = QAccessible::queryAccessibleInterface(Value(31));
  EXPECT_TRUE(value->state().focusable);
}

// ---- the other windows ---------------------------------------------------------

TEST_F(Keyboard, MetricTableReadsAsTextAndItsScrollBarIsNamed) {
  OpenMain();
  ui::FrmMetricTable table(main.get());
  ExpectNamed(&table, {
                          {"Image1", "Metric prefix table", QAccessible::List, nullptr},
                          {"VScroll1", "Scroll the table", QAccessible::ScrollBar, "Home and End"},
                      });
  table.ShowForward();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&table));
  auto* bar = table.findChild<QScrollBar*>(QStringLiteral("VScroll1"));
  QTest::keyClick(&table, Qt::Key_End);
  EXPECT_EQ(bar->value(), 400);
}

TEST_F(Keyboard, CompactViewLabelsReadWithTheirMeaning) {
  OpenMain();
  Convert(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"), QStringLiteral("10"));
  const std::string result = Result().toStdString();
  Find<QAction>("mnuview2small")->trigger();
  ui::FrmSmall* small = app->compactView();
  ASSERT_NE(small, nullptr);
  ExpectNamed(small, {
                         {"lbl1", "Quantity:", QAccessible::StaticText, "Esc, Enter or a click"},
                         {"lbl4", "Quantity: Length", QAccessible::StaticText, nullptr},
                         {"lbl2", "Initial unit: metre (m)", QAccessible::StaticText, nullptr},
                         {"lbl5", "Value: 10", QAccessible::StaticText, nullptr},
                         {"lbl3", "Final unit: foot (ft)", QAccessible::StaticText, nullptr},
                     });
  ExpectNamed(small, {{"lbl6", ("Result: " + result).c_str(), QAccessible::StaticText, nullptr}});
  ASSERT_TRUE(QTest::qWaitForWindowActive(small));
  QTest::keyClick(small, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return app->compactView() == nullptr && main->isVisible(); }, 3000));
}

TEST_F(Keyboard, HelpWindowSearchAndButtons) {
  ui::HelpWindow help;
  ExpectNamed(&help, {
                         {"search", "Search:", QAccessible::EditableText, "press Enter"},
                         {"back", "Back", QAccessible::Button, "Alt+Left"},
                         {"forward", "Forward", QAccessible::Button, "Alt+Right"},
                         {"contents", "Contents", QAccessible::Button, "contents"},
                         {"status", "Search result", QAccessible::StaticText, nullptr},
                     });
  help.show();
  help.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
  // Alt+S, the search label's access key, goes to the search field.
  QTest::keyClick(&help, Qt::Key_S, Qt::AltModifier);
  ASSERT_EQ(FocusedName(), "search");
  QTest::keyClicks(Focused(), QStringLiteral("zzqqxx"));
  Press(Qt::Key_Return);
  EXPECT_EQ(help.findChild<QLabel*>(QStringLiteral("status"))->text(),
            QStringLiteral("\"zzqqxx\" is not in the help."));
  const std::vector<std::string> round = TabRound();
  for (const char* reached : {"search", "contents", "browser"})
    EXPECT_NE(std::find(round.begin(), round.end(), reached), round.end()) << reached;
  Press(Qt::Key_Escape);
  EXPECT_FALSE(help.isVisible());
}

TEST_F(Keyboard, AboutWindowNamedAndClosedByEnterOrEsc) {
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    ui::FrmMe about(nullptr);
    ExpectNamed(&about, {
                            {"Image1", "Tavolen 3.0", QAccessible::Graphic, "picture"},
                            {"cmdDone", "Done", QAccessible::Button, "Closes"},
                        });
    about.setModal(false);
    about.show();
    about.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
    EXPECT_EQ(FocusedName(), "cmdDone");
    Press(key);
    EXPECT_FALSE(about.isVisible());
  }
}

}  // namespace
}  // namespace tavolen
