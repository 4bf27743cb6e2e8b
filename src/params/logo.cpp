#include "params/logo.h"

#include "params/encodings.h"

#include <QPainter>

namespace orvo {

namespace {
bool inLogo(int x, int y) { return x >= 0 && x < kLogoWidth && y >= 0 && y < kLogoHeight; }

bool pureWhite(QRgb pixel) {
  return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}
}  // namespace

bool LogoBitmap::dot(int x, int y) const {
  if (!inLogo(x, y)) return false;
  return bytes_[size_t(y * kLogoRowBytes + x / 8)] & (0x80 >> (x % 8));
}

void LogoBitmap::setDot(int x, int y, bool black) {
  if (!inLogo(x, y)) return;
  std::uint8_t& byte = bytes_[size_t(y * kLogoRowBytes + x / 8)];
  const std::uint8_t bit = std::uint8_t(0x80 >> (x % 8));
  byte = black ? std::uint8_t(byte | bit) : std::uint8_t(byte & ~bit);
}

QByteArray LogoBitmap::block(int b) const {
  if (b < 0 || b >= kLogoBlocks) return QByteArray(kLogoBlockBytes, '\0');
  return QByteArray(reinterpret_cast<const char*>(bytes_.data()) + b * kLogoBlockBytes, kLogoBlockBytes);
}

void LogoBitmap::setBlock(int b, QByteArrayView rows) {
  if (b < 0 || b >= kLogoBlocks) return;
  for (int i = 0; i < kLogoBlockBytes; ++i) bytes_[size_t(b * kLogoBlockBytes + i)] = byteAt(rows, i);
}

LogoBitmap sampleLogo(const QImage& picture) {
  LogoBitmap out;
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x)
      out.setDot(x, y, !picture.valid(x, y) || !pureWhite(picture.pixel(x, y)));
  return out;
}

QByteArray encodeLogoRecord(int block, const LogoBitmap& bitmap, bool print) {
  QByteArray p;
  p.reserve(kLogoRecordSize);
  p.append(char(block));
  p.append(bitmap.block(block));
  p.append(char(flagByte(print)));
  return p;
}

LogoBlock decodeLogoRecord(QByteArrayView payload) {
  LogoBlock out;
  out.block = byteAt(payload, 0);
  out.rows = QByteArray(kLogoBlockBytes, '\0');
  for (int i = 0; i < kLogoBlockBytes; ++i) out.rows[i] = char(byteAt(payload, 1 + i));
  out.print = byteAt(payload, kLogoPrintAt) == kFlagOn;
  return out;
}

bool drawLogoBlock(QImage& picture, const LogoBlock& block) {
  if (block.block >= kLogoBlocks || picture.isNull()) return false;
  if (picture.format() != QImage::Format_RGB32) picture = toLogoPicture(picture);
  for (int r = 0; r < kLogoBlockRows; ++r) {
    const int y = kLogoBlockRows * block.block + r;
    for (int j = 0; j < kLogoRowBytes; ++j) {
      const std::uint8_t byte = byteAt(block.rows, kLogoRowBytes * r + j);
      for (int k = 0; k < 8; ++k) {
        const int x = 8 * j + k;
        if (!picture.valid(x, y)) continue;
        picture.setPixel(x, y, (byte & (0x80 >> k)) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
      }
    }
  }
  return true;
}

int requestedLogoBlock(QByteArrayView payload) { return byteAt(payload, 0) & 0x0F; }

QImage toLogoPicture(const QImage& loaded) {
  if (loaded.isNull()) return {};
  if (!loaded.hasAlphaChannel()) return loaded.convertToFormat(QImage::Format_RGB32);
  QImage out(loaded.size(), QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter painter(&out);
  painter.drawImage(0, 0, loaded);
  return out;
}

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
