// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// The program's icon: every rendered size is built in and drawn from its own
// bitmap when asked for; the main window's picture is drawn for the screen's
// pixel density, not scaled up; and a start decodes no image at all.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "ui/icon.h"

namespace {

using tavolen::ui::DecodedIconSizes;
using tavolen::ui::ProgramIcon;
using tavolen::ui::ProgramPicture;

// What a start asks of the icon: the window system copies every size the
// icon offers into the window (X11 does, on creating it), and the main window
// shows its picture at 32 pixels. One small image, built in undecoded,
// serves both.
TEST(ProgramIcon, AStartDecodesNoImage) {
  const QList<int> before = DecodedIconSizes();
  const QIcon icon = ProgramIcon();
  ASSERT_FALSE(icon.isNull());
  const QList<QSize> offered = icon.availableSizes();
  ASSERT_FALSE(offered.isEmpty());
  for (const QSize& size : offered) EXPECT_FALSE(icon.pixmap(size, 1.0).isNull()) << size.width();
  QLabel picture;
  picture.setWindowIcon(ProgramIcon());
  picture.setPixmap(ProgramPicture(32, 1.0));

  // The one image is built in undecoded: no PNG decoded at all.
  EXPECT_EQ(DecodedIconSizes(), before);
  for (const QSize& size : offered) EXPECT_EQ(size, QSize(32, 32));
}

TEST(ProgramIcon, OtherSizesAreDecodedOnceWhenAskedFor) {
  ProgramIcon().pixmap(QSize(64, 64), 1.0);
  ProgramPicture(32, 2.0);
  ProgramPicture(48, 1.0);
  ProgramPicture(40, 1.0);  // drawn from 48
  EXPECT_EQ(DecodedIconSizes().count(64), 1);
  EXPECT_EQ(DecodedIconSizes().count(48), 1);
  EXPECT_FALSE(DecodedIconSizes().contains(32));
}

TEST(ProgramIcon, GivesEveryDesktopSizeFromItsOwnBitmap) {
  const QIcon icon = ProgramIcon();
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QImage shipped(QStringLiteral(":/icons/%1.png").arg(size));
    ASSERT_EQ(shipped.size(), QSize(size, size)) << size;
    const QImage drawn = icon.pixmap(QSize(size, size), 1.0).toImage();
    ASSERT_EQ(drawn.size(), QSize(size, size)) << size;
    EXPECT_EQ(drawn.convertToFormat(QImage::Format_ARGB32), shipped.convertToFormat(QImage::Format_ARGB32))
        << size;
  }
  // On a double-density screen, the 64-pixel bitmap for 32 logical pixels.
  const QPixmap sharp = icon.pixmap(QSize(32, 32), 2.0);
  EXPECT_EQ(sharp.size(), QSize(64, 64));
  EXPECT_EQ(sharp.toImage().convertToFormat(QImage::Format_ARGB32),
            QImage(QStringLiteral(":/icons/64.png")).convertToFormat(QImage::Format_ARGB32));
  // Greyed, as a disabled button shows it: still the drawing, another look.
  const QImage greyed = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
  ASSERT_EQ(greyed.size(), QSize(32, 32));
  EXPECT_NE(greyed.convertToFormat(QImage::Format_ARGB32),
            QImage(QStringLiteral(":/icons/32.png")).convertToFormat(QImage::Format_ARGB32));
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
