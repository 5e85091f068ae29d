// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "frmphysconst.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "platform/platform.h"
#include "platform/window_manager.h"
#include "ui/look.h"
#include "ui/twips.h"

namespace tavolen::ui {
namespace {

// Outer sizes in twips, frame included.
constexpr int kSmallWidth = 7560, kSmallHeight = 3450;
constexpr int kFullWidth = 7290, kFullHeight = 7245;

constexpr int kPanelWidth = 7215, kPanelHeight = 6855;
constexpr int kScrollLeft = 7200, kScrollWidth = 255;
constexpr int kNameLeft = 0, kNameWidth = 2760;
constexpr int kValueLeft = 2760, kUnitLeft = 4920, kColumnWidth = 2895;
constexpr int kRowHeight = 255;
constexpr int kLastRowBottom = 6360 + kRowHeight;

struct Row {
  int top;
  const char* name;
  const char* value;
  const char* unit;
  int nameIndex, valueIndex, unitIndex;
};

// CODATA 2018 values, exact where the 2019 SI fixed them (h, e, k, N_A, and
// so F and R); the magnetic constant is measured now, no longer 4π × 10^-7.
// Entries still right at the digits they show stand as they were.
constexpr Row kRows[] = {
    {360, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Atomic mass unit"), "1.66053906660E-27", "kg", 0, 20, 56},
    {720, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Avogadro's number"), "6.02214076E+23", "1 / mol", 1, 21, 57},
    {1080, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Boltzmann's constant"), "1.380649E-23", "J / K", 2, 22, 58},
    {1440, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Coulomb's constant"), "9.0E+9", "N · m² / C²", 3, 23, 59},
    {1800, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Electron rest mass"), "9.1093837015E-28", "g", 4, 24, 60},
    {2160, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Electronic charge"), "1.602176634E-19", "C", 5, 25, 61},
    {2520, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Faraday's constant"), "9.648533212E+4", "C / mol", 6, 26, 62},
    {2880, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Gas constant ( I )"), "8.3145", "J / K· mol", 7, 27, 63},
    {3240, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Gas constant ( II )"), "0.08205736608", "L · atm / K · mol", 8, 37, 73},
    {3600, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Gravitational constant"), "6.67E-11", "N · m² / kg²", 9, 28, 64},
    {3960, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Magnetic constant"), "1.25663706212E-6", "H / m", 10, 29, 65},
    {4320, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Neutron rest mass"), "1.67492749804E-24", "g", 11, 30, 66},
    {4620, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Pi"), "3.1415926536", "-", 17, 36, 72},
    {4920, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Planck's constant"), "6.62607015E-34", "J · s", 12, 31, 67},
    {5280, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Proton rest mass"), "1.67262192369E-24", "g", 13, 32, 68},
    {5640, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Radius of moon"), "1.74E+6", "m", 14, 33, 69},
    {6000, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Radius of earth"), "6.38E+6", "m", 15, 34, 70},
    {6360, QT_TRANSLATE_NOOP("tavolen::ui::FrmPhysConst", "Speed of light  (in vacuum)"), "2.997925E+8", "m/s", 16, 35, 71},
};

constexpr int kQuantityHeading = 76, kValueHeading = 80, kUnitHeading = 81;

bool IsValueIndex(int index) { return index >= 20 && index <= 37; }

// 9 points at 96 dots per inch, in pixels, so that the text keeps to the
// twips layout whatever the font resolution of the screen.
QFont TableFont() {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(12);
  return font;
}

QSize PxSize(int width, int height) { return {Px(width), Px(height)}; }

// A value takes the keyboard, and Qt lays out the text of a label that does
// as a document, a pixel or two higher than a plain label's. Drawn as a plain
// label draws it, the value stands on the line of its name and unit.
class ValueLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(),
                          QStyle::visualAlignment(layoutDirection(), alignment()) | Qt::TextForceLeftToRight,
                          palette(), isEnabled(), text(), foregroundRole());
  }
};

}  // namespace

FrmPhysConst::FrmPhysConst(const QWidget* mainWindow)
    : TableWindow(mainWindow, "frmphysconst", tr("Important Physical Constants"), false) {
  BuildTable();
  AddScrollBar(5000, 300, 600, {Px(kScrollLeft), 0, Px(kScrollWidth), Px(2775)});
  connect(vscroll1_, &QScrollBar::valueChanged, this, &FrmPhysConst::VScroll1_Change);
  client_->installEventFilter(this);
  pic1_->installEventFilter(this);
  for (QLabel* label : pic1_->findChildren<QLabel*>()) label->installEventFilter(this);

  BuildMenus("mnuback");
}

FrmPhysConst::~FrmPhysConst() = default;

void FrmPhysConst::BuildTable() {
  pic1_ = new QWidget(client_);
  pic1_->setObjectName(QStringLiteral("pic1"));
  pic1_->setGeometry(0, 0, Px(kPanelWidth), Px(kPanelHeight));
  // The red headings need a light page; the rows are black on it, as in
  // the prefix table.
  pic1_->setAutoFillBackground(true);
  FixedBackground(pic1_, QPalette::Window, Qt::white);
  pic1_->setAccessibleName(windowTitle());
  pic1_->setAccessibleDescription(
      tr("Tab or the arrow keys move between the values; Enter, Space or Ctrl+C copies one"));

  QFont heading = TableFont();
  heading.setBold(true);
  const QColor red = kRed;
  const auto centre = Qt::AlignHCenter | Qt::AlignVCenter;
  const auto left = Qt::AlignLeft | Qt::AlignVCenter;
  struct Heading {
    int index;
    const char* text;
    int left, width;
    Qt::Alignment align;
  };
  for (const Heading& h : {Heading{kQuantityHeading, QT_TR_NOOP("Quantity"), kNameLeft, kNameWidth, left},
                           Heading{kValueHeading, QT_TR_NOOP("Value"), kValueLeft, kColumnWidth, centre},
                           Heading{kUnitHeading, QT_TR_NOOP("Unit"), kUnitLeft, kColumnWidth, centre}}) {
    QLabel* label = AddLabel(h.index, tr(h.text), h.left, 0, h.width, h.align);
    label->setFont(heading);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, red);
    label->setPalette(palette);
  }

  std::vector<QLabel*> values;
  for (const Row& row : kRows) {
    AddLabel(row.nameIndex, tr(row.name), kNameLeft, row.top, kNameWidth, left);
    values.push_back(AddLabel(row.valueIndex, QString::fromUtf8(row.value), kValueLeft, row.top,
                              kColumnWidth, centre));
    AddLabel(row.unitIndex, QString::fromUtf8(row.unit), kUnitLeft, row.top, kColumnWidth, centre);
  }
  // The value and unit columns overlap: a value takes clicks on its own text
  // only, and is stacked above the units so that all of its text does.
  for (QLabel* value : values) {
    const int textWidth = QFontMetrics(value->font()).horizontalAdvance(value->text());
    const QRect text = QStyle::alignedRect(Qt::LeftToRight, value->alignment(),
                                           QSize(textWidth, value->height()), value->rect());
    value->setMask(QRegion(text.adjusted(-3, 0, 3, 0) & value->rect()));
    value->setCursor(Qt::PointingHandCursor);
    value->raise();
    // Reached by Tab and the arrow keys too; Enter, Space or Ctrl+C copies.
    value->setFocusPolicy(Qt::StrongFocus);
  }
  for (const Row& row : kRows) {
    QLabel* value = values[static_cast<std::size_t>(&row - kRows)];
    value->setProperty("top", row.top);
    value->setAccessibleName(tr("%1: %2 %3").arg(tr(row.name), value->text(), QString::fromUtf8(row.unit)));
    value->setAccessibleDescription(tr("Enter, Space or Ctrl+C copies %1 to the clipboard").arg(value->text()));
  }
}

QLabel* FrmPhysConst::AddLabel(int index, const QString& text, int left, int top, int width,
                               Qt::Alignment align) {
  auto* label = IsValueIndex(index) ? new ValueLabel(text, pic1_) : new QLabel(text, pic1_);
  label->setObjectName(QStringLiteral("Label1_%1").arg(index));
  label->setProperty("index", index);
  label->setFont(TableFont());
  label->setAlignment(align);
  label->setGeometry(Px(left), Px(top), Px(width), Px(kRowHeight));
  return label;
}

void FrmPhysConst::Label1_Click(int index) {
  if (!IsValueIndex(index)) return;  // names, units and headings do nothing
  const auto* label = pic1_->findChild<QLabel*>(QStringLiteral("Label1_%1").arg(index));
  if (label == nullptr) return;
  platform::Current().SetClipboardText(label->text());  // the value as shown
}

void FrmPhysConst::VScroll1_Change(int value) { pic1_->move(0, -Px(value)); }

void FrmPhysConst::mnusizesize_Click(int index) {
  const int menuHeight = menuBar()->sizeHint().height();
  if (index == 0) {
    // To the top of the screen so that the tall table fits below it.
    if (const QScreen* s = screen()) move(x(), s->availableGeometry().top());
    vscroll1_->setValue(0);
    menus_.CheckSize(0);
    outerSize_->SetOuterSize(PxSize(kFullWidth, kFullHeight),
                    QSize(Px(kPanelWidth), menuHeight + Px(kLastRowBottom)));
    vscroll1_->hide();
  } else {
    menus_.CheckSize(1);
    outerSize_->SetOuterSize(PxSize(kSmallWidth, kSmallHeight),
                    QSize(Px(kScrollLeft + kScrollWidth), menuHeight + Px(360 + kRowHeight)));
    vscroll1_->show();
  }
}


QLabel* FrmPhysConst::NextValue(QLabel* from, bool down) const {
  // The values in row order, top to bottom.
  std::vector<QLabel*> values;
  for (QLabel* label : pic1_->findChildren<QLabel*>())
    if (IsValueIndex(label->property("index").toInt())) values.push_back(label);
  std::sort(values.begin(), values.end(), [](const QLabel* a, const QLabel* b) { return a->y() < b->y(); });
  const auto at = std::find(values.begin(), values.end(), from);
  if (at == values.end()) return nullptr;
  if (down) return at + 1 == values.end() ? nullptr : *(at + 1);
  return at == values.begin() ? nullptr : *(at - 1);
}

void FrmPhysConst::ShowRow(const QLabel* value) {
  if (!vscroll1_->isVisible()) return;  // the full view shows every row
  // In twips, the scroll bar's unit: the row wholly between the client's edges.
  const int top = value->property("top").toInt();
  const int bottom = top + kRowHeight;
  const int shown = Twips(client_->height());
  int scroll = vscroll1_->value();
  if (top <= kRows[0].top) scroll = 0;  // the first row with the headings
  else if (top < scroll) scroll = top;
  else if (bottom > scroll + shown) scroll = bottom - shown;
  vscroll1_->setValue(std::clamp(scroll, vscroll1_->minimum(), vscroll1_->maximum()));
}

void FrmPhysConst::ShowFocus(QLabel* value, bool focused) {
  // The focused value stands out as selected text does.
  // Unfocused, it takes the page's colours again.
  if (focused) {
    QPalette palette = value->palette();
    const QPalette standard = QApplication::palette(value);
    palette.setColor(QPalette::Window, standard.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, standard.color(QPalette::HighlightedText));
    value->setPalette(palette);
  } else {
    value->setPalette(QPalette());
  }
  value->setAutoFillBackground(focused);
}

bool FrmPhysConst::ValueKey(QLabel* value, const QKeyEvent* key) {
  const int index = value->property("index").toInt();
  if (!IsValueIndex(index)) return false;
  if (key->matches(QKeySequence::Copy) ||
      (key->modifiers() == Qt::NoModifier &&
       (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space))) {
    Label1_Click(index);
    return true;
  }
  if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
    if (QLabel* next = NextValue(value, key->key() == Qt::Key_Down)) next->setFocus(Qt::OtherFocusReason);
    return true;  // at the first or last row the focus stays
  }
  return false;
}

bool FrmPhysConst::eventFilter(QObject* watched, QEvent* event) {
  if (auto* value = qobject_cast<QLabel*>(watched); value != nullptr && value->focusPolicy() != Qt::NoFocus) {
    switch (event->type()) {
      case QEvent::FocusIn: {
        ShowFocus(value, true);
        // Not when the window or a menu gives the focus back: the user may
        // have scrolled away with the mouse meanwhile.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ShowRow(value);
        break;
      }
      case QEvent::FocusOut: ShowFocus(value, false); break;
      case QEvent::KeyPress:
        if (ValueKey(value, static_cast<QKeyEvent*>(event))) return true;
        break;
      case QEvent::ShortcutOverride:
        // Ctrl+C is the value's own here, before any shortcut.
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
          event->accept();
          return true;
        }
        break;
      default: break;
    }
  }
  // The scroll bar runs down the whole client area at its right.
  if (watched == client_ && event->type() == QEvent::Resize)
    vscroll1_->setGeometry(Px(kScrollLeft), 0, Px(kScrollWidth), client_->height());
  // The mouse wheel anywhere over the table scrolls it too.
  if (event->type() == QEvent::Wheel && watched != vscroll1_) {
    if (vscroll1_->isVisible()) QCoreApplication::sendEvent(vscroll1_, event);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    auto* label = qobject_cast<QLabel*>(watched);
    if (label != nullptr && mouse->button() == Qt::LeftButton &&
        label->rect().contains(mouse->position().toPoint()) &&
        (label->mask().isEmpty() || label->mask().contains(mouse->position().toPoint()))) {
      Label1_Click(label->property("index").toInt());
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}


}  // namespace tavolen::ui
