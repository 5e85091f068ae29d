// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
#include "ui/icon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QString>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "tavolen/version.h"

namespace tavolen::ui {
namespace {

constexpr std::array<int, 8> kSizes = {16, 22, 24, 32, 48, 64, 128, 256};

// The one size the window system gets at start (X11 copies every size the
// icon offers into the window's properties before the first frame).
constexpr int kStartSize = 32;

QString Resource(int size) { return QStringLiteral(":/icons/%1.png").arg(size); }

// Each size decoded once, on first use, and shared by the window icon and
// the pictures; order lists the sizes decoded from PNG.
struct Decoded {
  std::array<QImage, kSizes.size()> images;
  QList<int> order;
};

// Kept to the end of the process, past QApplication, like Qt's own caches.
Decoded& Cache() {
  static Decoded* decoded = new Decoded;
  return *decoded;
}

// The smallest shipped size at or above pixels (the largest when none is).
std::size_t SourceIndex(int pixels) {
  for (std::size_t i = 0; i < kSizes.size(); ++i)
    if (kSizes[i] >= pixels) return i;
  return kSizes.size() - 1;
}

// The start size, built in undecoded (32.rgba): read in place.
QImage StartImage() {
  const QResource raw(QStringLiteral(":/icons/%1.rgba").arg(kStartSize));
  const qint64 bytes = qint64(kStartSize) * kStartSize * 4;
  if (!raw.isValid() || raw.compressionAlgorithm() != QResource::NoCompression || raw.size() != bytes)
    return {};
  return QImage(raw.data(), kStartSize, kStartSize, kStartSize * 4, QImage::Format_RGBA8888);
}

const QImage& Image(std::size_t index) {
  Decoded& cache = Cache();
  QImage& image = cache.images[index];
  if (image.isNull() && kSizes[index] == kStartSize) image = StartImage();
  if (image.isNull()) {
    // Named as PNG and not guessed: guessing asks every image-format plugin
    // (SVG, GIF, JPEG...) whether it reads the file, loading each first.
    QImageReader reader(Resource(kSizes[index]), "png");
    reader.setAutoDetectImageFormat(false);
    image = reader.read();
    cache.order.append(kSizes[index]);
  }
  return image;
}

// A picture pixels wide, from the nearest size at or above it.
QImage ImageOf(int pixels) {
  const QImage& source = Image(SourceIndex(pixels));
  if (source.width() == pixels) return source;
  return source.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Offers the start size only and draws every size from its own bitmap when
// asked; a greyed or selected look is Qt's own, made from that bitmap.
class ProgramIconEngine final : public QIconEngine {
 public:
  QIconEngine* clone() const override { return new ProgramIconEngine; }
  QString key() const override { return QStringLiteral("tavolen"); }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State) override {
    if (mode != QIcon::Normal) return {};
    return {QSize(kStartSize, kStartSize)};
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return side > 0 ? QSize(side, side) : QSize();
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int side = std::min(size.width(), size.height());
    if (side <= 0) return {};
    QPixmap normal = QPixmap::fromImage(ImageOf(side));
    if (mode == QIcon::Normal) return normal;
    return QIcon(normal).pixmap(QSize(side, side), 1.0, mode, state);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int pixels =
        static_cast<int>(std::lround(std::min(rect.width(), rect.height()) * (dpr > 0 ? dpr : 1.0)));
    QPixmap picture = pixmap(QSize(pixels, pixels), mode, state);
    if (picture.isNull()) return;
    picture.setDevicePixelRatio(dpr > 0 ? dpr : 1.0);
    const QSize logical = picture.deviceIndependentSize().toSize();
    QRect target(QPoint(), logical);
    target.moveCenter(rect.center());
    painter->drawPixmap(target, picture);
  }
};

}  // namespace

QIcon ProgramIcon() {
  // One engine for every window, so each size is decoded at most once.
  static const QIcon* icon = new QIcon(new ProgramIconEngine);
  return *icon;
}

QPixmap ProgramPicture(int logicalSize, qreal dpr) {
  if (logicalSize <= 0) return {};
  if (!(dpr > 0)) dpr = 1;
  const int pixels = static_cast<int>(std::lround(logicalSize * dpr));
  QPixmap picture = QPixmap::fromImage(ImageOf(pixels));
  picture.setDevicePixelRatio(dpr);
  return picture;
}

QList<int> DecodedIconSizes() { return Cache().order; }

QString ProgramTitle() { return QStringLiteral("Tavolen " TAVOLEN_VERSION); }

}  // namespace tavolen::ui
