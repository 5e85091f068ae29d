// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What a screen reader finds in the main window, through Qt's accessibility
// layer: every control named, the result readable, and a new result
// announced once when it settles, not once per keystroke.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <QStringList>

#include "fake_platform.h"
#include "main_window_fixture.h"
#include "ui/frmme.h"
#include "ui/frmsmall.h"
#include "ui/helpwindow.h"
#include "ui/frmphysconst.h"
#include "ui/frmmetrictable.h"
#include "ui/frmsetopt.h"
#include "ui/accessibility.h"
#include "ui/frmmain.h"

namespace tavolen {
namespace {

class Accessibility : public testing::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Open();
  }

  QAccessibleInterface* Of(const char* name) {
    QObject* object = main->findChild<QObject*>(QString::fromLatin1(name));
    EXPECT_NE(object, nullptr) << name;
    return object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
  }
  QString ResultName() { return Of("lblconv")->text(QAccessible::Name); }

  // The result's accessible names as a reader would hear them, sampled far
  // more often than a name can change.
  void Listen(int ms, QStringList& heard) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
      const QString name = ResultName();
      if (heard.isEmpty() || heard.back() != name) heard << name;
      QTest::qWait(5);
    }
  }
};

TEST_F(Accessibility, ControlsHaveTheirNamesAndRoles) {
  struct Case {
    const char* objectName;
    const char* name;
    QAccessible::Role role;
  };
  const Case cases[] = {
      {"cboquantity", "Select quantity:", QAccessible::ComboBox},
      {"cbounit1", "Select initial unit:", QAccessible::ComboBox},
      {"cbounit2", "Select final unit:", QAccessible::ComboBox},
      {"txtunit1", "Enter inital value:", QAccessible::EditableText},
      {"lblconv", "Result:", QAccessible::StaticText},
      {"lblclock", "Time of day", QAccessible::StaticText},
      {"Image1", "Tavolen", QAccessible::Graphic},
  };
  for (const Case& c : cases) {
    QAccessibleInterface* a = Of(c.objectName);
    ASSERT_NE(a, nullptr) << c.objectName;
    EXPECT_EQ(a->text(QAccessible::Name).toStdString(), c.name) << c.objectName;
    EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << c.objectName;
    EXPECT_EQ(a->role(), c.role) << c.objectName;
  }
  // The window itself reads as the program's title.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(main.get())->text(QAccessible::Name),
            QStringLiteral("Tavolen 3.0"));
}

// Every row of every window's naming table names a control that exists: a
// renamed widget fails here instead of silently losing its spoken name.
TEST_F(Accessibility, EveryNamingRowFindsItsControl) {
  app->ShowOptions(false);
  app->ShowPhysConst();
  app->ShowMetricTable();
  app->ShowHelp(QString::fromLatin1(ui::HelpWindow::kContents));
  ui::FrmMe about(main.get());
  const std::pair<const char*, QWidget*> windows[] = {
      {"main window", main.get()},          {"options", app->options()}, {"constants", app->physConst()},
      {"prefixes", app->metricTable()},    {"help", app->help()},       {"about", &about},
  };
  for (const auto& [what, window] : windows) {
    ASSERT_NE(window, nullptr) << what;
    EXPECT_EQ(ui::MissingNamedControls(window), QStringList()) << what;
  }
  app->options()->close();
  app->ShowSmall();
  ASSERT_NE(app->compactView(), nullptr);
  EXPECT_EQ(ui::MissingNamedControls(app->compactView()), QStringList()) << "compact view";
  app->compactView()->close();

  // And a window that lacks them is told.
  QWidget bare;
  bare.setObjectName(QStringLiteral("frmmain"));
  EXPECT_TRUE(ui::MissingNamedControls(&bare).contains(QStringLiteral("lblconv")));
}

TEST_F(Accessibility, ResultIsReadableAndAnnouncedOncePerSettledChange) {
  auto* result = main->findChild<QLabel*>(QStringLiteral("lblconv"));

  Pick("cboquantity", QStringLiteral("Pressure and Stress"));
  Pick("cbounit1", QStringLiteral("atmospheres (atm)"));
  Pick("cbounit2", QStringLiteral("psi (lbf/in²)"));
  auto* value = main->findChild<QLineEdit*>(QStringLiteral("txtunit1"));
  value->setFocus();
  QTest::qWait(20);  // focus selects the whole value once, as the user sees it
  // A burst of keystrokes, faster than the label settles.
  QStringList heard;
  for (const char* key : {"1", "2", "3"}) {
    QTest::keyClicks(value, QString::fromLatin1(key));
    Listen(ui::kResultSettleMs / 10, heard);
  }
  ASSERT_EQ(result->text(), QStringLiteral("1807.602"));
  Listen(ui::kResultSettleMs * 4, heard);
  EXPECT_EQ(heard, QStringList({QStringLiteral("Result:"), QStringLiteral("Result: 1807.602")}));

  // Emptied: the name goes back to the caption, in one more change.
  heard.clear();
  value->clear();
  Listen(ui::kResultSettleMs * 4, heard);
  EXPECT_EQ(heard, QStringList({QStringLiteral("Result: 1807.602"), QStringLiteral("Result:")}));
}

TEST_F(Accessibility, KeyboardReachesTheControlsInOrder) {
  auto* quantity = main->findChild<QWidget*>(QStringLiteral("cboquantity"));
  EXPECT_TRUE(quantity->hasFocus());
  const char* order[] = {"cbounit1", "cbounit2", "txtunit1"};
  for (const char* name : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
  }
}

}  // namespace
}  // namespace tavolen
