// Cashier answer (0x90): entry 0 carries the administrator and service
// passwords at offsets 24 and 28, entries 1-16 a name at offset 1 (18 bytes
// read) and a password at offset 20, each password four bytes of packed
// digits; and the 0x95 payload written back from what was shown.

#include "area.h"

#include "params/cashiers.h"

namespace orvo::fuzz {
namespace {

// The digit half-bytes in order, high half first, fillers skipped.
QString digitsOf(QByteArrayView p, int from) {
  QString s;
  for (int i = from; i < from + 4; ++i)
    for (int nibble : {at(p, i) >> 4, at(p, i) & 0x0F})
      if (nibble <= 9) s += QChar(u'0' + nibble);
  return s;
}

// Digits packed left-aligned two per byte, the rest 0xF.
QByteArray packed(const QString& digits) {
  QByteArray out(4, char(0xFF));
  for (int i = 0; i < digits.size(); ++i) {
    const int d = digits[i].unicode() - u'0';
    out[i / 2] = char(i % 2 ? (std::uint8_t(out[i / 2]) & 0xF0) | d : (d << 4) | 0x0F);
  }
  return out;
}

void checkCashiers(QByteArrayView p) {
  const CashierEntry e = decodeCashierEntry(p);
  const int k = at(p, 0);
  FUZZ_CHECK(e.index == k, std::to_string(e.index));
  if (k == 0) {
    const QString admin = digitsOf(p, 24), service = digitsOf(p, 28);
    FUZZ_CHECK(e.adminPassword == admin, show(e.adminPassword));
    FUZZ_CHECK(e.servicePassword == service, show(e.servicePassword));
    FUZZ_CHECK(e.name.isEmpty() && e.password.isEmpty(), show(e.name) + show(e.password));
    // Written back: the passwords packed again, everything else zero; a
    // password of fewer than four digits is refused.
    const auto out = encodeAdminEntry(e.adminPassword, e.servicePassword);
    FUZZ_CHECK(out.has_value() == (admin.size() >= 4 && service.size() >= 4), "admin write accepted");
    if (!out) return;
    FUZZ_CHECK(*out == QByteArray(24, '\0') + packed(admin) + packed(service), show(*out));
    return;
  }
  const QByteArray name = zeroEnded(p, 1, 18);
  const QString password = digitsOf(p, 20);
  FUZZ_CHECK(e.name == decode1251(name), show(e.name));
  FUZZ_CHECK(e.password == password, show(e.password));
  FUZZ_CHECK(e.adminPassword.isEmpty() && e.servicePassword.isEmpty(), "passwords of entry 0 taken");
  // Written back: the index, the same name and the password packed again;
  // an index above 16, a name shorter than two characters, with a control
  // byte or without an exact Windows-1251 form, or a password of fewer
  // than four digits, is refused.
  const auto out = encodeCashierEntry(k, e.name, e.password);
  const bool expectOk = k <= 16 && name.size() >= 2 && textRoundTrips(name) && password.size() >= 4;
  FUZZ_CHECK(out.has_value() == expectOk, "cashier write accepted: " + std::to_string(out.has_value()));
  if (!out) return;
  const QByteArray expect = QByteArray(1, char(k)) + name.leftJustified(19, '\0') + packed(password) +
                            QByteArray(8, '\0');
  FUZZ_CHECK(*out == expect, show(*out) + " vs " + show(expect));
}

}  // namespace
ORVO_FUZZ_AREA(0x90, checkCashiers);
}  // namespace orvo::fuzz
