// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/icon.h"

#include <QImage>
#include <QString>
#include <array>
#include <cmath>

namespace tavolen::ui {
namespace {

constexpr std::array<int, 8> kSizes = {16, 22, 24, 32, 48, 64, 128, 256};

QString Resource(int size) { return QStringLiteral(":/icons/%1.png").arg(size); }

}  // namespace

QIcon ProgramIcon() {
  QIcon icon;
  for (int size : kSizes) icon.addFile(Resource(size), QSize(size, size));
  return icon;
}

QPixmap ProgramPicture(int logicalSize, qreal dpr) {
  if (logicalSize <= 0) return {};
  if (!(dpr > 0)) dpr = 1;
  const int pixels = static_cast<int>(std::lround(logicalSize * dpr));
  int source = kSizes.back();
  for (int size : kSizes) {
    if (size >= pixels) {
      source = size;
      break;
    }
  }
  QImage image(Resource(source));
  if (image.width() != pixels)
    image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPixmap picture = QPixmap::fromImage(image);
  picture.setDevicePixelRatio(dpr);
  return picture;
}

}  // namespace tavolen::ui
