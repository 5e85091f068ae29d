// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "frmmetrictable.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "ui/accessibility.h"
#include "ui/look.h"
#include "ui/twips.h"

namespace tavolen::ui {
namespace {

// Outer sizes in twips, frame included.
constexpr int kSmallWidth = 4815, kSmallHeight = 2070;
constexpr int kFullWidth = 4480, kFullHeight = 3795;

constexpr int kImageLeft = 120;
constexpr int kImageWidthPx = 287, kImageHeightPx = 208;  // at 96 dpi
constexpr int kScrollLeft = 4440, kScrollWidth = 255;
constexpr int kScrollMax = 400;

struct Prefix {
  const char* factor;
  const char* prefix;
  const char* symbol;
};

constexpr Prefix kHeadings = {QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "Multiplication Factor"), QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "Prefix"),
                              QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "Symbol")};
constexpr Prefix kPrefixes[] = {
    {"1000 000 000 000 000 000 = 10¹⁸", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "exa"), "E"},
    {"1000 000 000 000 000 = 10¹⁵", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "peta"), "P"},
    {"1000 000 000 000 = 10¹²", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "tera"), "T"},
    {"1000 000 000 = 10⁹", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "giga"), "G"},
    {"1000 000 = 10⁶", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "mega"), "M"},
    {"1000 = 10³", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "kilo"), "k"},
    {"100 = 10²", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "hecto"), "h"},
    {"10 = 10¹", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "deka"), "da"},
    {"0.1 = 10⁻¹", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "deci"), "d"},
    {"0.01 = 10⁻²", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "centi"), "c"},
    {"0.001 = 10⁻³", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "milli"), "m"},
    {"0.000 001 = 10⁻⁶", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "micro"), "µ"},
    {"0.000 000 001 = 10⁻⁹", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "nano"), "n"},
    {"0.000 000 000 001 = 10⁻¹²", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "pico"), "p"},
    {"0.000 000 000 000 001 = 10⁻¹⁵", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "femto"), "f"},
    {"0.000 000 000 000 000 001 = 10⁻¹⁸", QT_TRANSLATE_NOOP("tavolen::ui::FrmMetricTable", "atto"), "a"},
};
constexpr int kLines = 1 + static_cast<int>(std::size(kPrefixes));

// "1000 = 10³" is drawn as "1000 = 10" and a raised "3" in a smaller size:
// the superscript characters are not in every font.
struct Factor {
  QString base;
  QString exponent;
};

Factor SplitFactor(const QString& text) {
  static const QString superscripts = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹⁻");
  static const QString plain = QString::fromUtf8("0123456789−");
  Factor f{text, {}};
  qsizetype cut = text.size();
  while (cut > 0 && superscripts.contains(text[cut - 1])) --cut;
  f.base = text.left(cut);
  for (QChar c : text.mid(cut)) f.exponent += plain[superscripts.indexOf(c)];
  return f;
}

}  // namespace

// Image1: the table, drawn with the painter from text in logical pixels.
class PrefixPicture : public QWidget {
 public:
  explicit PrefixPicture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    setFixedSize(kImageWidthPx, kImageHeightPx);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Lay();
    // A picture to the eye; its rows as text to a screen reader, the prefix first.
    setAccessibleName(FrmMetricTable::tr("Metric prefix table"));
    QStringList rows;
    for (const auto& row : cells_) rows << row[1].text + u'\t' + row[2].text + u'\t' + row[0].text;
    ReadRowsAsList(this, rows, [this](int row) {
      QRectF box;
      for (const auto& cell : cells_[row]) box |= cell.box;
      return box.toAlignedRect();
    });
  }

  const std::vector<std::array<FrmMetricTable::Cell, 3>>& cells() const { return cells_; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    for (std::size_t line = 0; line < cells_.size(); ++line) {
      const auto& row = cells_[line];
      const qreal baseline = row[0].box.top() + baselineOffset_;
      painter.setFont(line == 0 ? bold_ : normal_);
      if (line == 0) {
        for (const auto& cell : row) painter.drawText(QPointF(cell.box.left(), baseline), cell.text);
        continue;
      }
      const Factor factor = SplitFactor(row[0].text);
      painter.drawText(QPointF(row[0].box.left(), baseline), factor.base);
      painter.setFont(raised_);
      painter.drawText(QPointF(row[0].box.left() + QFontMetricsF(normal_).horizontalAdvance(factor.base),
                               baseline - raise_),
                       factor.exponent);
      painter.setFont(normal_);
      painter.drawText(QPointF(row[1].box.left(), baseline), row[1].text);
      painter.drawText(QPointF(row[2].box.left(), baseline), row[2].text);
    }
  }

 private:
  qreal FactorWidth(const QString& text) const {
    const Factor f = SplitFactor(text);
    return QFontMetricsF(normal_).horizontalAdvance(f.base) + QFontMetricsF(raised_).horizontalAdvance(f.exponent);
  }

  // The largest type that puts the seventeen lines and three columns in the
  // picture's fixed size.
  void Lay() {
    constexpr qreal kSide = 4, kGap = 12, kTopBottom = 2;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    qreal pitch = 0, factorW = 0, prefixW = 0, symbolW = 0, spare = 0;
    for (int size = 13; size >= 6; --size) {
      normal_ = font;
      normal_.setPixelSize(size);
      bold_ = normal_;
      bold_.setBold(true);
      raised_ = normal_;
      raised_.setPixelSize(std::max(5, static_cast<int>(std::lround(size * 0.72))));
      const QFontMetricsF fm(normal_), fb(bold_);
      pitch = std::ceil(std::max(fm.height(), fb.height()));
      factorW = fb.horizontalAdvance(FrmMetricTable::tr(kHeadings.factor));
      prefixW = fb.horizontalAdvance(FrmMetricTable::tr(kHeadings.prefix));
      symbolW = fb.horizontalAdvance(FrmMetricTable::tr(kHeadings.symbol));
      for (const Prefix& p : kPrefixes) {
        factorW = std::max(factorW, FactorWidth(QString::fromUtf8(p.factor)));
        prefixW = std::max(prefixW, fm.horizontalAdvance(FrmMetricTable::tr(p.prefix)));
        symbolW = std::max(symbolW, fm.horizontalAdvance(QString::fromUtf8(p.symbol)));
      }
      spare = kImageWidthPx - (2 * kSide + 2 * kGap + factorW + prefixW + symbolW);
      if (spare >= 0 && kLines * pitch + 2 * kTopBottom <= kImageHeightPx) break;
    }
    spare = std::max<qreal>(spare, 0);
    const QFontMetricsF fm(normal_);
    baselineOffset_ = (pitch - fm.height()) / 2 + fm.ascent();
    raise_ = normal_.pixelSize() * 0.38;

    const qreal top = (kImageHeightPx - kLines * pitch) / 2;
    const qreal factorLeft = kSide + spare / 4;
    const qreal factorRight = factorLeft + factorW;
    const qreal prefixLeft = factorRight + kGap + spare / 4;
    const qreal symbolCentre = prefixLeft + prefixW + kGap + spare / 4 + symbolW / 2;

    auto add = [&](int line, const Prefix& p) {
      const QFontMetricsF m(line == 0 ? bold_ : normal_);
      const qreal y = top + line * pitch;
      // The headings and the prefixes are words, the rest figures and symbols.
      const auto text = [line](const char* t) { return line == 0 ? FrmMetricTable::tr(t) : QString::fromUtf8(t); };
      const QString factor = text(p.factor), prefix = FrmMetricTable::tr(p.prefix), symbol = text(p.symbol);
      // Headings: centred over the factors, left over the prefixes, centred
      // over the symbols; the factors themselves are right-aligned.
      const qreal fw = line == 0 ? m.horizontalAdvance(factor) : FactorWidth(factor);
      const qreal fx = line == 0 ? factorLeft + (factorW - fw) / 2 : factorRight - fw;
      const qreal sw = m.horizontalAdvance(symbol);
      cells_.push_back({FrmMetricTable::Cell{factor, QRectF(fx, y, fw, pitch)},
                        FrmMetricTable::Cell{prefix, QRectF(prefixLeft, y, m.horizontalAdvance(prefix), pitch)},
                        FrmMetricTable::Cell{symbol, QRectF(symbolCentre - sw / 2, y, sw, pitch)}});
    };
    add(0, kHeadings);
    for (int i = 0; i < static_cast<int>(std::size(kPrefixes)); ++i) add(i + 1, kPrefixes[i]);
  }

  QFont normal_, bold_, raised_;
  qreal baselineOffset_ = 0, raise_ = 0;
  std::vector<std::array<FrmMetricTable::Cell, 3>> cells_;
};

FrmMetricTable::FrmMetricTable(const QWidget* mainWindow)
    : TableWindow(mainWindow, "frmmetrictable", tr("Metric Prefixes"), true) {
  client_->setAutoFillBackground(true);
  FixedBackground(client_, QPalette::Window, Qt::white);

  image1_ = new PrefixPicture(client_);
  image1_->move(Px(kImageLeft), 0);

  AddScrollBar(kScrollMax, 10, 100, {Px(kScrollLeft), 0, Px(kScrollWidth), Px(1400)});
  connect(vscroll1_, &QScrollBar::valueChanged, this, &FrmMetricTable::VScroll1_Change);
  client_->installEventFilter(this);
  image1_->installEventFilter(this);

  BuildMenus("mnucancel");
}

FrmMetricTable::~FrmMetricTable() = default;

std::vector<std::array<FrmMetricTable::Cell, 3>> FrmMetricTable::Cells() const { return image1_->cells(); }

void FrmMetricTable::VScroll1_Change(int value) {
  // One scroll unit is a 400th of the picture's overhang below the client
  // area, so that the end of the range shows the last row at the bottom.
  const int overhang = std::max(0, kImageHeightPx - client_->height());
  image1_->move(Px(kImageLeft), -static_cast<int>(std::lround(double(value) * overhang / kScrollMax)));
}

void FrmMetricTable::mnusizesize_Click(int index) {
  const int menuHeight = menuBar()->sizeHint().height();
  if (index == 0) {
    vscroll1_->setValue(0);
    VScroll1_Change(0);
    menus_.CheckSize(0);
    // However thick the frame, the client keeps room for all that is drawn.
    QRectF drawn;
    for (const auto& row : image1_->cells())
      for (const Cell& cell : row) drawn |= cell.box;
    outerSize_->SetOuterSize({Px(kFullWidth), Px(kFullHeight)},
                    {Px(kImageLeft) + static_cast<int>(std::ceil(drawn.right())) + 1,
                     menuHeight + static_cast<int>(std::ceil(drawn.bottom())) + 1});
    vscroll1_->hide();
  } else {
    menus_.CheckSize(1);
    outerSize_->SetOuterSize({Px(kSmallWidth), Px(kSmallHeight)},
                    {Px(kScrollLeft + kScrollWidth), menuHeight + Px(kSmallHeight) / 3});
    vscroll1_->show();
  }
}


bool FrmMetricTable::eventFilter(QObject* watched, QEvent* event) {
  if (watched == client_ && event->type() == QEvent::Resize) {
    // The scroll bar runs down the whole client area at its right; the
    // scroll unit follows the client's height.
    vscroll1_->setGeometry(Px(kScrollLeft), 0, Px(kScrollWidth), client_->height());
    VScroll1_Change(vscroll1_->value());
  }
  // The mouse wheel anywhere over the picture scrolls it too.
  if (event->type() == QEvent::Wheel && (watched == client_ || watched == image1_)) {
    if (vscroll1_->isVisible()) QCoreApplication::sendEvent(vscroll1_, event);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}


}  // namespace tavolen::ui
