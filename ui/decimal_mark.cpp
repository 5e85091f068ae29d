// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "decimal_mark.h"

#include <QLocale>

#include "engine/pipeline.h"

namespace tavolen::ui {

DecimalMark SessionDecimalMark() {
  return QLocale().decimalPoint() == QStringLiteral(",") ? DecimalMark::Comma : DecimalMark::Point;
}

std::string TypedValue(const QString& valueBox) {
  return WithDecimalPoint(valueBox.toStdString(), SessionDecimalMark());
}

QString ResultCaption(double result, int decimalPlaces) {
  return QString::fromStdString(FormatResult(result, decimalPlaces, SessionDecimalMark()));
}

}  // namespace tavolen::ui
