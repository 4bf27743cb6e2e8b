/*
 * Checks the logo code from both ends: payload bytes decoded into blocks of dots and painted into
 * a picture, and a picture sampled into a bitmap and encoded back into records. Pictures and
 * bitmaps are both reduced to sets of (x, y) black dots, so one expected set can judge either. The
 * logo is 96 by 48 dots, cut into three blocks of 16 rows, and a record carries one block with its
 * number in front and the print flag behind. The last test runs the same records through the
 * simulated register, whose state carries over from step to step, so the order of its calls
 * matters.
 */
#include "link/frame.h"
#include "logo/logopicture.h"
#include "sim/simlogo.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QPainter>
#include <functional>
#include <set>
#include <utility>
#include <vector>

using namespace orvo;

namespace {

using Dots = std::set<std::pair<int, int>>;

QImage white(int w = kLogoWidth, int h = kLogoHeight) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

// The black pixels of a picture that holds only black and white.
Dots blackPixels(const QImage& image) {
  // Any colour other than pure black or white records a failure but does not stop the scan, so the
  // returned set is complete either way.
  Dots out;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(0, 0, 0)) out.insert({x, y});
      else EXPECT_EQ(image.pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
  return out;
}

Dots blackDots(const LogoBitmap& bitmap) {
  Dots out;
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x)
      if (bitmap.dot(x, y)) out.insert({x, y});
  return out;
}

// A 0x50 answer payload: block number, the given bytes at their payload
// offsets, the rest of the 192 picture bytes zero, then the flag.
QByteArray answer(int block, std::vector<std::pair<int, std::uint8_t>> bytes, std::uint8_t flag = 0x33) {
  // Offset 0 is the block number, so picture bytes run from 1 to 192 and the flag sits at 193. A
  // row takes 12 bytes, which makes offset n row (n - 1) / 12 and byte column (n - 1) % 12 of its
  // block.
  QByteArray p(kLogoRecordSize, '\0');
  p[0] = char(block);
  for (auto [offset, value] : bytes) p[offset] = char(value);
  p[kLogoPrintAt] = char(flag);
  return p;
}

TEST(Logo, AnswerBitsBecomeDots) {
  Dots row1;
  for (int x = 0; x < 8; ++x) row1.insert({x, 1});
  Dots row16, row47;
  for (int x = 0; x < 8; ++x) row16.insert({x, 16});
  row47.insert({95, 47});
  struct Case {
    const char* name;
    QByteArray payload;
    Dots black;
  };
  // The high bit of a byte is its leftmost dot. Offset 192 is row 15, column 11; its lowest bit is
  // x = 11 * 8 + 7 = 95, and block 2 adds 32 rows, giving y = 47.
  const std::vector<Case> cases = {
      {"first byte 80: the dot (0, 0)", answer(0, {{1, 0x80}}), {{0, 0}}},
      {"first byte 01: the dot (7, 0)", answer(0, {{1, 0x01}}), {{7, 0}}},
      {"byte 13 FF: dots 0 to 7 of row 1", answer(0, {{13, 0xFF}}), row1},
      {"second byte 40: the dot (9, 0)", answer(0, {{2, 0x40}}), {{9, 0}}},
      {"block 1 starts at row 16", answer(1, {{1, 0xFF}}), row16},
      {"block 2, last byte 01: the dot (95, 47)", answer(2, {{192, 0x01}}), row47},
      {"nothing set", answer(0, {}), {}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh white picture, so the only black found is what this block
    // drew. The same payload is then put into a bitmap, which must agree with the picture.
    QImage picture = white();
    ASSERT_TRUE(drawLogoBlock(picture, decodeLogoRecord(c.payload))) << c.name;
    EXPECT_EQ(blackPixels(picture), c.black) << c.name;
    LogoBitmap bitmap;
    const LogoBlock block = decodeLogoRecord(c.payload);
    bitmap.setBlock(block.block, block.rows);
    EXPECT_EQ(blackDots(bitmap), c.black) << c.name;
  }
}

TEST(Logo, DrawingPaintsOnlyItsOwnRowsInsideThePicture) {
  // A clear bit paints white over what was there; other blocks stay.
  QImage black(kLogoWidth, kLogoHeight, QImage::Format_RGB32);
  black.fill(Qt::black);
  ASSERT_TRUE(drawLogoBlock(black, decodeLogoRecord(answer(1, {}))));
  for (int y = 0; y < kLogoHeight; ++y) {
    const bool inBlock = y >= 16 && y < 32;
    EXPECT_EQ(black.pixel(5, y), inBlock ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << y;
  }

  // A smaller picture keeps its size; the points it lacks are not drawn.
  QImage small = white(10, 20);
  QByteArray all(kLogoRecordSize, char(0xFF));
  all[0] = 1;
  ASSERT_TRUE(drawLogoBlock(small, decodeLogoRecord(all)));
  EXPECT_EQ(small.size(), QSize(10, 20));
  Dots expected;
  // Block 1 covers rows 16 to 31, but the picture ends at row 19 and column 9, so only a 10 by 4
  // corner can turn black.
  for (int y = 16; y < 20; ++y)
    for (int x = 0; x < 10; ++x) expected.insert({x, y});
  EXPECT_EQ(blackPixels(small), expected);

  // A block past the last names rows outside the logo: nothing is drawn.
  for (int b : {3, 4, 15, 255}) {
    // At 200 by 200 the picture has room for the rows blocks 3 and 4 would take (48 to 79), so the
    // refusal must come from the logo's own limit and not from the picture's edge.
    QImage picture = white(200, 200);
    all[0] = char(b);
    EXPECT_FALSE(drawLogoBlock(picture, decodeLogoRecord(all))) << b;
    EXPECT_TRUE(blackPixels(picture).empty()) << b;
  }
}

// Blocks outside the logo are never read or written past its 576 bytes.
TEST(Logo, BlocksOutsideTheLogoTouchNothing) {
  LogoBitmap bitmap;
  // One dot is set beforehand so that a stray clear would show as well as a stray write.
  bitmap.setDot(0, 0, true);
  const LogoBitmap before = bitmap;
  for (int b : {-1, 3, 255}) {
    bitmap.setBlock(b, QByteArray(kLogoBlockBytes, char(0xFF)));
    EXPECT_EQ(bitmap, before) << b;
    EXPECT_EQ(bitmap.block(b), QByteArray(kLogoBlockBytes, '\0')) << b;
  }
  // With 12 bytes to a row, x = 96 would run on into the first byte of row 1 if only the total
  // offset were checked, so each coordinate needs its own range check.
  bitmap.setDot(96, 0, true);
  bitmap.setDot(0, 48, true);
  bitmap.setDot(-1, 5, true);
  EXPECT_EQ(bitmap, before);
  EXPECT_FALSE(bitmap.dot(96, 0));
}

TEST(Logo, ShortAnswerReadsMissingBytesAsZero) {
  // Two bytes give the block number and the first picture byte. The other 191 picture bytes read
  // as zero, and so does the flag, which leaves printing off.
  const LogoBlock block = decodeLogoRecord(QByteArray::fromHex("01ff"));
  EXPECT_EQ(block.block, 1);
  ASSERT_EQ(block.rows.size(), kLogoBlockBytes);
  EXPECT_EQ(std::uint8_t(block.rows[0]), 0xFF);
  EXPECT_EQ(block.rows.count('\0'), kLogoBlockBytes - 1);
  EXPECT_FALSE(block.print);
  EXPECT_EQ(decodeLogoRecord({}).block, 0);
}

TEST(Logo, PrintFlagIsOnOnlyForCC) {
  const std::pair<std::uint8_t, bool> cases[] = {{0xCC, true}, {0x33, false}, {0x00, false}, {0xCD, false}, {0xFF, false}};
  for (auto [flag, on] : cases) EXPECT_EQ(decodeLogoRecord(answer(0, {}, flag)).print, on) << int(flag);
}

TEST(Logo, SamplingTakesOnlyPureWhiteAsWhite) {
  struct Case {
    const char* name;
    std::function<QImage()> picture;
    std::function<bool(int, int)> black;
  };
  const std::vector<Case> cases = {
      {"white with one black pixel at (95, 47)",
       [] { QImage i = white(); i.setPixel(95, 47, qRgb(0, 0, 0)); return i; },
       [](int x, int y) { return x == 95 && y == 47; }},
      {"254, 255, 255 is black; 255, 255, 255 white",
       [] { QImage i = white(); i.setPixel(3, 4, qRgb(254, 255, 255)); i.setPixel(5, 4, qRgb(255, 254, 255));
            i.setPixel(7, 4, qRgb(255, 255, 254)); return i; },
       [](int x, int y) { return y == 4 && (x == 3 || x == 5 || x == 7); }},
      {"smaller than 96 by 48: black where it has no pixels", [] { return white(50, 30); },
       [](int x, int y) { return x >= 50 || y >= 30; }},
      {"larger: its top-left 96 by 48 only",
       [] { QImage i = white(120, 60); i.setPixel(100, 10, qRgb(0, 0, 0)); i.setPixel(10, 50, qRgb(0, 0, 0));
            i.setPixel(95, 0, qRgb(0, 0, 0)); return i; },
       [](int x, int y) { return x == 95 && y == 0; }},
      {"a grey picture is all black", [] { QImage i = white(); i.fill(QColor(200, 200, 200)); return i; },
       [](int, int) { return true; }},
      {"no picture at all is all black", [] { return QImage(); }, [](int, int) { return true; }},
  };
  for (const Case& c : cases) {
    const LogoBitmap bitmap = sampleLogo(c.picture());
    // The assertion ends the test at the first wrong dot, which keeps one bad rule from reporting
    // up to 4608 failures.
    for (int y = 0; y < kLogoHeight; ++y)
      for (int x = 0; x < kLogoWidth; ++x)
        ASSERT_EQ(bitmap.dot(x, y), c.black(x, y)) << c.name << " at " << x << "," << y;
  }
}

TEST(Logo, RecordOfEachBlock) {
  QImage picture = white();
  // The last dot of the logo is the only black one, so blocks 0 and 1 must encode to all zeros and
  // block 2 to a single set bit.
  picture.setPixel(95, 47, qRgb(0, 0, 0));
  const LogoBitmap bitmap = sampleLogo(picture);
  for (bool print : {true, false}) {
    for (int b = 0; b < kLogoBlocks; ++b) {
      const QByteArray p = encodeLogoRecord(b, bitmap, print);
      ASSERT_EQ(p.size(), kLogoRecordSize);
      EXPECT_EQ(p[0], char(b));
      EXPECT_EQ(std::uint8_t(p[193]), print ? 0xCC : 0x33);
      QByteArray rows(kLogoBlockBytes, '\0');
      if (b == 2) rows[191] = 0x01;  // payload byte 192: row 15, byte column 11
      EXPECT_EQ(p.mid(1, kLogoBlockBytes), rows) << b;
    }
  }
  // The whole frame of block 2 with printing off.
  const QByteArray frame = frameBytes(0x55, encodeLogoRecord(2, bitmap, false));
  // Three bytes of header, 194 of payload (c2 in the header) and the end byte make 198. The fourth
  // byte is already the block number; the last three are the final picture byte, the flag and the
  // end byte.
  EXPECT_EQ(frame.size(), 198);
  EXPECT_EQ(frame.left(4), QByteArray::fromHex("5f55c202"));
  EXPECT_EQ(frame.right(3), QByteArray::fromHex("01330d"));
}

TEST(Logo, DrawnBlocksSampleBackToTheSameBitmap) {
  // The formula sets a dot where x and y leave the same remainder by 5, which draws diagonals.
  // Blocks start at rows 0, 16 and 32, with remainders 0, 1 and 2, so swapped blocks would not
  // compare equal.
  LogoBitmap source;
  for (int y = 0; y < kLogoHeight; ++y)
    for (int x = 0; x < kLogoWidth; ++x) source.setDot(x, y, (x * 7 + y * 3) % 5 == 0);
  // Starting from a picture that already has black dots proves that clear bits paint white; any
  // dot left over would break the comparison.
  QImage picture = builtInLogo();
  for (int b = 0; b < kLogoBlocks; ++b)
    ASSERT_TRUE(drawLogoBlock(picture, decodeLogoRecord(encodeLogoRecord(b, source, true))));
  EXPECT_EQ(sampleLogo(picture), source);
}

TEST(Logo, RequestedBlockUsesTheLowFourBits) {
  // 11 and 01 both ask for block 1, and f0 for block 0. Bytes after the first are ignored and an
  // empty payload means block 0. The result can still be past the last block, as 03 shows, so
  // callers must check the range.
  const std::pair<const char*, int> cases[] = {{"01", 1}, {"11", 1}, {"02ff", 2}, {"f0", 0}, {"03", 3}, {"", 0}};
  for (auto [hex, block] : cases) EXPECT_EQ(requestedLogoBlock(QByteArray::fromHex(hex)), block) << hex;
}

TEST(Logo, LoadedPicturesBecomeRgbOnWhite) {
  QImage transparent(4, 3, QImage::Format_ARGB32);
  // Transparent pixels carry black as their colour, so merely dropping the alpha would turn the
  // whole picture black instead of white.
  transparent.fill(Qt::transparent);
  transparent.setPixel(1, 1, qRgba(0, 0, 0, 255));
  const QImage shown = toLogoPicture(transparent);
  EXPECT_EQ(shown.format(), QImage::Format_RGB32);
  EXPECT_EQ(shown.size(), QSize(4, 3));
  EXPECT_EQ(blackPixels(shown), (Dots{{1, 1}}));

  // Nine pixels wide puts x = 8 in the second byte of a one-bit scan line. The colour table makes
  // index 1 black, so the conversion has to go through the table.
  QImage mono(9, 2, QImage::Format_Mono);
  mono.setColor(0, qRgb(255, 255, 255));
  mono.setColor(1, qRgb(0, 0, 0));
  mono.fill(0);
  mono.setPixel(8, 1, 1);
  QImage converted = toLogoPicture(mono);
  EXPECT_EQ(blackPixels(converted), (Dots{{8, 1}}));
  // And it can be drawn into.
  EXPECT_TRUE(drawLogoBlock(converted, decodeLogoRecord(answer(0, {{1, 0x80}}))));
  // Block 0 covers both rows of this picture, so its clear bits wipe the earlier dot at (8, 1) and
  // its one set bit leaves (0, 0).
  EXPECT_EQ(blackPixels(converted), (Dots{{0, 0}}));
  EXPECT_TRUE(toLogoPicture(QImage()).isNull());
}

TEST(Logo, BuiltInPictureIsBlackAndWhite96By48) {
  const QImage picture = builtInLogo();
  EXPECT_EQ(picture.size(), QSize(kLogoWidth, kLogoHeight));
  const Dots black = blackPixels(picture);  // fails on any other colour
  // The bounds only rule out a nearly blank picture and one that is half black or more (2304 of
  // 4608 dots).
  EXPECT_GT(black.size(), 100u);
  EXPECT_LT(black.size(), size_t(kLogoWidth * kLogoHeight / 2));
}

// The register's side: reads give its blocks, writes store them and ask
// for the next, and nothing answers a block past the last.
TEST(SimLogo, ReadAndWriteChains) {
  SimLogo reg;
  reg.print = true;
  for (int b = 0; b < kLogoBlocks; ++b) {
    // The view passed to read does not own its byte, so the byte needs a named variable that
    // outlives the call.
    const char block = char(b);
    EXPECT_EQ(reg.read(QByteArrayView(&block, 1)),
              QList<QByteArray>{frameBytes(0x50, encodeLogoRecord(b, reg.bitmap, true))}) << b;
  }
  EXPECT_TRUE(reg.read(QByteArray::fromHex("03")).isEmpty());

  LogoBitmap written;
  // The two opposite corners fall in blocks 0 and 2, so the final comparison needs the first and
  // the last write to have been stored.
  written.setDot(95, 47, true);
  written.setDot(0, 0, true);
  // The answer's one payload byte is the number of the block wanted next: 01 after block 0, 02
  // after block 1. Silence after block 2 ends the chain.
  EXPECT_EQ(reg.write(encodeLogoRecord(0, written, false)), QList<QByteArray>{QByteArray::fromHex("5f5501010d")});
  EXPECT_EQ(reg.write(encodeLogoRecord(1, written, false)), QList<QByteArray>{QByteArray::fromHex("5f5501020d")});
  EXPECT_TRUE(reg.write(encodeLogoRecord(2, written, false)).isEmpty());
  EXPECT_EQ(reg.bitmap, written);
  EXPECT_FALSE(reg.print);

  // This record differs from the stored state in both its dots and its flag, so a refused block
  // that still changed either one would be noticed.
  QByteArray past = encodeLogoRecord(0, LogoBitmap{}, true);
  past[0] = 3;
  EXPECT_TRUE(reg.write(past).isEmpty());
  EXPECT_EQ(reg.bitmap, written);
  EXPECT_FALSE(reg.print);
}

}  // namespace
