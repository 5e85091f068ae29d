// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include <string>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>
#include <memory>
#include <utility>

#include "fake_platform.h"
#include "main_window_fixture.h"
#include "table_window_test_util.h"
#include "ui/frmmain.h"
#include "ui/helpwindow.h"
#include "ui/frmmetrictable.h"
#include "ui/frmphysconst.h"
#include "ui/frmsmall.h"
#include "ui/twips.h"

namespace tavolen {
namespace {

using testing::ActionOf;
using testing::ClickAt;
using testing::RectIn;
using testing::ShowAndWait;
using testing::StateOf;
using ui::FrmPhysConst;
using ui::Px;

class PhysConst : public testing::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    Open();
    main->move(20, 20);
    window = MakeTable<FrmPhysConst>();
  }
  void TearDown() override {
    window.reset();
    MainWindowFixture::TearDown();
  }

  QLabel* Label(int index) {
    auto* label = window->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(index));
    EXPECT_NE(label, nullptr) << index;
    return label;
  }
  QWidget* Panel() { return window->findChild<QWidget*>(QStringLiteral("pic1")); }
  QWidget* Client() { return window->centralWidget(); }
  QScrollBar* Scroll() { return window->findChild<QScrollBar*>(QStringLiteral("VScroll1")); }
  void Trigger(const char* action) { ActionOf(window.get(), action)->trigger(); }

  // Where the label's text is drawn, in the label's coordinates.
  QRect TextRect(QLabel* label) {
    const int width = QFontMetrics(label->font()).horizontalAdvance(label->text());
    return QStyle::alignedRect(Qt::LeftToRight, label->alignment(), QSize(width, label->height()),
                               label->rect());
  }
  // A click on a point of a label's text, as the user makes it.
  void ClickText(QLabel* label, int dx) {
    const QRect text = TextRect(label);
    const QPoint inLabel(dx >= 0 ? text.left() + dx : text.right() + dx, text.center().y());
    ClickAt(window.get(), label->mapTo(window.get(), inLabel));
  }
  // The label's text wholly in the client area.
  bool InView(QLabel* label) {
    const QRect text = TextRect(label);
    return Client()->rect().contains(QRect(label->mapTo(Client(), text.topLeft()), text.size()));
  }

  std::unique_ptr<FrmPhysConst> window;
};

struct ConstantRow {
  int top;
  const char* name;
  const char* value;
  const char* unit;
  int nameIndex, valueIndex, unitIndex;
  const char* copied;
};

const ConstantRow kConstants[] = {
    {360, "Atomic mass unit", "1.66053906660E-27", "kg", 0, 20, 56, "1.66053906660E-27"},
    {720, "Avogadro's number", "6.02214076E+23", "1 / mol", 1, 21, 57, "6.02214076E+23"},
    {1080, "Boltzmann's constant", "1.380649E-23", "J / K", 2, 22, 58, "1.380649E-23"},
    {1440, "Coulomb's constant", "9.0E+9", "N · m² / C²", 3, 23, 59, "9.0E+9"},
    {1800, "Electron rest mass", "9.1093837015E-28", "g", 4, 24, 60, "9.1093837015E-28"},
    {2160, "Electronic charge", "1.602176634E-19", "C", 5, 25, 61, "1.602176634E-19"},
    {2520, "Faraday's constant", "9.648533212E+4", "C / mol", 6, 26, 62, "9.648533212E+4"},
    {2880, "Gas constant ( I )", "8.3145", "J / K· mol", 7, 27, 63, "8.3145"},
    {3240, "Gas constant ( II )", "0.08205736608", "L · atm / K · mol", 8, 37, 73, "0.08205736608"},
    {3600, "Gravitational constant", "6.67E-11", "N · m² / kg²", 9, 28, 64, "6.67E-11"},
    {3960, "Magnetic constant", "1.25663706212E-6", "H / m", 10, 29, 65, "1.25663706212E-6"},
    {4320, "Neutron rest mass", "1.67492749804E-24", "g", 11, 30, 66, "1.67492749804E-24"},
    {4620, "Pi", "3.1415926536", "-", 17, 36, 72, "3.1415926536"},
    {4920, "Planck's constant", "6.62607015E-34", "J · s", 12, 31, 67, "6.62607015E-34"},
    {5280, "Proton rest mass", "1.67262192369E-24", "g", 13, 32, 68, "1.67262192369E-24"},
    {5640, "Radius of moon", "1.74E+6", "m", 14, 33, 69, "1.74E+6"},
    {6000, "Radius of earth", "6.38E+6", "m", 15, 34, 70, "6.38E+6"},
    {6360, "Speed of light  (in vacuum)", "2.997925E+8", "m/s", 16, 35, 71, "2.997925E+8"},
};

TEST_F(PhysConst, EveryRowAsWrittenAndItsValueCopiedFromAnywhereOnItsText) {
  ShowAndWait(window.get());
  Trigger("mnusizesize0");  // every row in view
  const QFontMetrics fm(Label(0)->font());
  for (const ConstantRow& row : kConstants) {
    SCOPED_TRACE(row.name);
    QLabel* name = Label(row.nameIndex);
    QLabel* value = Label(row.valueIndex);
    QLabel* unit = Label(row.unitIndex);
    EXPECT_EQ(name->text(), QString::fromUtf8(row.name));
    EXPECT_EQ(value->text(), QString::fromUtf8(row.value));
    EXPECT_EQ(unit->text(), QString::fromUtf8(row.unit));
    for (QLabel* label : {name, value, unit}) {
      EXPECT_EQ(label->parentWidget(), Panel());
      EXPECT_EQ(label->y(), Px(row.top));
      EXPECT_EQ(label->height(), Px(255));
      // Nothing cut off: the text fits its label, the panel and the view.
      EXPECT_LE(fm.horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
      EXPECT_LE(fm.height(), label->height());
      EXPECT_TRUE(Panel()->rect().contains(label->mapTo(Panel(), TextRect(label).topLeft())));
      EXPECT_TRUE(Panel()->rect().contains(label->mapTo(Panel(), TextRect(label).bottomRight())));
      EXPECT_TRUE(InView(label)) << "in the full view";
    }
    EXPECT_EQ(name->x(), 0);
    EXPECT_TRUE(name->alignment() & Qt::AlignLeft);
    EXPECT_EQ(value->geometry(), QRect(Px(2760), Px(row.top), Px(2895), Px(255)));
    EXPECT_TRUE(value->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(unit->geometry(), QRect(Px(4920), Px(row.top), Px(2895), Px(255)));
    EXPECT_TRUE(unit->alignment() & Qt::AlignHCenter);

    for (int dx : {1, TextRect(value).width() / 2, -1}) {  // left end, middle, right end
      fake.clipboard = QStringLiteral("before");
      ClickText(value, dx);
      EXPECT_EQ(fake.clipboard, QString::fromUtf8(row.copied)) << "at " << dx;
    }
  }
  EXPECT_EQ(fake.clipboardWrites, 3 * 18);
}

// The rows of dark pixels a label's text takes, as drawn on the screen.
std::pair<int, int> InkRows(QWidget* widget) {
  const QImage image = widget->grab().toImage();
  int first = -1, last = -1;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

TEST_F(PhysConst, ValuesStandOnTheSameLineAsTheirNamesAndUnits) {
  // A value takes the keyboard, and Qt lays such a label out otherwise than
  // a plain one: its text must still be drawn where a plain label draws it.
  ShowAndWait(window.get());
  Trigger("mnusizesize0");
  if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();  // no highlight
  for (const ConstantRow& row : kConstants) {
    SCOPED_TRACE(row.value);
    QLabel* value = Label(row.valueIndex);
    QLabel plain(value->text());
    plain.setFont(value->font());
    plain.setAlignment(value->alignment());
    plain.setPalette(value->palette());
    plain.resize(value->size());
    EXPECT_EQ(InkRows(value), InkRows(&plain));
  }
}

TEST_F(PhysConst, HeadingsStandInRedOnTheFirstLine) {
  struct Heading {
    int index;
    const char* text;
    int left;
  };
  for (const Heading& h : {Heading{76, "Quantity", 0}, Heading{80, "Value", 2760}, Heading{81, "Unit", 4920}}) {
    QLabel* label = Label(h.index);
    EXPECT_EQ(label->text(), QString::fromLatin1(h.text));
    EXPECT_EQ(label->pos(), QPoint(Px(h.left), 0));
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xD0, 0x00, 0x00)) << "a red that reads on white";
  }
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Important Physical Constants"));
  EXPECT_EQ(Panel()->geometry(), QRect(0, 0, Px(7215), Px(6855)));
}

TEST_F(PhysConst, ClicksOffTheValuesLeaveTheClipboardAlone) {
  ShowAndWait(window.get());
  Trigger("mnusizesize0");
  struct Off {
    int index;
    int dx;  // from the text's left end (or right end when negative)
  };
  // Names, units (also the long one whose left end lies over the value
  // column), the headings.
  for (const Off& off : {Off{9, 2}, Off{0, 2}, Off{56, 1}, Off{73, 1}, Off{73, -1}, Off{59, 2}, Off{76, 2},
                         Off{80, 2}, Off{81, 2}}) {
    SCOPED_TRACE(Label(off.index)->text().toStdString());
    fake.clipboard = QStringLiteral("before");
    ClickText(Label(off.index), off.dx);
    EXPECT_EQ(fake.clipboard, QStringLiteral("before"));
  }
  // The panel's empty space beside a short value.
  const QRect text = TextRect(Label(27));
  ClickAt(window.get(), Label(27)->mapTo(window.get(), QPoint(text.left() - 20, text.center().y())));
  EXPECT_EQ(fake.clipboardWrites, 0);
}

TEST_F(PhysConst, CreatedSmallAndScrollsThePanelByMinusTheValue) {
  ShowAndWait(window.get());
  EXPECT_EQ(StateOf(window.get()).full, false);
  EXPECT_EQ(StateOf(window.get()).topmost, false);
  EXPECT_EQ(window->frameGeometry().size(), QSize(Px(7560), Px(3450)));
  QScrollBar* bar = Scroll();
  EXPECT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), 5000);
  EXPECT_EQ(bar->singleStep(), 300);
  EXPECT_EQ(bar->pageStep(), 600);
  EXPECT_EQ(bar->x(), Px(7200));
  EXPECT_EQ(bar->width(), Px(255));
  EXPECT_EQ(bar->y(), 0);
  EXPECT_EQ(bar->height(), Client()->height()) << "down the whole client area";
  EXPECT_TRUE(InView(Label(76)));
  EXPECT_TRUE(InView(Label(0)));
  EXPECT_FALSE(InView(Label(16)));

  struct Step {
    QAbstractSlider::SliderAction action;
    int value;
  };
  for (const Step& s : {Step{QAbstractSlider::SliderSingleStepAdd, 300}, Step{QAbstractSlider::SliderPageStepAdd, 900},
                        Step{QAbstractSlider::SliderSingleStepSub, 600}, Step{QAbstractSlider::SliderToMaximum, 5000}}) {
    bar->triggerAction(s.action);
    EXPECT_EQ(bar->value(), s.value);
    EXPECT_EQ(Panel()->pos(), QPoint(0, -Px(s.value)));
  }
  EXPECT_TRUE(InView(Label(16))) << "the last row at the end of the range";
  EXPECT_TRUE(InView(Label(35)));
  EXPECT_TRUE(InView(Label(71)));
  EXPECT_FALSE(InView(Label(0)));

  // While the thumb is dragged, before it is let go.
  bar->setSliderDown(true);
  bar->setSliderPosition(2400);
  EXPECT_EQ(Panel()->pos(), QPoint(0, -Px(2400)));
  bar->setSliderDown(false);

  // The keys as the scroll bar's arrows, trough and ends.
  bar->setValue(0);
  struct Key {
    Qt::Key key;
    int value;
  };
  for (const Key& k : {Key{Qt::Key_Down, 300}, Key{Qt::Key_PageDown, 900}, Key{Qt::Key_Up, 600},
                       Key{Qt::Key_End, 5000}, Key{Qt::Key_PageUp, 4400}, Key{Qt::Key_Home, 0}}) {
    QTest::keyClick(window.get(), k.key);
    EXPECT_EQ(bar->value(), k.value) << k.key;
    EXPECT_EQ(Panel()->pos(), QPoint(0, -Px(k.value)));
  }

  // The wheel over a name scrolls the panel down by whole steps.
  bar->setValue(0);
  testing::WheelDown(Label(3));
  EXPECT_GT(bar->value(), 0);
  EXPECT_EQ(bar->value() % 300, 0);
  EXPECT_EQ(Panel()->pos(), QPoint(0, -Px(bar->value())));
}

TEST_F(PhysConst, FullTableAtTheTopOfTheScreenFromItsFirstRowThenSmallFromTheTop) {
  ShowAndWait(window.get());
  window->move(60, 150);
  Scroll()->setValue(3000);
  Trigger("mnusizesize0");
  EXPECT_TRUE(StateOf(window.get()).full);
  EXPECT_EQ(window->pos(), QPoint(60, window->screen()->availableGeometry().top()));
  EXPECT_EQ(window->frameGeometry().size(), QSize(Px(7290), Px(7245)));
  EXPECT_FALSE(Scroll()->isVisible());
  EXPECT_EQ(Scroll()->value(), 0);
  EXPECT_EQ(Panel()->pos(), QPoint(0, 0));
  for (const ConstantRow& row : kConstants)
    for (int index : {row.nameIndex, row.valueIndex, row.unitIndex}) EXPECT_TRUE(InView(Label(index))) << index;
  QTest::keyClick(window.get(), Qt::Key_End);
  testing::WheelDown(Label(5));
  EXPECT_EQ(Panel()->pos(), QPoint(0, 0)) << "nothing scrolls in the full view";

  window->move(70, 40);
  Trigger("mnusizesize1");
  EXPECT_FALSE(StateOf(window.get()).full);
  EXPECT_EQ(window->pos(), QPoint(70, 40)) << "Small does not move the window";
  EXPECT_EQ(window->frameGeometry().size(), QSize(Px(7560), Px(3450)));
  EXPECT_TRUE(Scroll()->isVisible());
  EXPECT_EQ(Scroll()->value(), 0);
  EXPECT_EQ(Panel()->pos(), QPoint(0, 0));
  EXPECT_TRUE(InView(Label(0)));
}

TEST_F(PhysConst, AlwaysOnTopThroughThePlatformWithoutMovingOrResizing) {
  ShowAndWait(window.get());
  const std::size_t before = fake.topmost.size();
  testing::ExpectOnTopThroughThePlatform(window.get(), fake, {true, false, true});
  EXPECT_EQ(fake.topmost.size(), before + 3);
}

TEST_F(PhysConst, BackShowsTheMainWindowAndAShowLaterKeepsViewPlaceAndTopmost) {
  testing::ExpectBackAndShowKeepTheState(window.get(), main.get(), fake, "mnuback", Panel(), 1200, {90, 0});
}

TEST_F(PhysConst, FirstShownBesideTheMainWindowWithinTheScreen) {
  const QRect area = main->screen()->availableGeometry();
  struct Case {
    QPoint mainAt;
    bool below;  // else pushed up into the screen
  };
  for (const Case& c : {Case{{20, 20}, true}, Case{{area.right() - 100, area.bottom() - 60}, false}}) {
    window = MakeTable<FrmPhysConst>();
    main->move(c.mainAt);
    window->ShowForward();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const QRect placed = window->frameGeometry();
    EXPECT_TRUE(area.contains(placed)) << c.mainAt.x();
    if (c.below) {
      EXPECT_GT(placed.top(), main->frameGeometry().bottom());
    }
    // Where the user moves it, it stays.
    window->move(placed.topLeft() + QPoint(5, 5));
    window->hide();
    window->ShowForward();
    EXPECT_EQ(window->pos(), placed.topLeft() + QPoint(5, 5));
  }
}

// ---- preloading and the main window's menus --------------------------------

class Tables : public testing::MainWindowFixture {
 protected:
  void Start(const QByteArray& ini) {
    WriteIni(ini);
    app = std::make_unique<ui::Application>();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    QTest::qWait(20);  // the first paint has run
  }
  QAction* Action(const char* name) { return ActionOf(main.get(), name); }

};

TEST_F(Tables, PreloadedHiddenExactlyWhenTheKeyIsOne) {
  struct Case {
    const char* phys;
    const char* metric;
    bool physLoaded, metricLoaded;
  };
  for (const Case& c : {Case{"1", "1", true, true}, Case{"1", "0", true, false}, Case{"0", "1", false, true},
                        Case{"0", "0", false, false}, Case{"01", "yes", false, false}, Case{nullptr, nullptr, false, false}}) {
    SCOPED_TRACE(std::string(c.phys ? c.phys : "(none)") + " " + (c.metric ? c.metric : "(none)"));
    QByteArray ini = "[settings]\n";
    if (c.phys) ini += QByteArray("loadphysicaltable=") + c.phys + "\n";
    if (c.metric) ini += QByteArray("loadmetrictable=") + c.metric + "\n";
    Start(ini);
    EXPECT_EQ(app->physConst() != nullptr, c.physLoaded);
    EXPECT_EQ(app->metricTable() != nullptr, c.metricLoaded);
    for (QWidget* loaded : {static_cast<QWidget*>(app->physConst()), static_cast<QWidget*>(app->metricTable())})
      EXPECT_TRUE(loaded == nullptr || !loaded->isVisible());
    // Loaded once: later paints keep the same windows.
    QPointer<QWidget> phys = app->physConst(), metric = app->metricTable();
    main->centralWidget()->repaint();
    EXPECT_EQ(app->physConst(), phys.data());
    EXPECT_EQ(app->metricTable(), metric.data());
    EXPECT_TRUE(fake.asked.empty());
  }
}

// The settings are read at the first paint only: the clock repaints every
// second, and typing repaints on every key.
TEST_F(Tables, OnlyTheFirstPaintReadsTheSettings) {
  Start("[settings]\nloadphysicaltable=0\nloadmetrictable=0\nclock=1\n");
  WriteIni("[settings]\nloadphysicaltable=1\nloadmetrictable=1\nclock=1\n");
  fake.time = QStringLiteral("3:07:46 PM");
  QTest::qWait(400);  // a clock tick
  main->centralWidget()->repaint();
  EXPECT_EQ(app->physConst(), nullptr);
  EXPECT_EQ(app->metricTable(), nullptr);
}

// The On/Off and Size items show check marks, as the main window's do, not
// the radio bullets of an exclusive group.
TEST_F(Tables, EveryOnOffItemShowsACheckMark) {
  Start("[settings]\nloadphysicaltable=1\nloadmetrictable=1\n");
  struct Recorder : QProxyStyle {
    QStringList* drawn;
    explicit Recorder(QStringList* out) : drawn(out) {}
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
      if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
          element == CE_MenuItem && item != nullptr && item->checkType != QStyleOptionMenuItem::NotCheckable)
        *drawn << item->text + (item->checkType == QStyleOptionMenuItem::Exclusive ? " (radio)" : " (check)");
      QProxyStyle::drawControl(element, option, painter, widget);
    }
  };
  struct Case {
    QWidget* window;
    const char* menu;
    QStringList items;
  };
  const QStringList onOff{"O&n (check)", "O&ff (check)"};
  for (const Case& c : {Case{main.get(), "mnufileoptclock", onOff}, Case{main.get(), "mnualwaystop", onOff},
                        Case{app->physConst(), "mnualways", onOff}, Case{app->metricTable(), "mnualways", onOff},
                        Case{app->physConst(), "mnusize", {"&Full Table (check)", "&Small (check)"}},
                        Case{app->metricTable(), "mnusize", {"&Full Table (check)", "&Small (check)"}}}) {
    SCOPED_TRACE(c.window->objectName().toStdString() + " " + c.menu);
    auto* menu = c.window->findChild<QMenu*>(QString::fromLatin1(c.menu));
    ASSERT_NE(menu, nullptr);
    QStringList drawn;
    Recorder recorder(&drawn);
    menu->setStyle(&recorder);
    menu->grab();
    menu->setStyle(nullptr);
    EXPECT_EQ(drawn, c.items);
  }
}

TEST_F(Tables, BothMenusShowTheWindowsWithoutBlockingAndKeepThem) {
  Start("[settings]\nloadphysicaltable=1\nloadmetrictable=0\n");
  QPointer<QWidget> phys = app->physConst();
  ASSERT_NE(phys, nullptr);
  ASSERT_EQ(app->metricTable(), nullptr);
  struct Case {
    const char* menuAction;
    bool popup;
    const char* back;
    bool phys;
  };
  for (const Case& c : {Case{"mnuviewphys", false, "mnuback", true}, Case{"mnuviewphys", true, "mnuback", true},
                        Case{"mnuviewmetric", false, "mnucancel", false},
                        Case{"mnuviewmetric", true, "mnucancel", false}}) {
    SCOPED_TRACE(std::string(c.menuAction) + (c.popup ? " in the pop-up menu" : ""));
    (c.popup ? PopupItem(c.menuAction) : Action(c.menuAction))->trigger();  // returns at once: modeless
    QMainWindow* shown = c.phys ? static_cast<QMainWindow*>(app->physConst())
                                : static_cast<QMainWindow*>(app->metricTable());
    ASSERT_NE(shown, nullptr);
    if (c.phys) {
      EXPECT_EQ(shown, phys.data()) << "the preloaded window, not a second one";
    }
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isModal());
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QPointer<QWidget> before = shown;
    ActionOf(shown, "mnusizesize0")->trigger();
    ActionOf(shown, c.back)->trigger();
    EXPECT_FALSE(shown->isVisible());
    Action(c.menuAction)->trigger();
    EXPECT_EQ(before.data(), shown);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(ActionOf(shown, "mnusizesize0")->isChecked()) << "its view kept";
    ActionOf(shown, "mnusizesize1")->trigger();
    ActionOf(shown, c.back)->trigger();
  }
}

TEST_F(Tables, BackFromATableWhileTheCompactViewIsUpLeavesIt) {
  // Only one of the main window and the compact view is on the screen: back
  // to the main window, the compact view closes.
  Start("[settings]\n");
  struct Case {
    const char* back;
    bool phys;
  };
  for (const Case& c : {Case{"mnuback", true}, Case{"mnucancel", false}}) {
    SCOPED_TRACE(c.back);
    if (c.phys) app->ShowPhysConst();
    else app->ShowMetricTable();
    QWidget* table = c.phys ? static_cast<QWidget*>(app->physConst()) : static_cast<QWidget*>(app->metricTable());
    Action("mnuview2small")->trigger();
    QPointer<QWidget> small = app->compactView();
    ASSERT_NE(small, nullptr);
    ASSERT_FALSE(main->isVisible());
    ActionOf(table, c.back)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return small.isNull(); }, 2000)) << "the compact view closed";
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(table->isVisible());
  }
}

TEST_F(Tables, F1InEitherWindowOpensTheHelpAtItsContents) {
  Start("[settings]\n");
  app->ShowPhysConst();
  app->ShowMetricTable();
  for (QWidget* table : {static_cast<QWidget*>(app->physConst()), static_cast<QWidget*>(app->metricTable())}) {
    SCOPED_TRACE(table->windowTitle().toStdString());
    delete app->help();
    table->activateWindow();
    QTest::keyClick(table->findChild<QWidget*>(QStringLiteral("VScroll1")), Qt::Key_F1);
    ASSERT_NE(app->help(), nullptr);
    EXPECT_TRUE(app->help()->isVisible());
    EXPECT_EQ(app->help()->browser()->source(), QUrl(QString::fromLatin1(ui::HelpWindow::kContents)));
  }
}

TEST_F(Tables, ClosingTheMainWindowDestroysThem) {
  Start("[settings]\nloadphysicaltable=1\nloadmetrictable=1\n");
  QPointer<QWidget> phys = app->physConst(), metric = app->metricTable();
  app->ShowPhysConst();
  ASSERT_TRUE(phys && metric);
  main->close();
  EXPECT_TRUE(phys.isNull());
  EXPECT_TRUE(metric.isNull());
}

}  // namespace
}  // namespace tavolen
