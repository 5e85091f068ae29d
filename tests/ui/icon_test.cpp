// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program's icon: every rendered size is built in, and the main
// window's picture is drawn for the screen's pixel density, not scaled up.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "ui/icon.h"

namespace {

using tavolen::ui::ProgramIcon;
using tavolen::ui::ProgramPicture;

TEST(ProgramIcon, HoldsEveryDesktopSize) {
  const QList<QSize> sizes = ProgramIcon().availableSizes();
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    EXPECT_EQ(QImage(QStringLiteral(":/icons/%1.png").arg(size)).size(), QSize(size, size)) << size;
  }
}

TEST(ProgramIcon, PictureIsSharpAtEveryScale) {
  struct Case {
    int logical;
    qreal dpr;
    int pixels;
  };
  for (const Case c : {Case{32, 1.0, 32}, Case{32, 1.5, 48}, Case{32, 2.0, 64}, Case{32, 1.25, 40},
                       Case{32, 3.0, 96}, Case{16, 1.0, 16}, Case{32, 10.0, 320}}) {
    const QPixmap picture = ProgramPicture(c.logical, c.dpr);
    EXPECT_EQ(picture.width(), c.pixels) << c.dpr;
    EXPECT_EQ(picture.height(), c.pixels) << c.dpr;
    EXPECT_DOUBLE_EQ(picture.devicePixelRatio(), c.dpr);
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(c.logical, c.logical)) << c.dpr;
  }
  // Transparent corners, an opaque middle: the drawing itself, not a blank.
  const QImage image = ProgramPicture(32, 2).toImage();
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
  EXPECT_EQ(qAlpha(image.pixel(32, 32)), 255);
  EXPECT_TRUE(ProgramPicture(0, 1).isNull());
  EXPECT_EQ(ProgramPicture(32, 0).width(), 32);  // a nonsense ratio counts as 1
}

}  // namespace
