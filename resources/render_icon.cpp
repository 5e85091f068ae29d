// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavolen developers
// Build-time tool: renders the icon's SVG into the PNG sizes the desktop and
// the program use, and the sizes after --raw also as SIZE.rgba: the PNG's
// own pixels undecoded (RGBA, 8 bits each, not premultiplied), which the
// program shows at start without decoding anything.
// Usage: render_icon SOURCE.svg OUTPUT_FOLDER SIZE... [--raw SIZE...]
#include <QByteArrayView>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: render_icon SOURCE.svg OUTPUT_FOLDER SIZE... [--raw SIZE...]\n", stderr);
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");  // no display at build time
  QGuiApplication app(argc, argv);
  QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
  if (!svg.isValid()) {
    std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
    return 1;
  }
  bool raw = false;
  for (int i = 3; i < argc; ++i) {
    if (QByteArrayView(argv[i]) == "--raw") {
      raw = true;
      continue;
    }
    bool ok = false;
    const int size = QString::fromLatin1(argv[i]).toInt(&ok);
    if (!ok || size <= 0 || size > 4096) {
      std::fprintf(stderr, "render_icon: bad size %s\n", argv[i]);
      return 2;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    const QString folder = QString::fromLocal8Bit(argv[2]);
    if (raw) {
      // The same unpremultiplied bytes the PNG holds.
      const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
      const QString out = QStringLiteral("%1/%2.rgba").arg(folder).arg(size);
      QFile file(out);
      const qsizetype bytes = qsizetype(size) * size * 4;
      if (pixels.bytesPerLine() != size * 4 || !file.open(QIODevice::WriteOnly) ||
          file.write(reinterpret_cast<const char*>(pixels.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
        return 1;
      }
      continue;
    }
    const QString out = QStringLiteral("%1/%2.png").arg(folder).arg(size);
    if (!image.save(out, "PNG")) {
      std::fprintf(stderr, "render_icon: cannot write %s\n", qPrintable(out));
      return 1;
    }
  }
  return 0;
}
