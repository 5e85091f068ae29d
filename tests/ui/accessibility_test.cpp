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
#include "ui/accessibility.h"
#include "ui/frmmain.h"

namespace tavolen {
namespace {

class Accessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Install(&fake);
    window = std::make_unique<ui::FrmMain>();
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }
  void TearDown() override {
    window.reset();
    platform::Install(nullptr);
  }

  QAccessibleInterface* Of(const char* name) {
    QObject* object = window->findChild<QObject*>(QString::fromLatin1(name));
    EXPECT_NE(object, nullptr) << name;
    return object != nullptr ? QAccessible::queryAccessibleInterface(object) : nullptr;
  }
  void Pick(const char* list, const QString& text) {
    auto* box = window->findChild<QComboBox*>(QString::fromLatin1(list));
    const int index = box->findText(text, Qt::MatchExactly);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  QString ResultName() { return Of("lblconv")->text(QAccessible::Name); }

  testing::FakeServices fake;
  std::unique_ptr<ui::FrmMain> window;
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
  EXPECT_EQ(QAccessible::queryAccessibleInterface(window.get())->text(QAccessible::Name),
            QStringLiteral("Tavolen 3.0"));
}

TEST_F(Accessibility, ResultIsReadableAndAnnouncedOncePerSettledChange) {
  auto* result = window->findChild<QLabel*>(QStringLiteral("lblconv"));

  Pick("cboquantity", QStringLiteral("Pressure and Stress"));
  Pick("cbounit1", QStringLiteral("atmospheres (atm)"));
  Pick("cbounit2", QStringLiteral("psi (lbf/in²)"));
  auto* value = window->findChild<QLineEdit*>(QStringLiteral("txtunit1"));
  value->setFocus();
  QTest::qWait(20);  // focus selects the whole value once, as the user sees it
  // A burst of keystrokes, faster than the label settles.
  QStringList heard;
  for (const char* key : {"1", "2", "3"}) {
    QTest::keyClicks(value, QString::fromLatin1(key));
    Listen(ui::kResultSettleMs / 10, heard);
  }
  ASSERT_EQ(result->text(), QStringLiteral("1807.461"));
  Listen(ui::kResultSettleMs * 4, heard);
  EXPECT_EQ(heard, QStringList({QStringLiteral("Result:"), QStringLiteral("Result: 1807.461")}));

  // Emptied: the name goes back to the caption, in one more change.
  heard.clear();
  value->clear();
  Listen(ui::kResultSettleMs * 4, heard);
  EXPECT_EQ(heard, QStringList({QStringLiteral("Result: 1807.461"), QStringLiteral("Result:")}));
}

TEST_F(Accessibility, KeyboardReachesTheControlsInOrder) {
  auto* quantity = window->findChild<QWidget*>(QStringLiteral("cboquantity"));
  EXPECT_TRUE(quantity->hasFocus());
  const char* order[] = {"cbounit1", "cbounit2", "txtunit1"};
  for (const char* name : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), name);
  }
}

}  // namespace
}  // namespace tavolen
