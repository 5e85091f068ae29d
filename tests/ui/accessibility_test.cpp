// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// What a screen reader finds through Qt's accessibility layer: every control
// named by the caption beside it, before and after a choice; the result
// announced once when it settles; the spinner, the On/Off items and the
// prefix table as what they are.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <memory>
#include <vector>

#include "fake_platform.h"
#include "main_window_fixture.h"
#include "ui/accessibility.h"
#include "ui/frmmain.h"
#include "ui/frmme.h"
#include "ui/frmmetrictable.h"
#include "ui/frmphysconst.h"
#include "ui/frmsetopt.h"
#include "ui/frmsmall.h"
#include "ui/helpwindow.h"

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
  static QStringList RelatedNames(QAccessibleInterface* a, QAccessible::Relation relation) {
    QStringList names;
    for (const auto& [other, how] : a->relations(relation)) names << other->text(QAccessible::Name);
    return names;
  }

  // The result's accessible names as a reader would hear them, sampled far
  // more often than a name can change, until the name is `until` (or a
  // generous bound passes).
  void ListenUntil(const QString& until, QStringList& heard) {
    QAccessibleInterface* result = Of("lblconv");
    // The callers judge what was heard, so the bound passing is no failure here.
    static_cast<void>(QTest::qWaitFor([&] {
      const QString name = result->text(QAccessible::Name);
      if (heard.isEmpty() || heard.back() != name) heard << name;
      return name == until;
    }, ui::kResultSettleMs * 10));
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

// Qt on Unix reads a list by its current entry once one is chosen, and its
// caption through the label relation: the caption must stay related.
TEST_F(Accessibility, ListsKeepTheirCaptionAfterAChoice) {
  Choose(QStringLiteral("Pressure and Stress"), QStringLiteral("atmospheres (atm)"), QStringLiteral("psi (lbf/in²)"));
  const std::pair<const char*, const char*> lists[] = {
      {"cboquantity", "Select quantity:"}, {"cbounit1", "Select initial unit:"}, {"cbounit2", "Select final unit:"}};
  for (const auto& [list, caption] : lists) {
    SCOPED_TRACE(list);
    QAccessibleInterface* a = Of(list);
    EXPECT_EQ(RelatedNames(a, QAccessible::Label), QStringList(QString::fromUtf8(caption)));
    EXPECT_EQ(a->text(QAccessible::Value), List(list)->currentText());
    EXPECT_FALSE(a->text(QAccessible::Value).isEmpty());
  }
  // And the way back: each caption labels its control.
  QAccessibleInterface* caption = Of("lblunit2");
  ASSERT_EQ(caption->relations(QAccessible::Labelled).size(), 1);
  EXPECT_EQ(caption->relations(QAccessible::Labelled).front().first->object(), List("cbounit2"));
  EXPECT_EQ(RelatedNames(Of("txtunit1"), QAccessible::Label), QStringList(QStringLiteral("Enter inital value:")));
  EXPECT_EQ(RelatedNames(Of("lblconv"), QAccessible::Label), QStringList(QStringLiteral("Result:")));
}

TEST_F(Accessibility, ResultIsAnnouncedOncePerSettledChange) {
  auto* result = Find<QLabel>("lblconv");
  Choose(QStringLiteral("Pressure and Stress"), QStringLiteral("atmospheres (atm)"), QStringLiteral("psi (lbf/in²)"));
  Value()->setFocus();
  QTest::qWait(20);  // focus selects the whole value once, as the user sees it
  // A burst of keystrokes, each shown, faster than the label settles.
  QStringList heard;
  QAccessibleInterface* a = Of("lblconv");
  for (const char* key : {"1", "2", "3"}) {
    QTest::keyClicks(Value(), QString::fromLatin1(key));
    QTest::qWait(ui::kResultSettleMs / 10);
    heard << a->text(QAccessible::Name);
  }
  ASSERT_EQ(result->text(), QStringLiteral("1807.602"));
  ListenUntil(QStringLiteral("Result: 1807.602"), heard);
  heard.removeDuplicates();
  EXPECT_EQ(heard, QStringList({QStringLiteral("Result:"), QStringLiteral("Result: 1807.602")}))
      << "one announcement, of the last value";

  // Emptied: the name goes back to the caption, in one more change.
  heard.clear();
  Value()->clear();
  ListenUntil(QStringLiteral("Result:"), heard);
  EXPECT_EQ(heard, QStringList({QStringLiteral("Result: 1807.602"), QStringLiteral("Result:")}));
}

// A control that takes the keyboard and has no name is a blank stop to a
// reader; so is a picture without one.
TEST_F(Accessibility, EveryControlInEveryWindowIsNamed) {
  app->ShowOptions(false);
  app->ShowPhysConst();
  app->ShowMetricTable();
  app->ShowHelp(QString::fromLatin1(ui::HelpWindow::kContents));
  ui::FrmMe about(main.get());
  const std::pair<const char*, QWidget*> windows[] = {
      {"main window", main.get()},       {"options", app->options()}, {"constants", app->physConst()},
      {"prefixes", app->metricTable()}, {"help", app->help()},       {"about", &about},
  };
  for (const auto& [what, window] : windows) {
    ASSERT_NE(window, nullptr) << what;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
      auto* label = qobject_cast<QLabel*>(widget);
      const bool picture = label != nullptr && !label->pixmap().isNull();
      if (!(widget->focusPolicy() & Qt::TabFocus) && !picture) continue;
      if (widget->parentWidget() != nullptr && qobject_cast<QComboBox*>(widget->parentWidget()->parentWidget()))
        continue;  // a list's own pop-up, read through the list
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
      ASSERT_NE(a, nullptr);
      EXPECT_FALSE(a->text(QAccessible::Name).trimmed().isEmpty())
          << what << ": " << widget->objectName().toStdString() << " (" << widget->metaObject()->className() << ")";
    }
  }
  app->options()->close();
  app->ShowSmall();
  ASSERT_NE(app->compactView(), nullptr);
  for (QLabel* label : app->compactView()->findChildren<QLabel*>())
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name).isEmpty())
        << "compact view: " << label->objectName().toStdString();
  app->compactView()->close();
}

TEST_F(Accessibility, TheDecimalPlacesSpinnerIsASpinButton) {
  app->ShowOptions(false);
  ui::FrmSetOpt* options = app->options();
  ASSERT_NE(options, nullptr);
  auto* spinner = In<QScrollBar>(options, QStringLiteral("spin1"));
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(spinner);
  EXPECT_EQ(a->role(), QAccessible::SpinBox);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Decimal places"));
  QAccessibleValueInterface* value = a->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 3);
  EXPECT_EQ(value->currentValue().toInt(), spinner->value());
  // Set by the reader, it changes what the box beside it shows, as the arrows do.
  value->setCurrentValue(2);
  EXPECT_EQ(spinner->value(), 2);
  EXPECT_EQ(In<QLineEdit>(options, QStringLiteral("txt1"))->text(), QStringLiteral("2"));
  EXPECT_EQ(a->text(QAccessible::Value), QStringLiteral("2"));
  options->close();
}

// The On/Off items of every menu are check boxes (the role Qt's AT-SPI
// bridge passes on as one that can be checked), and the check follows the
// choice, by the menu's command and by a reader's press.
TEST_F(Accessibility, OnOffItemsReportCheckable) {
  auto item = [](QAction* action) -> QAccessibleInterface* {
    for (QObject* holder : action->associatedObjects()) {
      auto* menu = qobject_cast<QMenu*>(holder);
      if (menu == nullptr) continue;
      QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menu);
      for (int i = 0; i < m->childCount(); ++i)
        if (m->child(i)->object() == action) return m->child(i);
    }
    return nullptr;
  };
  auto expectPair = [&](QAction* on, QAction* off, const char* what) {
    SCOPED_TRACE(what);
    for (QAction* action : {on, off}) {
      QAccessibleInterface* a = item(action);
      ASSERT_NE(a, nullptr) << action->objectName().toStdString();
      EXPECT_EQ(a->role(), QAccessible::CheckBox) << action->objectName().toStdString();
      EXPECT_TRUE(a->state().checkable) << action->objectName().toStdString();
    }
    EXPECT_EQ(item(on)->text(QAccessible::Name), QStringLiteral("On"));
    EXPECT_EQ(item(off)->text(QAccessible::Name), QStringLiteral("Off"));
    on->trigger();
    EXPECT_TRUE(item(on)->state().checked);
    EXPECT_FALSE(item(off)->state().checked);
    item(off)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(item(on)->state().checked);
    EXPECT_TRUE(item(off)->state().checked);
  };
  expectPair(Action("mnufileoptclockonoff0"), Action("mnufileoptclockonoff1"), "clock");
  expectPair(Action("mnualwaystoponoff0"), Action("mnualwaystoponoff1"), "always on top");
  app->ShowMetricTable();
  app->ShowPhysConst();
  for (QWidget* table : {static_cast<QWidget*>(app->metricTable()), static_cast<QWidget*>(app->physConst())}) {
    ASSERT_NE(table, nullptr);
    expectPair(In<QAction>(table, QStringLiteral("mnualwaysonoff0")), In<QAction>(table, QStringLiteral("mnualwaysonoff1")),
               table->objectName().toLatin1().constData());
  }
}

// Every item of every menu in its place, the way up agreeing with the way
// down (a reader numbers the items so), read as what it is, by its caption
// without the access-key mark; a submenu below the item that opens it.
TEST_F(Accessibility, MenusReadTheirItemsInOrder) {
  app->ShowMetricTable();
  // The program's own, not the menu bar's overflow menu.
  const QRegularExpression own(QStringLiteral("^mnu"));
  QList<QMenu*> menus = main->findChildren<QMenu*>(own);
  menus += app->metricTable()->findChildren<QMenu*>(own);
  ASSERT_GE(menus.size(), 8);
  for (QMenu* menu : menus) {
    SCOPED_TRACE(menu->objectName().toStdString());
    QAccessibleInterface* m = QAccessible::queryAccessibleInterface(menu);
    ASSERT_EQ(m->role(), QAccessible::PopupMenu);
    const QList<QAction*> actions = menu->actions();
    ASSERT_EQ(m->childCount(), actions.size());
    for (int i = 0; i < actions.size(); ++i) {
      QAction* action = actions[i];
      QAccessibleInterface* a = m->child(i);
      ASSERT_NE(a, nullptr) << i;
      EXPECT_EQ(a->object(), action);
      EXPECT_EQ(m->indexOfChild(a), i) << action->text().toStdString();
      // A command in two menus is read in the open one (below, for the pop-up menu).
      if (action->associatedObjects().size() == 1) {
        EXPECT_EQ(a->parent(), m) << action->text().toStdString();
      }
      const QAccessible::Role role = action->isSeparator() ? QAccessible::Separator
                                     : action->isCheckable() ? QAccessible::CheckBox
                                                             : QAccessible::MenuItem;
      EXPECT_EQ(a->role(), role) << action->text().toStdString();
      if (action->isSeparator()) continue;
      EXPECT_EQ(a->text(QAccessible::Name), QString(action->text()).remove(u'&')) << action->text().toStdString();
      EXPECT_EQ(a->state().disabled, !action->isEnabled());
      if (QMenu* submenu = action->menu()) {
        ASSERT_EQ(a->childCount(), 1);
        EXPECT_EQ(a->child(0)->object(), submenu);
        EXPECT_EQ(a->child(0)->parent(), a);
        EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::showMenuAction()});
      } else {
        EXPECT_EQ(a->childCount(), 0);
        EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
      }
    }
  }
  auto* popup = main->findChild<QMenu*>(QStringLiteral("mnuview2"));
  popup->popup(main->mapToGlobal(QPoint(10, 10)));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
  QAccessibleInterface* copy = QAccessible::queryAccessibleInterface(Action("mnueditedit0"));
  EXPECT_EQ(copy->parent(), QAccessible::queryAccessibleInterface(popup));
  EXPECT_EQ(copy->parent()->indexOfChild(copy), popup->actions().indexOf(Action("mnueditedit0")));
  popup->close();
}

TEST_F(Accessibility, ThePrefixTableReadsRowByRowAndEscapeClosesIt) {
  app->ShowMetricTable();
  ui::FrmMetricTable* table = app->metricTable();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowActive(table));
  QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(In<QWidget>(table, QStringLiteral("Image1")));
  EXPECT_EQ(picture->role(), QAccessible::List);
  EXPECT_EQ(picture->text(QAccessible::Name), QStringLiteral("Metric prefix table"));
  ASSERT_EQ(picture->childCount(), 17);
  EXPECT_EQ(picture->child(0)->text(QAccessible::Name), QStringLiteral("Prefix\tSymbol\tMultiplication Factor"));
  EXPECT_EQ(picture->child(12)->text(QAccessible::Name), QString::fromUtf8("micro\tµ\t0.000 001 = 10⁻⁶"));
  for (int row = 0; row < picture->childCount(); ++row) {
    QAccessibleInterface* r = picture->child(row);
    EXPECT_EQ(r->role(), QAccessible::ListItem);
    EXPECT_EQ(r->parent(), picture);
    EXPECT_EQ(picture->indexOfChild(r), row);
    EXPECT_TRUE(picture->rect().contains(r->rect())) << row;
  }
  // In the small view the last rows are out of sight until scrolled to.
  QAccessibleInterface* atto = picture->child(16);
  EXPECT_TRUE(picture->child(0)->state().offscreen == false);
  EXPECT_TRUE(atto->state().offscreen);
  QTest::keyClick(table, Qt::Key_End);
  EXPECT_FALSE(atto->state().offscreen);
  EXPECT_EQ(picture->childAt(atto->rect().center().x(), atto->rect().center().y()), atto);

  QTest::keyClick(table, Qt::Key_Escape);
  EXPECT_FALSE(table->isVisible());
  EXPECT_TRUE(QTest::qWaitFor([&] { return main->isActiveWindow(); }, 3000)) << "back to the converter";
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
