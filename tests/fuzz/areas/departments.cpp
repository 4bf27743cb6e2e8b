// Department answer (0xA0): ten 19-byte names (18 bytes read), ten prices as
// 32-bit counts from offset 190, ten tax-group bytes from offset 230; and
// the 0xA5 payload written back from what was shown.

#include "area.h"

#include "params/departments.h"

namespace orvo::fuzz {
namespace {

// The price as shown: hundredths with at most two decimals and no trailing
// zero, or whole units.
QString shownPrice(std::uint32_t count, bool fractions, QChar sep) {
  if (!fractions) return QString::number(count);
  QString s = QString::number(count / 100);
  if (count % 100) {
    s += sep;
    s += QChar(u'0' + count % 100 / 10);
    if (count % 10) s += QChar(u'0' + count % 10);
  }
  return s;
}

void checkDepartments(QByteArrayView p) {
  for (const bool fractions : {true, false}) {
    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
      const DepartmentRows rows = decodeDepartments(p, fractions, sep);
      QByteArray names[10];
      bool expectValid = true;
      for (int d = 0; d < 10; ++d) {
        names[d] = zeroEnded(p, 19 * d, 18);
        const std::string where = "department " + std::to_string(d) + ": ";
        FUZZ_CHECK(rows[d].name == decode1251(names[d]), where + show(rows[d].name));
        const std::uint32_t count = count32(p, 190 + 4 * d);
        FUZZ_CHECK(rows[d].price == shownPrice(count, fractions, sep), where + show(rows[d].price));
        const std::uint8_t tax = at(p, 230 + d);
        FUZZ_CHECK(rows[d].taxIndex == (tax < 9 ? int(tax) : -1), where + std::to_string(rows[d].taxIndex));
        expectValid = expectValid && names[d].size() >= 2 && textRoundTrips(names[d]) && tax < 9;
      }

      // Writing the shown rows back gives the same names, counts and tax
      // bytes; a name shorter than two characters, one with a control byte
      // or without an exact Windows-1251 form, or a tax byte without a
      // letter is refused. Every shown price reads back.
      const DepartmentPayload out = encodeDepartments(rows, fractions, sep);
      FUZZ_CHECK(out.platformError.isEmpty(), out.platformError.toStdString());
      FUZZ_CHECK(out.payload.size() == 240, std::to_string(out.payload.size()));
      FUZZ_CHECK(out.valid == expectValid, "write accepted: " + std::to_string(out.valid));
      const QByteArrayView w(out.payload);
      for (int d = 0; d < 10; ++d) {
        FUZZ_CHECK(count32(w, 190 + 4 * d) == count32(p, 190 + 4 * d),
                   "price " + std::to_string(d) + ": " + show(out.payload));
        const std::uint8_t tax = at(p, 230 + d);
        FUZZ_CHECK(at(w, 230 + d) == (tax < 9 ? tax : 0xFF), show(out.payload));
        if (expectValid) FUZZ_CHECK(out.payload.mid(19 * d, 19) == names[d].leftJustified(19, '\0'), show(out.payload));
      }
    }
  }
}

}  // namespace
ORVO_FUZZ_AREA(0xA0, checkDepartments);
}  // namespace orvo::fuzz
