// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>

#include "dialog_fixture.h"
#include "engine/catalogue.h"
#include "settings/settings.h"
#include "ui/frmunits.h"
#include "ui/helpwindow.h"

namespace tavolen {
namespace {

using ui::FrmUnits;

class QuantitiesDialog : public testing::DialogTest {
 protected:
  // Shown as the options dialog shows it, without its own loop so the test
  // can act on it.
  FrmUnits& Open() {
    if (!main) OpenMain();
    dialog = std::make_unique<FrmUnits>(main.get());
    QObject::connect(dialog.get(), &FrmUnits::quantitiesChosen, main.get(), &ui::FrmMain::OfferQuantities);
    dialog->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    return *dialog;
  }
  void TearDown() override {
    dialog.reset();
    DialogTest::TearDown();
  }
  QCheckBox* Box(int index) { return In<QCheckBox>(dialog.get(), QStringLiteral("chkunits%1").arg(index)); }
  void Press(const char* name) {
    QTest::mouseClick(In<QPushButton>(dialog.get(), QString::fromLatin1(name)), Qt::LeftButton);
  }
  std::vector<int> Checked() {
    std::vector<int> checked;
    for (int i = 0; i < FrmUnits::kBoxes; ++i)
      if (Box(i)->isChecked()) checked.push_back(i);
    return checked;
  }
  static std::vector<int> All() {
    std::vector<int> all;
    for (int i = 0; i < FrmUnits::kBoxes; ++i) all.push_back(i);
    return all;
  }
  static QString Name(int index) {
    const std::string_view name = FrmUnits::DisplayName(index);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }

  std::unique_ptr<FrmUnits> dialog;
};

TEST_F(QuantitiesDialog, LooksAsLaidOut) {
  FrmUnits& d = Open();
  ExpectDialogLook(&d, QStringLiteral("Pick Units Available..."), QSize(609, 289));  // 9135 x 4335 twips
  auto* label = In<QLabel>(&d, QStringLiteral("Label1"));
  EXPECT_EQ(label->text(), QStringLiteral("Check off which units you want available..."));
  EXPECT_EQ(label->geometry(), QRect(8, 8, 257, 17));
  EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x80, 0x00, 0x00));

  struct Button {
    const char* name;
    QString caption;
    int left;  // pixels; all 81 x 33 on the top edge 248
  };
  const Button buttons[] = {
      {"cmdall", "&Select All", 16}, {"Command2", "&Deselect All", 112}, {"cdmok", "&OK", 360}, {"cmdcancel", "&Cancel", 456}};
  for (const Button& b : buttons) {
    auto* button = In<QPushButton>(&d, QString::fromLatin1(b.name));
    EXPECT_EQ(button->text(), b.caption);
    EXPECT_EQ(button->geometry(), QRect(b.left, 248, 81, 33)) << b.name;
  }
  EXPECT_TRUE(In<QPushButton>(&d, QStringLiteral("cdmok"))->isDefault());
  ExpectCaptionsFit(&d);
}

TEST_F(QuantitiesDialog, TheGridHoldsEachIndexAtItsPlace) {
  // Rows top to bottom, columns left to right: index and caption.
  struct Cell {
    int index;
    const char* caption;
  };
  const Cell grid[8][4] = {
      {{0, "Acceleration"}, {8, "Dynamic Viscosity"}, {31, "Light"}, {23, "Pressure and Stress"}},
      {{1, "Angle"}, {9, "Electric Field Strength"}, {16, "Magnetic Field Strength"}, {24, "Temperature"}},
      {{2, "Angular Velocity"}, {10, "Energy"}, {17, "Magnetic Flux"}, {25, "Thermal Conductivity"}},
      {{3, "Area"}, {11, "Flow"}, {18, "Magnetic Flux Density"}, {26, "Time"}},
      {{4, "Capacitance"}, {12, "Force"}, {19, "Magnetomotive Force"}, {27, "Torque"}},
      {{5, "Charge"}, {13, "Illumination"}, {20, "Mass"}, {28, "Velocity"}},
      {{6, "Conductance"}, {14, "Kinematic Viscosity"}, {21, "Power"}, {29, "Volume (Dry)"}},
      {{7, "Density"}, {15, "Length"}, {22, "Power Density"}, {30, "Volume (Liquid)"}},
  };
  const int lefts[4] = {8, 136, 296, 464};  // 120, 2040, 4440, 6960 twips
  const int tops[8] = {40, 64, 88, 112, 136, 160, 184, 208};
  FrmUnits& d = Open();
  QStringList expectedOrder;
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 8; ++row) {
      const Cell& cell = grid[row][column];
      SCOPED_TRACE(cell.caption);
      QCheckBox* box = Box(cell.index);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), QString::fromLatin1(cell.caption));
      EXPECT_EQ(Name(cell.index), QString::fromLatin1(cell.caption));
      EXPECT_NE(FindQuantity(cell.caption), nullptr) << "a quantity of the catalogue";
      EXPECT_EQ(box->pos(), QPoint(lefts[column], tops[row]));
      EXPECT_EQ(box->height(), 17);
      EXPECT_LE(box->geometry().right(), d.width());
      if (column < 3) {
        EXPECT_LT(box->geometry().right(), lefts[column + 1]);
      }
      expectedOrder << box->objectName();
    }
  }
  // The keyboard goes down each column, then along the buttons.
  expectedOrder << "cmdall" << "Command2" << "cdmok" << "cmdcancel";
  QStringList order;
  QWidget* w = Box(0);
  EXPECT_EQ(QApplication::focusWidget(), w);
  for (int i = 0; i < expectedOrder.size(); ++i, w = w->nextInFocusChain()) {
    while (!(w->focusPolicy() & Qt::TabFocus)) w = w->nextInFocusChain();
    order << w->objectName();
  }
  EXPECT_EQ(order, expectedOrder);
}

TEST_F(QuantitiesDialog, OpensFromSectionUnits) {
  struct Case {
    QByteArray ini;
    std::vector<int> unchecked;
  };
  const Case cases[] = {
      {"", {}},  // no file: all checked
      {"[units]\nlight=0\n", {31}},
      {"[Units]\nAcceleration=01\narea=\nvolume(dry)=0\nvolume(liquid)=1\nflow=yes\n", {0, 3, 11, 29}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini.toStdString());
    WriteIni(c.ini);
    Open();
    std::vector<int> expected;
    for (int i : All())
      if (std::find(c.unchecked.begin(), c.unchecked.end(), i) == c.unchecked.end()) expected.push_back(i);
    EXPECT_EQ(Checked(), expected);
    EXPECT_EQ(ReadIni(), c.ini) << "opening writes nothing";
  }
}

TEST_F(QuantitiesDialog, SelectAllAndDeselectAll) {
  WriteIni("[units]\nlight=0\nmass=0\n");
  Open();
  Press("cmdall");
  EXPECT_EQ(Checked(), All());
  Press("Command2");
  EXPECT_EQ(Checked(), std::vector<int>{});
  EXPECT_EQ(ReadIni(), QByteArray("[units]\nlight=0\nmass=0\n")) << "only OK writes";
}

TEST_F(QuantitiesDialog, UncheckingLightWritesLight0AndRemovesItFromTheList) {
  Open();
  Box(31)->click();
  Press("cdmok");
  EXPECT_FALSE(dialog->isVisible());
  for (const Quantity& q : Catalogue())
    EXPECT_EQ(GetINI("units", q.settingsKey, "absent"), q.displayName == "Light" ? "0" : "1") << q.settingsKey;
  const QStringList items = Items("cboquantity");
  EXPECT_EQ(items.size(), 31);
  EXPECT_FALSE(items.contains(QStringLiteral("Light")));
  QStringList sorted = items;
  std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(items, sorted) << "the list keeps its entries sorted";
}

TEST_F(QuantitiesDialog, OkWithoutAChangeEmptiesListsValueAndResult) {
  OpenMain();
  Convert(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"), QStringLiteral("1"));
  ASSERT_EQ(Result(), QStringLiteral("3.281"));
  Open();
  Press("cdmok");
  EXPECT_EQ(List("cboquantity")->count(), 32);
  for (const char* list : {"cboquantity", "cbounit1", "cbounit2"}) EXPECT_EQ(List(list)->currentIndex(), -1) << list;
  EXPECT_EQ(List("cbounit1")->count(), 0);
  EXPECT_EQ(List("cbounit2")->count(), 0);
  EXPECT_EQ(ValueText(), QString());
  EXPECT_EQ(Result(), QString());
  QByteArray all = "[units]\n";
  for (int i : All()) {
    const Quantity* q = FindQuantity(FrmUnits::DisplayName(i));
    ASSERT_NE(q, nullptr);
    all += QByteArray(q->settingsKey.data(), q->settingsKey.size()) + "=1\n";
  }
  EXPECT_EQ(ReadIni(), all) << "all 32 flags, in the order of the indices";
}

TEST_F(QuantitiesDialog, DeselectAllAndOkLeaveAnEmptyListAndThePrompt) {
  OpenMain();
  Convert(QStringLiteral("Area"), QStringLiteral("acre"), QStringLiteral("hectare (ha)"), QStringLiteral("2"));
  Open();
  Press("Command2");
  Press("cdmok");
  EXPECT_EQ(List("cboquantity")->count(), 0);
  for (const Quantity& q : Catalogue()) EXPECT_EQ(GetINI("units", q.settingsKey, "absent"), "0");
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  fake.answers.push_back(platform::Answer::Ok);
  QTest::mouseClick(Find<QWidget>("client"), Qt::LeftButton, {}, QPoint(2, 130));
  ASSERT_EQ(fake.asked.size(), 1u);
  EXPECT_EQ(fake.asked[0].text, QStringLiteral("Please select a quantity and units."));
  EXPECT_EQ(fake.asked[0].title, QStringLiteral("Try again."));
}

TEST_F(QuantitiesDialog, CancelLeavesFileAndWindowAsTheyWere) {
  const QByteArray ini = "[units]\nmass=0\n";
  WriteIni(ini);
  OpenMain();
  Convert(QStringLiteral("Length"), QStringLiteral("metre (m)"), QStringLiteral("foot (ft)"), QStringLiteral("1"));
  const QStringList quantities = Items("cboquantity"), units = Items("cbounit1");
  Open();
  Press("Command2");
  Box(15)->click();
  Press("cmdcancel");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(ReadIni(), ini);
  EXPECT_EQ(Items("cboquantity"), quantities);
  EXPECT_EQ(List("cboquantity")->currentText(), QStringLiteral("Length"));
  EXPECT_EQ(Items("cbounit1"), units);
  EXPECT_EQ(List("cbounit2")->currentText(), QStringLiteral("foot (ft)"));
  EXPECT_EQ(ValueText(), QStringLiteral("1"));
  EXPECT_EQ(Result(), QStringLiteral("3.281"));
}

TEST_F(QuantitiesDialog, F1OpensTheHelpAtItsContents) {
  Open();
  Box(31)->setFocus();
  QTest::keyClick(Box(31), Qt::Key_F1);
  ASSERT_NE(app->help(), nullptr);
  EXPECT_TRUE(app->help()->isVisible());
  EXPECT_EQ(app->help()->browser()->source(), QUrl(QString::fromLatin1(ui::HelpWindow::kContents)));
  EXPECT_TRUE(Box(31)->isChecked()) << "F1 does not toggle the box";
}

TEST_F(QuantitiesDialog, IsCentredOnTheScreen) { ExpectCentred(&Open()); }

}  // namespace
}  // namespace tavolen
