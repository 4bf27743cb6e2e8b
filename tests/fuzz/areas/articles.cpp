// Article answer (0x80): number, both name halves, department, price, tax
// letter, bar code; the 0x85 payload a write builds from the row that was
// stored; and the register's own record round trip.

#include "area.h"

#include "params/articlerecord.h"

namespace orvo::fuzz {
namespace {

const char16_t kLetters[9] = {u'А', u'Г', u'Д', u'Ђ', u'Е', u'Ж', u'И', u'J', u'К'};

QByteArray half(QByteArrayView p, int from) {
  QByteArray out;
  for (int i = from; i < from + 18; ++i) {
    const std::uint8_t b = at(p, i);
    if (b == 0) break;
    if (b >= 0x20) out.append(char(b));
  }
  return out;
}

void checkArticles(QByteArrayView p) {
  const int number = at(p, 0) * 256 + at(p, 1);
  const std::uint32_t price = std::uint32_t(at(p, 40)) | std::uint32_t(at(p, 41)) << 8 |
                              std::uint32_t(at(p, 42)) << 16 | std::uint32_t(at(p, 43)) << 24;
  const QByteArray name = half(p, 2) + half(p, 20);
  QString barcode;
  for (int i = 45; i < 52; ++i)
    for (int nibble : {at(p, i) >> 4, at(p, i) & 0x0F})
      if (nibble <= 9) barcode += QChar(u'0' + nibble);

  for (const bool fractions : {true, false}) {
    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
      const ReceivedArticle a = decodeArticle(p, fractions, sep);
      FUZZ_CHECK(a.number == number, std::to_string(a.number));
      FUZZ_CHECK(a.row.name == decode1251(name), show(a.row.name));
      FUZZ_CHECK(a.row.department == QString::number(at(p, 39)), show(a.row.department));
      QString shown = QString::number(fractions ? price / 100 : price);
      if (fractions && price % 100) {
        shown += sep;
        shown += QChar(u'0' + price % 100 / 10);
        if (price % 10) shown += QChar(u'0' + price % 10);
      }
      FUZZ_CHECK(a.row.price == shown, show(a.row.price) + " vs " + show(shown));
      const QString letter = at(p, 44) < 9 ? QString(QChar(kLetters[at(p, 44)])) : QString();
      FUZZ_CHECK(a.row.taxLetter == letter, show(a.row.taxLetter));
      FUZZ_CHECK(a.row.barcode == barcode, show(a.row.barcode));

      // Writing the stored row back gives the same fields; a row the
      // register could not take back (department above 9, no tax letter,
      // a name without an exact Windows-1251 form) is refused.
      if (number < 1 || number > kArticleCount) continue;
      const ArticlePayload w = articlePayload(number, a.row, fractions, sep);
      FUZZ_CHECK(w.platformError.isEmpty(), w.platformError.toStdString());
      const bool expectValid = at(p, 39) <= 9 && at(p, 44) < 9 && textRoundTrips(name);
      FUZZ_CHECK(w.valid == expectValid, "valid " + std::to_string(w.valid) + " for " + show(a.row.price));
      FUZZ_CHECK(w.payload.size() == kArticleRecordSize, std::to_string(w.payload.size()));
      if (!w.valid) continue;
      const QByteArray expect = QByteArray() + char(at(p, 0)) + char(at(p, 1)) + name.leftJustified(36, '\0') +
                                '\0' + char(at(p, 39)) + le32(price) + char(at(p, 44)) + packedDigits(barcode, 7);
      FUZZ_CHECK(w.payload == expect, show(w.payload) + " vs " + show(expect));
    }
  }

  // The register keeps what it is sent and sends it back byte for byte
  // (the reserved byte as zero).
  int n = 0;
  const StoredArticle stored = parseArticleRecord(p, &n);
  FUZZ_CHECK(n == number, std::to_string(n));
  QByteArray expect = p.first(std::min<qsizetype>(p.size(), kArticleRecordSize)).toByteArray();
  expect = expect.leftJustified(kArticleRecordSize, '\0');
  expect[38] = 0;
  FUZZ_CHECK(encodeArticleRecord(n, stored) == expect, show(encodeArticleRecord(n, stored)));
}

}  // namespace
ORVO_FUZZ_AREA(0x80, checkArticles);
}  // namespace orvo::fuzz
