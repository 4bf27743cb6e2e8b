#include "params/departments.h"

#include "params/decimal.h"
#include "params/encodings.h"
#include "params/taxletters.h"
#include "params/typedprice.h"

#include <algorithm>
#include <limits>

namespace orvo {

namespace {

constexpr int kNameWidth = 19;
constexpr int kPricesAt = 190;
constexpr int kTaxAt = 230;

constexpr int nameAt(int d) { return kNameWidth * d; }
constexpr int priceAt(int d) { return kPricesAt + 4 * d; }

struct PriceCount {
  bool valid = false;
  std::uint32_t count = 0;
  QString platformError;
};

PriceCount priceCount(const QString& text, bool fractions, QChar sep) {
  PriceCount out;
  // The typed-price rules of articles, except that the separator is allowed
  // whatever the unit: it is read as though prices counted hundredths.
  const TypedPrice typed = readTypedPrice(text, sep, true);
  out.platformError = typed.platformError;
  if (!typed.wellFormed) return out;
  // Exact decimal count cut toward zero; one that does not fit the 32-bit
  // field is refused instead of sending its low bits.
  const auto count = typedPriceCount(*typed.value, fractions);
  if (!count || *count > std::numeric_limits<std::uint32_t>::max()) return out;
  out.valid = true;
  out.count = std::uint32_t(*count);
  return out;
}

}  // namespace

DepartmentRows decodeDepartments(QByteArrayView payload, bool fractions, QChar sep) {
  DepartmentRows rows;
  for (int d = 0; d < kDepartments; ++d) {
    DepartmentRow& row = rows[d];
    row.name = getTextField(payload.sliced(std::min<qsizetype>(nameAt(d), payload.size())),
                            kDepartmentNameChars);
    row.price = amountToText(getAmount(payload, priceAt(d)), fractions, sep);
    const std::uint8_t tax = byteAt(payload, kTaxAt + d);
    row.taxIndex = tax < TaxGroupLetters.size() ? int(tax) : -1;
  }
  return rows;
}

DepartmentPayload encodeDepartments(const DepartmentRows& rows, bool fractions, QChar sep) {
  DepartmentPayload out;
  out.valid = true;
  QByteArray& p = out.payload;
  p = QByteArray(kDepartmentRecordSize, '\0');
  for (int d = 0; d < kDepartments; ++d) {
    const DepartmentRow& row = rows[d];
    // Fewer than two characters is no name; the text field refuses the rest.
    if (row.name.size() < 2 || !encodeTextField(p, nameAt(d), row.name, kNameWidth)) out.valid = false;

    const PriceCount price = priceCount(row.price, fractions, sep);
    if (!price.valid) out.valid = false;
    // The first price that is no locale number is the one the message quotes.
    if (out.platformError.isEmpty()) out.platformError = price.platformError;
    putAmount(p, priceAt(d), price.count);

    if (row.taxIndex >= 0 && row.taxIndex < int(TaxGroupLetters.size()))
      p[kTaxAt + d] = char(row.taxIndex);
    else {
      p[kTaxAt + d] = char(0xFF);
      out.valid = false;
    }
  }
  return out;
}

}  // namespace orvo
