// SPDX-License-Identifier: MIT
// Colour-key handling. The program draws keyed pictures without alpha, so edges must be hard.
#include "Keying.h"

#include "Palette.h"

namespace artgen {

namespace {

// Turns antialiased edges into hard ones. FlattenWithKey and FlattenToBinaryAlpha apply the same
// half-coverage test and blend what passes over the edge shadow; the rest becomes the key colour
// or zero alpha. WithKeyRemoved reverses the keying, reading the key from the picture itself.
constexpr int OpaqueFrom = 128;

// Premultiplied channels already carry their share, so just the shadow's remainder is added: alpha
// 200, value 100 and shadow 20 give 100 + (20 * 55 + 127) / 255 = 104. A channel never exceeds its
// alpha, so the sum stays within 255.
QRgb OverEdgeShadow(QRgb premultiplied) {
  const int rest = 255 - qAlpha(premultiplied);
  const auto channel = [rest](int value, int shadow) {
    return value + (shadow * rest + 127) / 255;
  };
  return qRgb(channel(qRed(premultiplied), qRed(EdgeShadow)),
              channel(qGreen(premultiplied), qGreen(EdgeShadow)),
              channel(qBlue(premultiplied), qBlue(EdgeShadow)));
}

// One step of red is enough, because the key is matched exactly; white becomes 254, 255, 255.
QRgb AwayFrom(QRgb key) {
  const int red = qRed(key);
  return qRgb(red > 0 ? red - 1 : 1, qGreen(key), qBlue(key));
}

}  // namespace

QImage FlattenWithKey(const QImage& soft, QRgb key) {
  const QImage source = soft.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage result(source.size(), QImage::Format_RGB32);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      QRgb color = key;
      if (qAlpha(pixel) >= OpaqueFrom) {
        color = OverEdgeShadow(pixel);
        if (color == key) color = AwayFrom(key);
      }
      result.setPixel(x, y, color);
    }
  }
  return result;
}

QImage FlattenToBinaryAlpha(const QImage& soft) {
  const QImage source = soft.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  QImage result(source.size(), QImage::Format_ARGB32);
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const QRgb pixel = source.pixel(x, y);
      result.setPixel(x, y,
                      qAlpha(pixel) >= OpaqueFrom ? OverEdgeShadow(pixel) : qRgba(0, 0, 0, 0));
    }
  }
  return result;
}

QImage WithKeyRemoved(const QImage& keyed) {
  // Read before the loop, which overwrites this very pixel.
  const QRgb key = keyed.pixel(0, keyed.height() - 1);
  QImage result = keyed.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < result.height(); ++y) {
    for (int x = 0; x < result.width(); ++x) {
      if (result.pixel(x, y) == key) result.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return result;
}

}  // namespace artgen
