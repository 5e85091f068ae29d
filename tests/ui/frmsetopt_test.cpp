// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QWindow>

#include "dialog_fixture.h"
#include "platform/qt_services.h"
#include "settings/settings.h"
#include "ui/frmsetopt.h"
#include "ui/helpwindow.h"
#include "ui/frmunits.h"

namespace tavolen {
namespace {

using platform::Icon;
using testing::WhenModal;
using ui::FrmSetOpt;

const QString kEmptyBox = QStringLiteral("You must enter a value for the number of decimal places wanted!!");
const QString kTooMany = QStringLiteral("Sorry the most decimal places allowed is 3!");
const QString kNoDigit = QStringLiteral("Please enter a number of decimal places from 0 to 3!");

class OptionsDialog : public testing::DialogTest {
 protected:
  // Opened as the pop-up menu opens it: modeless, so the test goes on.
  FrmSetOpt& Open() {
    if (!main) OpenMain();
    Find<QAction>("mnuview2numfor")->trigger();
    FrmSetOpt* dialog = app->options();
    EXPECT_NE(dialog, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
    return *dialog;
  }
  template <typename T>
  T* Get(const char* name) { return In<T>(app->options(), QString::fromLatin1(name)); }
  QScrollBar* Spin() { return Get<QScrollBar>("spin1"); }
  QLineEdit* Box() { return Get<QLineEdit>("txt1"); }
  void Press(const char* button) { QTest::mouseClick(Get<QPushButton>(button), Qt::LeftButton); }
  // Waits for a closed dialog to be gone.
  bool Closed() {
    return QTest::qWaitFor([this] { return app->options() == nullptr; }, 2000);
  }
  // A left click with no other button held, whatever earlier tests left.
  static void ClickAt(QWidget* widget, QPoint at) {
    const QPointF local(at), global(widget->mapToGlobal(local));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
  }
  void TypeInBox(const QString& text) {
    Box()->setFocus();
    QTest::qWait(1);
    for (QChar c : text) {  // as typed, also characters QTest has no key for
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
      QApplication::sendEvent(Box(), &press);
    }
  }
};

TEST_F(OptionsDialog, LooksAsLaidOut) {
  FrmSetOpt& dialog = Open();
  ExpectDialogLook(&dialog, QStringLiteral("Set Options..."), QSize(472, 248));  // 7080 x 3720 twips
  EXPECT_EQ(dialog.parentWidget(), main.get()) << "transient for the main window";

  struct Control {
    const char* name;
    QRect pixels;  // twips / 15
    QString caption;
  };
  const Control controls[] = {
      {"Frame1", {8, 8, 249, 73}, "Preload which tables on startup?"},
      {"chkmetric", {16, 24, 217, 17}, "Load &Metric Prefix Table"},
      {"chkphys", {16, 48, 209, 17}, "Load &Physical Constant Table"},
      {"Label10", {264, 8, 201, 81},
       "Not preloading forms can save memory and resources, but also slows down the display of these "
       "Windows.  If you use either table a lot, it would be wise to preload it, for slightly increased speed."},
      {"cmddialog", {24, 104, 161, 33}, "&Select shell application..."},
      {"Label2", {208, 104, 257, 17}, "Current shell program is..."},
      {"lblshellname", {256, 120, 209, 17}, "c:\\windows\\calc.exe"},
      {"Label11", {8, 160, 297, 33},
       "What is the maximum number of decimal places that you would like the converted result to have?  (0-3)"},
      {"spin1", {328, 152, 33, 17}, {}},
      {"txt1", {328, 168, 33, 19}, "3"},
      {"cdmok", {240, 208, 81, 33}, "&OK"},
      {"cmdcancel", {344, 208, 81, 33}, "&Cancel"},
      {"cmdchangeunits", {16, 208, 161, 33}, "Change &units available..."},
  };
  for (const Control& c : controls) {
    auto* widget = Get<QWidget>(c.name);
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(), c.pixels) << c.name;
    QString caption;
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) caption = b->text();
    if (auto* l = qobject_cast<QLabel*>(widget)) caption = l->text();
    if (auto* e = qobject_cast<QLineEdit*>(widget)) caption = e->text();
    if (auto* g = qobject_cast<QGroupBox*>(widget)) caption = g->title();
    EXPECT_EQ(caption, c.caption) << c.name;
  }
  EXPECT_EQ(Get<QCheckBox>("chkmetric")->parentWidget(), Get<QWidget>("Frame1"));
  EXPECT_EQ(Get<QCheckBox>("chkphys")->parentWidget(), Get<QWidget>("Frame1"));
  const QColor maroon(0x80, 0x00, 0x00);
  EXPECT_EQ(Get<QLabel>("Label10")->palette().color(QPalette::WindowText), maroon);
  EXPECT_EQ(Get<QLabel>("lblshellname")->palette().color(QPalette::WindowText), maroon);
  EXPECT_EQ(Get<QLabel>("Label11")->palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
  EXPECT_TRUE(Get<QLabel>("Label11")->autoFillBackground());
  EXPECT_EQ(Spin()->orientation(), Qt::Horizontal);
  EXPECT_EQ(Box()->maxLength(), 1);
  EXPECT_TRUE(Get<QPushButton>("cdmok")->isDefault());
  ExpectCaptionsFit(&dialog, {QStringLiteral("lblshellname")});

  QStringList order;
  QWidget* w = Get<QWidget>("chkmetric");
  EXPECT_EQ(QApplication::focusWidget(), w) << "the first in the keyboard order has the focus";
  for (int i = 0; i < 8; ++i, w = w->nextInFocusChain()) {
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    order << w->objectName();
  }
  EXPECT_EQ(order, (QStringList{"chkmetric", "chkphys", "cmddialog", "cdmok", "cmdcancel", "txt1", "spin1",
                                "cmdchangeunits"}));
}

TEST_F(OptionsDialog, IsCentredOnTheScreen) { ExpectCentred(&Open()); }

TEST_F(OptionsDialog, OpensWithTheStoredChoices) {
  struct Case {
    QByteArray ini;
    bool metric, phys;
    QString shell;
    QString places;
  };
  const Case cases[] = {
      {"", false, false, "c:\\windows\\calc.exe", "3"},
      {"[settings]\nloadmetrictable=1\nloadphysicaltable=1\nnumericformatting=5\n", true, true,
       "c:\\windows\\calc.exe", "3"},
      {"[settings]\nloadmetrictable=01\nloadphysicaltable=yes\nnumericformatting=-2\n", false, false,
       "c:\\windows\\calc.exe", "0"},
      {"[Settings]\nLoadPhysicalTable=1\nshellprog=/usr/bin/bc\nnumericformatting=1\n", false, true,
       "/usr/bin/bc", "1"},
      {"[settings]\nnumericformatting=2.5\n", false, false, "c:\\windows\\calc.exe", "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini.toStdString());
    main.reset();
    WriteIni(c.ini);
    Open();
    EXPECT_EQ(Get<QCheckBox>("chkmetric")->isChecked(), c.metric);
    EXPECT_EQ(Get<QCheckBox>("chkphys")->isChecked(), c.phys);
    EXPECT_EQ(Get<QLabel>("lblshellname")->text(), c.shell);
    EXPECT_EQ(Box()->text(), c.places);
    EXPECT_EQ(Spin()->value(), c.places.toInt());
    EXPECT_EQ(ReadIni(), c.ini) << "opening writes nothing";
  }
}

TEST_F(OptionsDialog, RereadsTheShellProgramAndDecimalPlacesOnEveryOpening) {
  OpenMain();
  WriteIni("[settings]\nshellprog=/usr/bin/xcalc\nnumericformatting=1\n");
  Open();
  EXPECT_EQ(shellProgram, "/usr/bin/xcalc");
  EXPECT_EQ(decimalPlaces, 1);
  EXPECT_EQ(Get<QLabel>("lblshellname")->text(), QStringLiteral("/usr/bin/xcalc"));
}

TEST_F(OptionsDialog, SpinnerArrowsAndUpDownKeysStayWithin0To3) {
  enum Action { LeftArrow, RightArrow, UpKey, DownKey, LeftKeyOnSpinner, RightKeyOnSpinner };
  struct Case {
    int start;
    Action action;
    int expected;
  };
  const Case cases[] = {
      {0, RightArrow, 1}, {2, RightArrow, 3}, {3, RightArrow, 3}, {3, LeftArrow, 2}, {1, LeftArrow, 0},
      {0, LeftArrow, 0},  {0, UpKey, 1},      {2, UpKey, 3},      {3, UpKey, 3},     {3, DownKey, 2},
      {1, DownKey, 0},    {0, DownKey, 0},    {2, LeftKeyOnSpinner, 1}, {0, LeftKeyOnSpinner, 0},
      {2, RightKeyOnSpinner, 3}, {3, RightKeyOnSpinner, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "start " << c.start << " action " << c.action);
    main.reset();
    WriteIni("[settings]\nnumericformatting=" + QByteArray::number(c.start) + "\n");
    Open();
    ASSERT_EQ(Spin()->value(), c.start);
    QScrollBar* spin = Spin();
    switch (c.action) {
      case LeftArrow: ClickAt(spin, QPoint(2, spin->height() / 2)); break;
      case RightArrow: ClickAt(spin, QPoint(spin->width() - 3, spin->height() / 2)); break;
      case UpKey: QTest::keyClick(Box(), Qt::Key_Up); break;
      case DownKey: QTest::keyClick(Box(), Qt::Key_Down); break;
      case LeftKeyOnSpinner: spin->setFocus(); QTest::keyClick(spin, Qt::Key_Left); break;
      case RightKeyOnSpinner: spin->setFocus(); QTest::keyClick(spin, Qt::Key_Right); break;
    }
    EXPECT_EQ(Spin()->value(), c.expected);
    EXPECT_EQ(Box()->text(), QString::number(c.expected));
  }
}

TEST_F(OptionsDialog, TheBoxTakesOneCharacterSelectsAllAndDoesNotMoveTheSpinner) {
  Open();
  Box()->setFocus();
  QTest::qWait(1);
  EXPECT_EQ(Box()->selectedText(), QStringLiteral("3"));
  QTest::keyClicks(Box(), QStringLiteral("12"));
  EXPECT_EQ(Box()->text(), QStringLiteral("1"));
  EXPECT_EQ(Spin()->value(), 3) << "typing does not move the spinner";
  // Up and Down stop in the box: the dialog does not see them.
  struct KeySpy : QObject {
    int arrows = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) ++arrows;
      }
      return false;
    }
  } spy;
  app->options()->installEventFilter(&spy);
  QTest::keyClick(Box(), Qt::Key_Up);
  EXPECT_EQ(Box()->text(), QStringLiteral("1")) << "the spinner at 3 goes no higher";
  QTest::keyClick(Box(), Qt::Key_Down);
  EXPECT_EQ(Box()->text(), QStringLiteral("2")) << "the spinner's value, lowered";
  EXPECT_EQ(spy.arrows, 0);
  app->options()->removeEventFilter(&spy);
}

TEST_F(OptionsDialog, AcceptingChecksTheNumberAfterWritingThePreloadKeys) {
  struct Case {
    const char* what;
    QString typed;  // over the whole box; empty clears it
    bool byEnter;
    QString message, title;  // empty: accepted
    QString boxAfter;
  };
  const Case cases[] = {
      {"2 over a spinner at 0, Enter", "2", true, {}, {}, {}},
      {"0 with OK", "0", false, {}, {}, {}},
      {"3 with OK", "3", false, {}, {}, {}},
      {"empty box, Enter", "", true, kEmptyBox, "Try Again.", ""},
      {"7 with OK", "7", false, kTooMany, "Pick Again.", "3"},
      {"9 with Enter", "9", true, kTooMany, "Pick Again.", "3"},
      {"a letter", "x", false, kNoDigit, "Pick Again.", "x"},
      {"a sign", "-", false, kNoDigit, "Pick Again.", "-"},
      {"a point", ".", true, kNoDigit, "Pick Again.", "."},
      {"a blank", " ", false, kNoDigit, "Pick Again.", " "},
      {"a digit of another script", QString(QChar(0x0663)), false, kNoDigit, "Pick Again.", QString(QChar(0x0663))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    main.reset();
    fake.asked.clear();
    WriteIni("[settings]\nnumericformatting=0\n");
    Open();
    Get<QCheckBox>("chkphys")->setChecked(true);
    TypeInBox(c.typed);
    if (c.typed.isEmpty()) QTest::keyClick(Box(), Qt::Key_Backspace);
    if (!c.message.isEmpty()) fake.answers.push_back(platform::Answer::Ok);
    if (c.byEnter) QTest::keyClick(Box(), Qt::Key_Return); else Press("cdmok");

    const QString written = QString::fromUtf8(ReadIni());
    EXPECT_TRUE(written.contains(QStringLiteral("loadmetrictable=0"))) << written.toStdString();
    EXPECT_TRUE(written.contains(QStringLiteral("loadphysicaltable=1"))) << written.toStdString();
    if (c.message.isEmpty()) {
      EXPECT_TRUE(fake.asked.empty());
      EXPECT_TRUE(Closed());
      EXPECT_EQ(decimalPlaces, c.typed.toInt());
      EXPECT_EQ(written, QStringLiteral("[settings]\nnumericformatting=%1\nloadmetrictable=0\nloadphysicaltable=1\n")
                             .arg(c.typed));
    } else {
      ASSERT_EQ(fake.asked.size(), 1u);
      EXPECT_EQ(fake.asked[0].text, c.message);
      EXPECT_EQ(fake.asked[0].title, c.title);
      EXPECT_EQ(fake.asked[0].icon, Icon::Information);
      EXPECT_EQ(fake.asked[0].buttons, platform::Buttons::Ok);
      ASSERT_NE(app->options(), nullptr) << "the dialog stays open";
      EXPECT_TRUE(app->options()->isVisible());
      EXPECT_EQ(Box()->text(), c.boxAfter);
      if (c.boxAfter == QStringLiteral("3")) {
        EXPECT_EQ(Spin()->value(), 3);
      }
      EXPECT_EQ(decimalPlaces, 0);
      EXPECT_TRUE(written.contains(QStringLiteral("numericformatting=0"))) << "not written";
      // Cancel afterwards keeps the preload keys that were written.
      Press("cmdcancel");
      EXPECT_TRUE(Closed());
      EXPECT_EQ(QString::fromUtf8(ReadIni()), written);
    }
  }
}

TEST_F(OptionsDialog, CancelAndEscapeWriteNothing) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Esc" : "Cancel");
    main.reset();
    QFile::remove(fake.IniPath());
    Open();
    Get<QCheckBox>("chkmetric")->setChecked(true);
    TypeInBox(QStringLiteral("1"));
    if (escape) QTest::keyClick(Box(), Qt::Key_Escape); else Press("cmdcancel");
    EXPECT_TRUE(Closed());
    EXPECT_FALSE(QFile::exists(fake.IniPath()));
    EXPECT_EQ(decimalPlaces, 3);
  }
}

TEST_F(OptionsDialog, AChosenShellProgramIsKeptEvenAfterCancel) {
  for (const char* path : {"/opt/tools/calc", "C:\\TOOLS\\CALC.EXE", "/opt/outils/calculé <b>2</b>"}) {
    SCOPED_TRACE(path);
    main.reset();
    QFile::remove(fake.IniPath());
    fake.fileRequests.clear();
    Open();
    fake.chosenFile = QString::fromUtf8(path);
    Press("cmddialog");
    ASSERT_EQ(fake.fileRequests.size(), 1u);
    const platform::FileRequest& request = fake.fileRequests[0];
    EXPECT_EQ(request.title, QStringLiteral("Shell Program"));
    EXPECT_EQ(request.startFolder, QStringLiteral("/usr/bin"));
    EXPECT_EQ(request.filterName, QStringLiteral("Executable Files"));
    EXPECT_EQ(request.patterns, (QStringList{"*.exe", "*.com", "*.pif", "*.bat"}));
    EXPECT_TRUE(request.executables);
    EXPECT_EQ(Get<QLabel>("lblshellname")->text(), fake.chosenFile);
    EXPECT_EQ(Get<QLabel>("lblshellname")->textFormat(), Qt::PlainText) << "a path is no markup";
    EXPECT_EQ(shellProgram, path);
    EXPECT_EQ(ReadIni(), QByteArray("[settings]\nshellprog=") + path + "\n") << "written at once";
    Press("cmdcancel");
    EXPECT_TRUE(Closed());
    EXPECT_EQ(shellProgram, path);
    EXPECT_EQ(GetINI("settings", "shellprog", ""), path);
  }
}

TEST_F(OptionsDialog, ACancelledChooserChangesNothing) {
  WriteIni("[settings]\nshellprog=/usr/bin/bc\n");
  Open();
  fake.chosenFile.clear();
  Press("cmddialog");
  EXPECT_EQ(fake.fileRequests.size(), 1u);
  EXPECT_EQ(Get<QLabel>("lblshellname")->text(), QStringLiteral("/usr/bin/bc"));
  EXPECT_EQ(shellProgram, "/usr/bin/bc");
  EXPECT_EQ(ReadIni(), QByteArray("[settings]\nshellprog=/usr/bin/bc\n"));
}

// A path the settings would not give back as it is (cut at 254 characters,
// trimmed, unquoted, first line only) would run another program than the one
// chosen: it is refused, and the one in force stays.
TEST_F(OptionsDialog, AShellPathThatWouldNotReadBackWholeIsRefused) {
  const QString longest = QStringLiteral("/opt/") + QString(249, u'c');  // 254 characters
  const QString kTooLong =
      QStringLiteral("Sorry, the path of the shell program may be at most 254 characters long.");
  const QString kNotAsIs = QStringLiteral(
      "Sorry, the path of the shell program may not end in a blank, be enclosed in quotes or hold a line break.");
  struct Case {
    QString path;
    QString message;  // empty: taken
  };
  const Case cases[] = {
      {longest, {}},
      {longest + u'c', kTooLong},
      {QStringLiteral("/opt/é") + QString(248, u'c'), {}},  // 254 characters, more bytes
      {QStringLiteral("/opt/calc "), kNotAsIs},
      {QStringLiteral(" /opt/calc"), kNotAsIs},
      {QStringLiteral("/opt/calc\\t"), {}},  // a backslash and a t, no tab
      {QStringLiteral("/opt/calc\t"), kNotAsIs},  // a tab at the end
      {QStringLiteral("\"/opt/calc\""), kNotAsIs},
      {QStringLiteral("'/opt/calc'"), kNotAsIs},
      {QStringLiteral("/opt/it's \"calc\""), {}},  // quotes inside are kept
      {QStringLiteral("/opt/calc\n/bin/sh"), kNotAsIs},
      {QStringLiteral("/opt/calc\r"), kNotAsIs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    main.reset();
    fake.asked.clear();
    WriteIni("[settings]\nshellprog=/usr/bin/bc\n");
    Open();
    fake.chosenFile = c.path;
    if (!c.message.isEmpty()) fake.answers.push_back(platform::Answer::Ok);
    Press("cmddialog");
    if (c.message.isEmpty()) {
      EXPECT_TRUE(fake.asked.empty());
      EXPECT_EQ(Get<QLabel>("lblshellname")->text(), c.path);
      EXPECT_EQ(QString::fromStdString(GetINI("settings", "shellprog", "")), c.path) << "read back whole";
      continue;
    }
    ASSERT_EQ(fake.asked.size(), 1u);
    EXPECT_EQ(fake.asked[0].text, c.message);
    EXPECT_EQ(fake.asked[0].title, QStringLiteral("Pick Again."));
    EXPECT_EQ(fake.asked[0].icon, Icon::Information);
    EXPECT_EQ(Get<QLabel>("lblshellname")->text(), QStringLiteral("/usr/bin/bc"));
    EXPECT_EQ(shellProgram, "/usr/bin/bc");
    EXPECT_EQ(ReadIni(), QByteArray("[settings]\nshellprog=/usr/bin/bc\n"));
    ASSERT_NE(app->options(), nullptr) << "the dialog stays open";
    EXPECT_TRUE(app->options()->isVisible());
  }
}

TEST_F(OptionsDialog, ModalFromTheFileMenu) {
  OpenMain();
  bool sawModal = false;
  WhenModal<FrmSetOpt>([&](FrmSetOpt* dialog) {
    sawModal = dialog == app->options() && dialog->isModal();
    In<QPushButton>(dialog, QStringLiteral("cmdcancel"))->click();
  });
  Find<QAction>("mnufilesetopt")->trigger();  // returns when the dialog has closed
  EXPECT_TRUE(sawModal);
  EXPECT_TRUE(Closed());
}

TEST_F(OptionsDialog, ModelessFromThePopupMenuAndOneAtATime) {
  FrmSetOpt& dialog = Open();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_FALSE(dialog.isModal());
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The main window goes on converting.
  main->activateWindow();
  Convert(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"), QStringLiteral("1"));
  EXPECT_EQ(Result(), QStringLiteral("3.281"));

  // Either menu's "&Set Options..." brings the open one forward.
  for (const char* item : {"mnufilesetopt", "mnuview2numfor"}) {
    Find<QAction>(item)->trigger();
    EXPECT_EQ(app->options(), &dialog) << item;
    EXPECT_EQ(main->findChildren<FrmSetOpt*>().size(), 1) << item;
    EXPECT_FALSE(dialog.isModal());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  }
}

TEST_F(OptionsDialog, NewDecimalPlacesShowWhenTheMainWindowIsActiveAgain) {
  OpenMain();
  Convert(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"), QStringLiteral("1"));
  ASSERT_EQ(Result(), QStringLiteral("3.281"));
  Open();
  TypeInBox(QStringLiteral("1"));
  QTest::keyClick(Box(), Qt::Key_Return);
  EXPECT_TRUE(Closed());
  main->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(main.get()));
  EXPECT_TRUE(QTest::qWaitFor([this] { return Result() == QStringLiteral("3.3"); }, 2000)) << Result().toStdString();
}

// The dialog says what changed: the modeless one beside the main window
// changes its result as it is accepted, with no activation in between.
TEST_F(OptionsDialog, NewDecimalPlacesReachTheResultAsTheDialogIsAccepted) {
  OpenMain();
  Convert(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"), QStringLiteral("1"));
  ASSERT_EQ(Result(), QStringLiteral("3.281"));
  Open();
  TypeInBox(QStringLiteral("0"));
  QTest::keyClick(Box(), Qt::Key_Return);
  EXPECT_EQ(Result(), QStringLiteral("3"));
  EXPECT_EQ(decimalPlaces, 0);
  EXPECT_TRUE(Closed());
}

TEST_F(OptionsDialog, ChangeUnitsOpensTheQuantitiesDialogModalOverIt) {
  FrmSetOpt& dialog = Open();
  ui::FrmUnits* seen = nullptr;
  bool modal = false;
  WhenModal<ui::FrmUnits>([&](ui::FrmUnits* units) {
    seen = units;
    modal = seen->windowModality() == Qt::ApplicationModal;
    EXPECT_EQ(seen->parentWidget(), &dialog);
    In<QPushButton>(seen, QStringLiteral("cmdcancel"))->click();
  });
  Press("cmdchangeunits");
  EXPECT_NE(seen, nullptr);
  EXPECT_TRUE(modal) << "neither the options dialog nor the main window reacts";
  EXPECT_TRUE(dialog.isVisible()) << "the options dialog stays open";
}

TEST_F(OptionsDialog, F1OpensTheHelpAtItsContents) {
  Open();
  for (const char* name : {"txt1", "chkmetric", "spin1"}) {
    SCOPED_TRACE(name);
    QWidget* widget = Get<QWidget>(name);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_F1);
    ASSERT_NE(app->help(), nullptr);
    EXPECT_TRUE(app->help()->isVisible());
    EXPECT_EQ(app->help()->browser()->source(), QUrl(QString::fromLatin1(ui::HelpWindow::kContents)));
    app->help()->hide();
  }
  EXPECT_EQ(Box()->text(), QStringLiteral("3")) << "F1 is no key for the box";
  ASSERT_NE(app->options(), nullptr);
  EXPECT_TRUE(app->options()->isVisible());
}

// The Qt file chooser behind the seam.
class ShellChooser : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    const QDir dir(folder.path());
    for (const char* name : {"tool.EXE", "run.bat", "x.com", "y.pif", "notes.txt", "data", "script", "tool.exe.txt"}) {
      QFile file(dir.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFile::setPermissions(dir.filePath(QStringLiteral("script")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(dir.mkdir(QStringLiteral("sub")));
    qApp->setProperty("tavolenExpectModal", true);
  }
  void TearDown() override { qApp->setProperty("tavolenExpectModal", false); }

  platform::FileRequest Request() const {
    return {QStringLiteral("Shell Program"), folder.path(), QStringLiteral("Executable Files"),
            {"*.exe", "*.com", "*.pif", "*.bat"}, true};
  }
  // As the user types a name into the chooser's name box.
  static void TypeName(QFileDialog* chooser, const QString& name) {
    auto* edit = chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, name);
    EXPECT_TRUE(QTest::qWaitFor([&] {
      const QStringList files = chooser->selectedFiles();
      return files.size() == 1 && files[0].endsWith(u'/' + name);
    }, 10000)) << chooser->selectedFiles().join(u',').toStdString();
  }
  static QStringList Offered(QFileDialog* chooser) {
    auto* view = chooser->findChild<QListView*>(QStringLiteral("listView"));
    QStringList names;
    if (view == nullptr) return names;
    for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
      names << view->model()->index(row, 0, view->rootIndex()).data().toString();
    names.sort();
    return names;
  }

  QTemporaryDir folder;
  platform::QtServices services;
};

TEST_F(ShellChooser, OffersExecutablesAndThePatternsAndNeedsAnExistingFile) {
  const QStringList expected{"run.bat", "script", "sub", "tool.EXE", "x.com", "y.pif"};
  QStringList offered, warnings;
  QString title, filter;
  bool stayedOpen = false;
  WhenModal<QFileDialog>([&](QFileDialog* chooser) {
    title = chooser->windowTitle();
    filter = chooser->selectedNameFilter();
    EXPECT_EQ(QDir(chooser->directory()).canonicalPath(), QDir(folder.path()).canonicalPath());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Offered(chooser) == expected; }, 30000));
    offered = Offered(chooser);
    // A typed name that does not exist is refused with a warning.
    WhenModal<QMessageBox>([&](QMessageBox* box) {
      warnings << box->text();
      box->accept();
    });
    TypeName(chooser, QStringLiteral("missing.exe"));
    static_cast<QDialog*>(chooser)->accept();
    stayedOpen = chooser->isVisible();
    TypeName(chooser, QStringLiteral("script"));
    static_cast<QDialog*>(chooser)->accept();
  });
  const QString chosen = services.ChooseFile(nullptr, Request());
  EXPECT_EQ(title, QStringLiteral("Shell Program"));
  EXPECT_TRUE(filter.startsWith(QStringLiteral("Executable Files"))) << filter.toStdString();
  EXPECT_EQ(offered, expected);
  EXPECT_TRUE(stayedOpen);
  ASSERT_EQ(warnings.size(), 1);
  EXPECT_TRUE(warnings[0].contains(QStringLiteral("missing.exe")));
  EXPECT_EQ(QFileInfo(chosen).canonicalFilePath(), QFileInfo(QDir(folder.path()).filePath("script")).canonicalFilePath());
}

TEST_F(ShellChooser, CancelGivesNothing) {
  WhenModal<QFileDialog>([](QFileDialog* chooser) { chooser->reject(); });
  EXPECT_EQ(services.ChooseFile(nullptr, Request()), QString());
}

}  // namespace
}  // namespace tavolen
