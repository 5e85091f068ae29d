// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include <gtest/gtest.h>

#include <QAccessible>

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTest>
#include <cmath>
#include <memory>

#include "fake_platform.h"
#include "main_window_fixture.h"
#include "table_window_test_util.h"
#include "ui/frmmetrictable.h"
#include "ui/twips.h"

namespace tavolen {
namespace {

using testing::ActionOf;
using testing::RectIn;
using testing::ShowAndWait;
using testing::StateOf;
using ui::FrmMetricTable;
using ui::Px;

class MetricTable : public testing::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Open();
    main->move(20, 20);
    window = MakeTable<FrmMetricTable>();
  }
  void TearDown() override {
    window.reset();
    MainWindowFixture::TearDown();
  }

  QWidget* Picture() { return window->findChild<QWidget*>(QStringLiteral("Image1")); }
  QWidget* Client() { return window->centralWidget(); }
  QScrollBar* Scroll() { return window->findChild<QScrollBar*>(QStringLiteral("VScroll1")); }
  void Trigger(const char* action) { ActionOf(window.get(), action)->trigger(); }

  // A drawn row's extent in the client area.
  QRectF RowInClient(int line) {
    const auto row = window->Cells().at(line);
    QRectF box = row[0].box | row[1].box | row[2].box;
    return box.translated(Picture()->mapTo(Client(), QPoint(0, 0)));
  }
  bool RowInView(int line) { return QRectF(Client()->rect()).contains(RowInClient(line)); }

  std::unique_ptr<FrmMetricTable> window;
};

struct PrefixRow {
  const char* factor;
  const char* prefix;
  const char* symbol;
};

const PrefixRow kTable[] = {
    {"Multiplication Factor", "Prefix", "Symbol"},
    {"1000 000 000 000 000 000 = 10¹⁸", "exa", "E"},
    {"1000 000 000 000 000 = 10¹⁵", "peta", "P"},
    {"1000 000 000 000 = 10¹²", "tera", "T"},
    {"1000 000 000 = 10⁹", "giga", "G"},
    {"1000 000 = 10⁶", "mega", "M"},
    {"1000 = 10³", "kilo", "k"},
    {"100 = 10²", "hecto", "h"},
    {"10 = 10¹", "deka", "da"},
    {"0.1 = 10⁻¹", "deci", "d"},
    {"0.01 = 10⁻²", "centi", "c"},
    {"0.001 = 10⁻³", "milli", "m"},
    {"0.000 001 = 10⁻⁶", "micro", "\u00B5"},
    {"0.000 000 001 = 10⁻⁹", "nano", "n"},
    {"0.000 000 000 001 = 10⁻¹²", "pico", "p"},
    {"0.000 000 000 000 001 = 10⁻¹⁵", "femto", "f"},
    {"0.000 000 000 000 000 001 = 10⁻¹⁸", "atto", "a"},
};

TEST_F(MetricTable, HeadingsAndSixteenRowsFromExaToAttoInTheirColumns) {
  const auto cells = window->Cells();
  ASSERT_EQ(cells.size(), std::size(kTable));
  const QRectF picture(0, 0, 287, 208);
  for (std::size_t line = 0; line < cells.size(); ++line) {
    SCOPED_TRACE(kTable[line].prefix);
    EXPECT_EQ(cells[line][0].text, QString::fromUtf8(kTable[line].factor));
    EXPECT_EQ(cells[line][1].text, QString::fromUtf8(kTable[line].prefix));
    EXPECT_EQ(cells[line][2].text, QString::fromUtf8(kTable[line].symbol));
    for (const auto& cell : cells[line]) EXPECT_TRUE(picture.contains(cell.box)) << cell.text.toStdString();
    EXPECT_LT(cells[line][0].box.right(), cells[line][1].box.left());
    EXPECT_LT(cells[line][1].box.right(), cells[line][2].box.left());
    if (line > 0) {
      EXPECT_GE(cells[line][0].box.top(), cells[line - 1][0].box.bottom()) << "one line each";
      if (line > 1) {
        // Factors right-aligned, prefixes left-aligned, symbols centred.
        EXPECT_DOUBLE_EQ(cells[line][0].box.right(), cells[1][0].box.right());
        EXPECT_DOUBLE_EQ(cells[line][1].box.left(), cells[1][1].box.left());
        EXPECT_NEAR(cells[line][2].box.center().x(), cells[1][2].box.center().x(), 0.01);
      }
    }
  }
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Metric Prefixes"));
  // Read out as text too, row by row.
  QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(Picture());
  ASSERT_EQ(rows->childCount(), 17);
  EXPECT_EQ(rows->child(12)->text(QAccessible::Name), QString::fromUtf8("micro\t\u00B5\t0.000 001 = 10⁻⁶"));
}

// What the painter drew: ink only inside the cells, some in every cell, and
// each exponent raised above the line it stands on.
TEST_F(MetricTable, TheDrawingKeepsToItsCellsAndRaisesTheExponents) {
  ShowAndWait(window.get());
  const QImage image = Picture()->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(image.size(), QSize(287, 208));
  auto ink = [&](int x, int y) { return qGray(image.pixel(x, y)) < 160; };
  const auto cells = window->Cells();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (!ink(x, y)) continue;
      bool inside = false;
      for (const auto& row : cells)
        for (const auto& cell : row) inside = inside || cell.box.adjusted(-1, -1, 1, 1).contains(x + 0.5, y + 0.5);
      ASSERT_TRUE(inside) << "ink outside the cells at " << x << "," << y;
    }
  // The lowest ink in the given columns of a box, or -1.
  auto lowest = [&](const QRectF& box, int fromX, int toX) {
    for (int y = int(std::ceil(box.bottom())) - 1; y >= int(box.top()); --y)
      for (int x = fromX; x <= toX; ++x)
        if (ink(x, y)) return y;
    return -1;
  };
  for (std::size_t line = 0; line < cells.size(); ++line) {
    for (const auto& cell : cells[line]) {
      const QRectF& b = cell.box;
      EXPECT_GE(lowest(b, int(b.left()), int(std::ceil(b.right())) - 1), 0) << "nothing drawn: " << cell.text.toStdString();
    }
    if (line == 0) continue;
    const QRectF& f = cells[line][0].box;
    const int right = int(std::ceil(f.right())) - 1;
    EXPECT_LT(lowest(f, right - 2, right), lowest(f, int(f.left()), right - 16))
        << "exponent raised: " << cells[line][0].text.toStdString();
  }
}

TEST_F(MetricTable, CreatedSmallWithTheHeadingAndFirstRowsInView) {
  ShowAndWait(window.get());
  EXPECT_FALSE(StateOf(window.get()).full);
  EXPECT_FALSE(StateOf(window.get()).topmost);
  EXPECT_EQ(window->frameGeometry().size(), QSize(Px(4815), Px(2070)));
  EXPECT_EQ(Picture()->geometry(), QRect(Px(120), 0, 287, 208));
  EXPECT_TRUE(Client()->autoFillBackground());
  EXPECT_EQ(Client()->palette().color(QPalette::Window), QColor(Qt::white));
  QScrollBar* bar = Scroll();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 400);
  EXPECT_EQ(bar->singleStep(), 10);
  EXPECT_EQ(bar->pageStep(), 100);
  EXPECT_EQ(RectIn(bar, Client()), QRect(Px(4440), 0, Px(255), Client()->height()));
  for (int line : {0, 1, 2, 3}) EXPECT_TRUE(RowInView(line)) << line;
  EXPECT_FALSE(RowInView(16));
}

TEST_F(MetricTable, ScrollingMovesThePictureUpAndTheEndBringsAttoIntoView) {
  ShowAndWait(window.get());
  QScrollBar* bar = Scroll();
  int last = Picture()->y();
  for (int value : {10, 100, 200, 390, 400}) {
    bar->setValue(value);
    EXPECT_LT(Picture()->y(), last) << value;
    EXPECT_EQ(Picture()->x(), Px(120));
    last = Picture()->y();
  }
  EXPECT_TRUE(RowInView(16)) << "atto at the end of the range";
  EXPECT_EQ(Picture()->geometry().bottom(), Client()->rect().bottom()) << "and no further";
  EXPECT_FALSE(RowInView(0));

  bar->setValue(0);
  bar->setSliderDown(true);  // while the thumb is dragged
  bar->setSliderPosition(400);
  EXPECT_TRUE(RowInView(16));
  bar->setSliderDown(false);

  // The keys as the scroll bar's arrows, trough and ends.
  bar->setValue(0);
  struct Key {
    Qt::Key key;
    int value;
  };
  for (const Key& k : {Key{Qt::Key_Down, 10}, Key{Qt::Key_PageDown, 110}, Key{Qt::Key_Up, 100},
                       Key{Qt::Key_End, 400}, Key{Qt::Key_PageUp, 300}, Key{Qt::Key_Home, 0}}) {
    QTest::keyClick(window.get(), k.key);
    EXPECT_EQ(bar->value(), k.value) << k.key;
  }

  bar->setValue(0);
  testing::WheelDown(Picture());  // the wheel over the picture
  EXPECT_GT(bar->value(), 0);
  EXPECT_LT(Picture()->y(), 0);
}

TEST_F(MetricTable, FullShowsEverythingInPlaceAndSmallReturnsToTheTop) {
  ShowAndWait(window.get());
  window->move(40, 130);
  Scroll()->setValue(250);
  Trigger("mnusizesize0");
  EXPECT_TRUE(StateOf(window.get()).full);
  EXPECT_EQ(window->pos(), QPoint(40, 130)) << "the full view does not move";
  EXPECT_EQ(window->frameGeometry().size(), QSize(Px(4480), Px(3795)));
  EXPECT_FALSE(Scroll()->isVisible());
  EXPECT_EQ(Scroll()->value(), 0);
  EXPECT_EQ(Picture()->pos(), QPoint(Px(120), 0));
  for (int line = 0; line <= 16; ++line) EXPECT_TRUE(RowInView(line)) << line;

  Trigger("mnusizesize1");
  EXPECT_FALSE(StateOf(window.get()).full);
  EXPECT_EQ(window->pos(), QPoint(40, 130));
  EXPECT_EQ(window->frameGeometry().size(), QSize(Px(4815), Px(2070)));
  EXPECT_TRUE(Scroll()->isVisible());
  EXPECT_EQ(Scroll()->value(), 0);
  EXPECT_EQ(Picture()->pos(), QPoint(Px(120), 0));
}

TEST_F(MetricTable, AlwaysOnTopThroughThePlatformWithoutMovingOrResizing) {
  ShowAndWait(window.get());
  testing::ExpectOnTopThroughThePlatform(window.get(), fake, {true, true, false});
}

TEST_F(MetricTable, BackShowsTheMainWindowAndAShowLaterKeepsViewPlaceAndTopmost) {
  testing::ExpectBackAndShowKeepTheState(window.get(), main.get(), fake, "mnucancel", Picture(), 120, {100, 60});
}

TEST_F(MetricTable, FirstShownRightOfTheMainWindow) {
  main->move(30, 30);
  window->ShowForward();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_GT(window->frameGeometry().left(), main->frameGeometry().right());
  EXPECT_TRUE(main->screen()->availableGeometry().contains(window->frameGeometry()));
}

}  // namespace
}  // namespace tavolen
