// Currency answer (0xB0): three entries of 23 bytes, a 19-byte name (18
// bytes read) and a 32-bit rate in hundredths; the 0xB5 payload written
// back from what was shown, and the register's own record.

#include "area.h"

#include "params/currencies.h"

namespace orvo::fuzz {
namespace {

QString shownRate(std::uint32_t count, QChar sep) {
  QString s = QString::number(count / 100);
  if (count % 100) {
    s += sep;
    s += QChar(u'0' + count % 100 / 10);
    if (count % 10) s += QChar(u'0' + count % 10);
  }
  return s;
}

void checkCurrencies(QByteArrayView p) {
  std::array<QByteArray, 3> names;
  std::array<std::uint32_t, 3> counts{};
  bool expectOk = true;
  for (int c = 0; c < 3; ++c) {
    names[c] = zeroEnded(p, 23 * c, 18);
    counts[c] = count32(p, 23 * c + 19);
    expectOk = expectOk && names[c].size() >= 2 && textRoundTrips(names[c]);
  }
  for (QChar sep : {QChar(u'.'), QChar(u',')}) {
    const CurrencyTexts shown = decodeCurrencies(p, sep);
    for (int c = 0; c < 3; ++c) {
      FUZZ_CHECK(shown[c].name == decode1251(names[c]), "currency " + std::to_string(c) + show(shown[c].name));
      FUZZ_CHECK(shown[c].rate == shownRate(counts[c], sep), "currency " + std::to_string(c) + show(shown[c].rate));
      // Every shown rate reads back as its count.
      const auto again = parseCurrencyRate(shown[c].rate, sep);
      FUZZ_CHECK(again && *again == counts[c], show(shown[c].rate));
    }
    // Written back: the same names and rates; a name shorter than two
    // characters, with a control byte or without an exact Windows-1251
    // form, sends nothing.
    const auto out = encodeCurrencies(shown, sep);
    FUZZ_CHECK(out.has_value() == expectOk, "write accepted: " + std::to_string(out.has_value()));
    if (!out) continue;
    FUZZ_CHECK(out->size() == 69, std::to_string(out->size()));
    for (int c = 0; c < 3; ++c) {
      FUZZ_CHECK(out->mid(23 * c, 19) == names[c].leftJustified(19, '\0'), show(*out));
      FUZZ_CHECK(count32(*out, 23 * c + 19) == counts[c], show(*out));
    }
    // The register keeps what it is sent and answers with the same record.
    FUZZ_CHECK(encodeCurrencyRecord(names, counts) == *out, show(encodeCurrencyRecord(names, counts)));
  }
}

}  // namespace
ORVO_FUZZ_AREA(0xB0, checkCurrencies);
}  // namespace orvo::fuzz
