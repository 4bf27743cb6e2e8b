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

// Fewer than two characters is no name; the text field refuses the rest.
bool putName(QByteArray& p, int d, const QString& name) {
  return name.size() >= kDepartmentNameMinChars && encodeTextField(p, nameAt(d), name, kNameWidth);
}

bool hasLetter(int taxIndex) { return taxIndex >= 0 && taxIndex < int(TaxGroupLetters.size()); }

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
    if (!putName(p, d, row.name)) out.valid = false;

    const PriceCount price = priceCount(row.price, fractions, sep);
    if (!price.valid) out.valid = false;
    // The first price that is no locale number is the one the message quotes.
    if (out.platformError.isEmpty()) out.platformError = price.platformError;
    putAmount(p, priceAt(d), price.count);

    if (hasLetter(row.taxIndex))
      p[kTaxAt + d] = char(row.taxIndex);
    else {
      p[kTaxAt + d] = char(0xFF);
      out.valid = false;
    }
  }
  return out;
}

QString departmentFault(const DepartmentRows& rows, bool fractions, QChar sep) {
  const auto field = [](int d, const char* what) {
    return QStringLiteral("departments.%1.%2").arg(d + 1).arg(QLatin1String(what));
  };
  for (int d = 0; d < kDepartments; ++d)
    if (!priceCount(rows[d].price, fractions, sep).platformError.isEmpty()) return field(d, "price");
  QByteArray scratch(kDepartmentRecordSize, '\0');
  for (int d = 0; d < kDepartments; ++d)
    if (!putName(scratch, d, rows[d].name)) return field(d, "name");
  for (int d = 0; d < kDepartments; ++d)
    if (!priceCount(rows[d].price, fractions, sep).valid) return field(d, "price");
  for (int d = 0; d < kDepartments; ++d)
    if (!hasLetter(rows[d].taxIndex)) return field(d, "tax");
  return {};
}

}  // namespace orvo
