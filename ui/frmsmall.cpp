// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "frmsmall.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "platform/window_manager.h"
#include "ui/accessibility.h"
#include "ui/look.h"
#include "ui/twips.h"

namespace tavolen::ui {
namespace {

constexpr int kRowHeight = 195;
constexpr int kLeftWidth = 2175;
constexpr const char* kQuantityText = QT_TRANSLATE_NOOP("tavolen::ui::FrmSmall", "Quantity:----------------------->");

// A small sans-serif font whose rows fit the labels' 195 twips.
QFont SmallFont() {
  // A narrow sans-serif (fonts-liberation), else the desktop's sans-serif.
  QFont font(QStringLiteral("Liberation Sans Narrow"));
  font.setStyleHint(QFont::SansSerif);
  // The largest pixel size whose line fits the row and in which the fixed
  // text fits its column.
  for (int pixels = 11; pixels > 6; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetrics metrics(font);
    if (metrics.height() <= Px(kRowHeight) &&
        metrics.horizontalAdvance(FrmSmall::tr(kQuantityText)) <= Px(kLeftWidth))
      break;
  }
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, Qt::Alignment alignment, const QColor& colour, const QFont& font) {
  QLabel* label = ui::MakeLabel(parent, name, text, {left, top, width, kRowHeight});
  label->setFont(font);
  label->setAlignment(alignment | Qt::AlignVCenter);
  label->setTextFormat(Qt::PlainText);
  Colour(label, QPalette::WindowText, colour);
  return label;
}

}  // namespace

FrmSmall::FrmSmall(const SmallTexts& texts)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint),
      managed_(new platform::ManagedWindow(this, platform::Frame::TitleOnly)) {
  setObjectName(QStringLiteral("frmsmall"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Small (press Esc or click below to return)"));
  setFixedSize(Px(3975), Px(705));
  // The screen's top-left corner; the client area begins 45, 345 twips in.
  // Made natively first, so that the position is the client area's and the
  // window manager adds its frame around it (up and to the left).
  winId();
  move(Px(45), Px(345));
  setFocusPolicy(Qt::StrongFocus);

  // Coloured labels on a face of their own: the desktop's might be dark.
  setAutoFillBackground(true);
  FixedBackground(this, QPalette::Window, kFace);
  const QColor &purple = kPurple, &blue = kBlue, &red = kRed;
  const QFont labelFont = SmallFont();  // fitted once for all six
  QLabel* lbl1 = MakeLabel(this, "lbl1", tr(kQuantityText), 0, 0, kLeftWidth, Qt::AlignRight, purple, labelFont);
  lbl1->setAccessibleName(tr("Quantity:"));
  lbl1->setAccessibleDescription(tr("Esc, Enter or a click returns to the converter"));
  // The values are read with what they are, which the strip shows by place.
  NameByCaption(MakeLabel(this, "lbl2", texts.initialUnit, 0, 240, 2175, Qt::AlignLeft, red, labelFont),
                tr("Initial unit:"));
  NameByCaption(MakeLabel(this, "lbl3", texts.finalUnit, 0, 480, 2175, Qt::AlignLeft, red, labelFont),
                tr("Final unit:"));
  NameByCaption(MakeLabel(this, "lbl4", texts.quantity, 2160, 0, 1815, Qt::AlignLeft, blue, labelFont),
                tr("Quantity:"));
  NameByCaption(MakeLabel(this, "lbl5", texts.value, 2160, 240, 1815, Qt::AlignRight, blue, labelFont),
                tr("Value:"));
  NameByCaption(MakeLabel(this, "lbl6", texts.result, 2160, 480, 1815, Qt::AlignRight, blue, labelFont),
                tr("Result:"));
  for (QLabel* label : findChildren<QLabel*>()) label->installEventFilter(this);
  managed_->SetTopmost(true);
  ReadAsWindow(this);
}

FrmSmall::~FrmSmall() = default;

void FrmSmall::ReturnToMain() { close(); }

void FrmSmall::closeEvent(QCloseEvent* event) {
  // However it closes (also by the window manager), the main window comes
  // back: it must never stay hidden with nothing on the screen.
  QWidget::closeEvent(event);
  if (!returning_) {
    returning_ = true;
    emit returned();
  }
}

bool FrmSmall::event(QEvent* event) {
  // Topmost again whenever it gets the focus back.
  if (event->type() == QEvent::WindowActivate) managed_->SetTopmost(true);
  return QWidget::event(event);
}

bool FrmSmall::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    ReturnToMain();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void FrmSmall::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter: ReturnToMain(); break;
    default: break;  // other keys do nothing
  }
  event->accept();
}

void FrmSmall::mouseReleaseEvent(QMouseEvent* event) {
  ReturnToMain();
  event->accept();
}

}  // namespace tavolen::ui
