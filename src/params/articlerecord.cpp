/*
 * Translates one article between its 52-byte record and two other forms: the table row as text and
 * the values a register stores. articlePayload and decodeArticle serve the table side,
 * encodeArticleRecord and parseArticleRecord the register's, and all four share the offsets below,
 * so a change of layout reaches both sides at once. Only articlePayload checks and refuses; the
 * other three take what they are given. No state is kept between calls.
 */
#include "params/articlerecord.h"

#include "params/decimal.h"
#include "params/encodings.h"
#include "params/taxletters.h"
#include "params/typedprice.h"
#include "params/win1251.h"

#include <algorithm>

namespace orvo {

namespace {

// The number fills bytes 0-1 and the name 2-37, in two halves of 18. Byte 38 stays zero in both
// encoders, and the seven bar code bytes at 45-51 end the record.
constexpr int kNameAt = 2;
constexpr int kHalf = 18;
constexpr int kDepartmentAt = 39;
constexpr int kPriceAt = 40;
constexpr int kTaxAt = 44;
constexpr int kBarcodeAt = 45;
constexpr int kBarcodeBytes = kArticleBarcodeChars / 2;

struct PriceCheck {
  bool valid = true;
  std::uint32_t count = 0;
  QString platformError;
};

// A text without a value leaves count at 0, so the caller can write the price field whatever the
// verdict.
PriceCheck checkPrice(const QString& s, bool fractions, QChar d) {
  PriceCheck out;
  const TypedPrice typed = readTypedPrice(s, d, fractions);
  out.platformError = typed.platformError;
  out.valid = typed.wellFormed;
  if (typed.value) {
    // Exact decimal count, cut toward zero; one that does not fit the 32-bit
    // field is an error rather than its low bits.
    const auto count = typedPriceCount(*typed.value, fractions);
    if (count && *count <= 0xFFFFFFFFu)
      out.count = std::uint32_t(*count);
    else
      out.valid = false;
  }
  return out;
}

// One name half: stops at its first zero byte, drops control bytes.
QByteArray nameHalf(QByteArrayView half) {
  QByteArray out;
  for (char c : half) {
    const std::uint8_t b = std::uint8_t(c);
    // A zero ends only this half. The caller joins both halves, so text in the second still shows
    // after a short first one.
    if (b == 0) break;
    if (b >= 0x20) out.append(c);
  }
  return out;
}

// Makes every fixed offset readable even from an empty payload; bytes past the record are kept but
// not read.
QByteArray padded(QByteArrayView payload) {
  QByteArray p = payload.toByteArray();
  if (p.size() < kArticleRecordSize) p.append(kArticleRecordSize - p.size(), '\0');
  return p;
}

// High byte first: 2999 is 0x0BB7 and gives 0x0B, 0xB7.
void putNumber(QByteArray& p, int n) {
  p[0] = char((n >> 8) & 0xFF);
  p[1] = char(n & 0xFF);
}

}  // namespace

ArticlePayload articlePayload(int n, const ArticleRow& row, bool fractions, QChar sep) {
  ArticlePayload out;
  out.valid = true;
  // The fault is set only while valid is still true, so later refusals cannot replace the first
  // column. Clearing valid before the test would leave the fault empty.
  auto refuse = [&out](const QString& column) {
    if (out.valid) out.fault = column;
    out.valid = false;
  };
  QByteArray& p = out.payload;
  p = QByteArray(kArticleRecordSize, '\0');
  putNumber(p, n);

  const auto name = toWin1251(row.name);
  if (name) {
    // Without the cut a longer name would run on into the department and price bytes.
    const QByteArray bytes = name->left(kArticleNameBytes);
    p.replace(kNameAt, bytes.size(), bytes);
  } else {
    refuse(QStringLiteral("name"));
  }

  // Control characters are refused before the number is read. Blanks around the digits are
  // allowed, so " 7 " gives 7, while "10" is above the maximum.
  const auto department = hasControlCharacter(row.department) ? std::nullopt : parseInteger(row.department);
  if (department && *department >= 0 && *department <= kArticleDepartmentMax)
    p[kDepartmentAt] = char(*department);
  else
    refuse(QStringLiteral("department"));

  const PriceCheck price = checkPrice(row.price, fractions, sep);
  if (!price.valid) refuse(QStringLiteral("price"));
  out.platformError = price.platformError;
  putAmount(p, kPriceAt, price.count);

  // Only the first character counts, and the record carries its index in TaxGroupLetters, not the
  // letter.
  const QChar first = row.taxLetter.isEmpty() ? QChar() : row.taxLetter.at(0);
  const auto letter = std::find(TaxGroupLetters.begin(), TaxGroupLetters.end(), first.unicode());
  if (!row.taxLetter.isEmpty() && letter != TaxGroupLetters.end())
    p[kTaxAt] = char(letter - TaxGroupLetters.begin());
  else
    refuse(QStringLiteral("tax"));

  const auto barcode = toWin1251(row.barcode);
  if (!barcode) refuse(QStringLiteral("barcode"));
  // A refused bar code is packed as an empty one, so the payload is still completed.
  p.replace(kBarcodeAt, kBarcodeBytes, PackDigits(barcode.value_or(QByteArray()), kBarcodeBytes));
  return out;
}

bool barcodeHeldExactly(const QString& barcode) {
  return barcode.size() <= kArticleBarcodeChars &&
         std::all_of(barcode.begin(), barcode.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Windows-1251 has one byte a character.
bool nameHeldExactly(const QString& name) { return name.size() <= kArticleNameBytes; }

ReceivedArticle decodeArticle(QByteArrayView payload, bool fractions, QChar sep) {
  const QByteArray p = padded(payload);
  ReceivedArticle out;
  // The casts matter where char is signed: a low byte of 0xB7 would turn negative and overwrite
  // the high byte's bits.
  out.number = (std::uint8_t(p[0]) << 8) | std::uint8_t(p[1]);
  out.row.name = fromWin1251(nameHalf(QByteArrayView(p).sliced(kNameAt, kHalf)) +
                             nameHalf(QByteArrayView(p).sliced(kNameAt + kHalf, kHalf)));
  out.row.department = QString::number(std::uint8_t(p[kDepartmentAt]));
  out.row.price = amountToText(getAmount(p, kPriceAt), fractions, sep);
  // An index of 9 or more has no letter: the cell stays empty, and a later
  // write refuses that row until a letter is chosen.
  const std::uint8_t tax = std::uint8_t(p[kTaxAt]);
  out.row.taxLetter = tax < TaxGroupLetters.size() ? taxLetter(tax) : QString();
  out.row.barcode = UnpackDigits(QByteArrayView(p).sliced(kBarcodeAt, kBarcodeBytes));
  return out;
}

QByteArray encodeArticleRecord(int n, const StoredArticle& a) {
  QByteArray p(kArticleRecordSize, '\0');
  putNumber(p, n);
  const QByteArray name = a.name.left(kArticleNameBytes);
  p.replace(kNameAt, name.size(), name);
  p[kDepartmentAt] = char(a.department);
  putAmount(p, kPriceAt, a.price);
  p[kTaxAt] = char(a.taxIndex);
  QByteArray code = a.barcode.left(kBarcodeBytes);
  // Unused bar code bytes become 0xFF, as in a new StoredArticle: three stored bytes are followed
  // by four of 0xFF. The cut above keeps this count from going negative.
  code.append(kBarcodeBytes - code.size(), char(0xFF));
  p.replace(kBarcodeAt, kBarcodeBytes, code);
  return p;
}

StoredArticle parseArticleRecord(QByteArrayView payload, int* number) {
  const QByteArray p = padded(payload);
  if (number) *number = (std::uint8_t(p[0]) << 8) | std::uint8_t(p[1]);
  StoredArticle a;
  // The name stays raw at its full 36 bytes, zeros included, so encoding it again gives the same
  // bytes.
  a.name = p.mid(kNameAt, kArticleNameBytes);
  a.department = std::uint8_t(p[kDepartmentAt]);
  a.price = getAmount(p, kPriceAt);
  a.taxIndex = std::uint8_t(p[kTaxAt]);
  a.barcode = p.mid(kBarcodeAt, kBarcodeBytes);
  return a;
}

}  // namespace orvo
