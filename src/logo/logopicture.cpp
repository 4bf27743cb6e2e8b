/*
 * Turns pictures into the register's black-or-white logo dots and back. A loaded image passes
 * through toLogoPicture, which removes transparency; sampleLogo then reads its top-left corner
 * into a LogoBitmap, and logoDotsPicture draws that bitmap as an image again. Blocks received from
 * the register take another path: drawLogoBlock paints them straight into the picture being shown.
 */
#include "logo/logopicture.h"

#include "params/encodings.h"

#include <QPainter>

namespace orvo {

namespace {
// Alpha plays no part here, so transparency has to be flattened first. One step off white, such as
// 254, 255, 255, already makes a black dot.
bool pureWhite(QRgb pixel) {
  return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}
}  // namespace

LogoBitmap sampleLogo(const QImage& picture) {
  LogoBitmap out;
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x)
      out.setDot(x, y, !picture.valid(x, y) || !pureWhite(picture.pixel(x, y)));
  return out;
}

bool drawLogoBlock(QImage& picture, const LogoBlock& block) {
  if (block.block >= kLogoBlocks || picture.isNull()) return false;
  // In an indexed format setPixel takes a palette index, so the colours written below need an RGB
  // picture.
  if (picture.format() != QImage::Format_RGB32) picture = toLogoPicture(picture);
  for (int r = 0; r < kLogoBlockRows; ++r) {
    const int y = kLogoBlockRows * block.block + r;
    for (int j = 0; j < kLogoRowBytes; ++j) {
      const std::uint8_t byte = byteAt(block.rows, kLogoRowBytes * r + j);
      // The highest bit is the leftmost dot: j = 1 with k = 2 tests mask 0x20 and paints x = 10.
      for (int k = 0; k < 8; ++k) {
        const int x = 8 * j + k;
        if (!picture.valid(x, y)) continue;
        picture.setPixel(x, y, (byte & (0x80 >> k)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      }
    }
  }
  return true;
}

QImage toLogoPicture(const QImage& loaded) {
  if (loaded.isNull()) return {};
  if (!loaded.hasAlphaChannel()) return loaded.convertToFormat(QImage::Format_RGB32);
  QImage out(loaded.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.drawImage(0, 0, loaded);
  return out;
}

QImage logoDotsPicture(const LogoBitmap& dots) {
  QImage out(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x) out.setPixel(x, y, dots.dot(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
  return out;
}

// A null image stays null through the first step and so comes out entirely black.
QImage toLogoDots(const QImage& loaded) { return logoDotsPicture(sampleLogo(toLogoPicture(loaded))); }

QImage builtInLogo() {
  // "ORVO" in 5 by 7 letters, three dots to a letter dot, inside a frame.
  static const char* const glyphs[3][7] = {
      {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
      {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"},  // R
      {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
  };
  static const int word[4] = {0, 1, 2, 0};
  constexpr int scale = 3, gap = 4, top = 13, left = 12;
  QImage out(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
  out.fill(Qt::white);
  const QRgb black = qRgb(0, 0, 0);
  for (int x = 2; x < kLogoWidth - 2; ++x) {
    out.setPixel(x, 2, black);
    out.setPixel(x, kLogoHeight - 3, black);
  }
  for (int y = 2; y < kLogoHeight - 2; ++y) {
    out.setPixel(2, y, black);
    out.setPixel(kLogoWidth - 3, y, black);
  }
  for (int letter = 0; letter < 4; ++letter) {
    // Letters are 15 dots wide and start 19 apart, at 12, 31, 50 and 69; the last ends at 83,
    // which leaves 12 dots free on either side.
    const int x0 = left + letter * (5 * scale + gap);
    for (int row = 0; row < 7; ++row)
      for (int col = 0; col < 5; ++col) {
        if (glyphs[word[letter]][row][col] != '#') continue;
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx)
            out.setPixel(x0 + col * scale + dx, top + row * scale + dy, black);
      }
  }
  return out;
}

}  // namespace orvo
