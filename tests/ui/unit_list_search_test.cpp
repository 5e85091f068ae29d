// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Typing into a closed unit list: the start of a text picks as before, and
// a symbol or name picks its unit when no text starts with it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "engine/catalogue.h"
#include "main_window_fixture.h"
#include "ui/unit_list_search.h"

namespace tavolen {
namespace {

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Each typing starts a new search: the list's own search (and the helper)
// join keys typed within the keyboard interval. So the first key goes with
// the interval at nothing, a moment after the last, and the rest with an
// interval longer than any test: no waiting for the interval to run out.
void TypeInto(QComboBox* list, const QString& text) {
  if (text.isEmpty()) return;
  const int interval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(0);
  QTest::keyClick(list, text.front().toLatin1(), Qt::NoModifier, 2);
  QApplication::setKeyboardInputInterval(3600 * 1000);
  QTest::keyClicks(list, text.mid(1));
  QApplication::setKeyboardInputInterval(interval);
}

struct Typed {
  const char* quantity;
  const char* typed;
  const char* picked;  // nullptr: the pick stays as it was
};

// A list on its own, holding a quantity's units; with shown texts that differ
// from the catalogue's (a translation) when translated is set.
class UnitList : public ::testing::TestWithParam<bool> {
 protected:
  void Fill(const char* quantityName) {
    quantity = FindQuantity(quantityName);
    ASSERT_NE(quantity, nullptr);
    for (const Unit& u : quantity->units) {
      const QString text = Text(u.displayText);
      if (GetParam()) {
        list.addItem(QStringLiteral("«") + text + QStringLiteral("»"), text);
      } else {
        list.addItem(text);
      }
    }
    list.setCurrentIndex(-1);
    ui::InstallUnitListSearch(&list, [this] { return quantity; });
    list.show();
    list.activateWindow();
    list.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
  }
  QString Picked() const {
    if (list.currentIndex() < 0) return {};
    const QVariant data = list.currentData();
    return data.isValid() ? data.toString() : list.currentText();
  }

  QComboBox list;
  const Quantity* quantity = nullptr;
};

TEST_P(UnitList, ASymbolOrNamePicksWhenNoTextStartsWithIt) {
  const Typed cases[] = {
      {"Pressure and Stress", "mmHg", "torr (0°C) (mmHg)"},
      {"Pressure and Stress", "kPa", "kilopascals (kPa)"},  // "k" starts a text, "kP" no more
      {"Pressure and Stress", "nonsense", nullptr},
      {"Force", "lbf", "pound force (avoirdupois)  (lbf)"},
      {"Length", "feet", "foot (ft)"},
      {"Length", "mile", "US statute mile (mi)"},
      {"Temperature", "degF", "Fahrenheit (°F)"},
      // the finder's everyday names, as on the command line
      {"Velocity", "mph", "miles per hour (mi/h)"},
      {"Velocity", "kph", "kilometres per hour (km/h)"},
      {"Time", "hrs", "hour (h)"},
      {"Area", "sqft", "square foot (ft²)"},
  };
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.typed);
    list.clear();
    Fill(c.quantity);
    TypeInto(&list, QString::fromUtf8(c.typed));
    EXPECT_EQ(Picked().toStdString(), c.picked ? c.picked : "");
  }
}

TEST_P(UnitList, ThePickIsReportedAsTheListsOwnSearchReportsIt) {
  Fill("Pressure and Stress");
  QSignalSpy activated(&list, &QComboBox::activated);
  TypeInto(&list, QStringLiteral("mmHg"));
  ASSERT_GE(activated.count(), 1);  // "m" and "mm" are the list's own picks
  EXPECT_EQ(activated.back().front().toInt(), list.currentIndex());
  EXPECT_EQ(Picked(), QStringLiteral("torr (0°C) (mmHg)"));
}

INSTANTIATE_TEST_SUITE_P(ShownTexts, UnitList, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? std::string("Translated") : std::string("Catalogue");
                         });

// Prefix typing as before: a list with the helper picks what a list without
// it picks, key by key, repeated keys and case included.
TEST(UnitListPrefix, TheStartOfATextPicksAsBefore) {
  const Quantity* pressure = FindQuantity("Pressure and Stress");
  QComboBox plain, helped;
  for (QComboBox* list : {&plain, &helped}) {
    for (const Unit& u : pressure->units) list->addItem(Text(u.displayText));
    list->setCurrentIndex(-1);
  }
  ui::InstallUnitListSearch(&helped, [pressure] { return pressure; });
  const char* typings[] = {"ps", "INCH", "t", "kilo", "m", "ii", "i", "iii", "pp", "at", "x"};
  for (const char* typed : typings) {
    SCOPED_TRACE(typed);
    for (QComboBox* list : {&plain, &helped}) {
      list->show();
      list->activateWindow();
      list->setFocus();
      ASSERT_TRUE(QTest::qWaitForWindowActive(list));
      TypeInto(list, QString::fromUtf8(typed));
    }
    EXPECT_EQ(helped.currentText().toStdString(), plain.currentText().toStdString());
    EXPECT_NE(helped.currentIndex(), -1);
  }
}

// In the window: Pressure's final-unit list, and the conversion follows.
class UnitListInTheWindow : public testing::MainWindowFixture {};

TEST_F(UnitListInTheWindow, MmHgInPressuresFinalUnitListPicksTorr) {
  Open();
  Choose(QStringLiteral("Pressure and Stress"), QStringLiteral("atmospheres (atm)"), QString());
  Type(QStringLiteral("1"));

  QComboBox* to = List("cbounit2");
  to->setFocus();
  TypeInto(to, QStringLiteral("mmHg"));
  EXPECT_EQ(to->currentText(), QStringLiteral("torr (0°C) (mmHg)"));
  EXPECT_EQ(Result(), QStringLiteral("760.000"));

  TypeInto(to, QStringLiteral("ps"));  // the start of a text, as before
  EXPECT_EQ(to->currentText(), QStringLiteral("psi (lbf/in²)"));
  QComboBox* from = List("cbounit1");
  from->setFocus();
  TypeInto(from, QStringLiteral("Pa"));
  EXPECT_EQ(from->currentText(), QStringLiteral("pascals (Pa)"));
  TypeInto(from, QStringLiteral("inHg"));
  EXPECT_EQ(from->currentText(), QStringLiteral("inch of Hg (0°C) (inHg)"));
}

TEST_F(UnitListInTheWindow, MphInTheVelocityListsPicksMilesPerHour) {
  Open();
  Choose(QStringLiteral("Velocity"), QString(), QStringLiteral("kilometres per hour (km/h)"));
  Type(QStringLiteral("60"));
  QComboBox* from = List("cbounit1");
  from->setFocus();
  TypeInto(from, QStringLiteral("mph"));
  EXPECT_EQ(from->currentText(), QStringLiteral("miles per hour (mi/h)"));
  EXPECT_EQ(Result(), QStringLiteral("96.561"));
  QComboBox* to = List("cbounit2");
  to->setFocus();
  TypeInto(to, QStringLiteral("mph"));
  EXPECT_EQ(to->currentText(), QStringLiteral("miles per hour (mi/h)"));
}

}  // namespace
}  // namespace tavolen
