// The readers of typed numbers: tax-rate cells, article prices (the write to
// the register and the correction) and whole integers, against a plain
// reading of the number rules and exact integer arithmetic.

#include "fuzzsupport.h"

#include "catalogue/articleprice.h"
#include "params/articlerecord.h"
#include "params/decimal.h"
#include "params/encodings.h"
#include "params/taxrates.h"

#include <optional>
#include <string>

using namespace orvo;
using orvo::fuzz::Input;
using orvo::fuzz::show;

namespace {

using u128 = unsigned __int128;

// A number as read: (negative ? -1 : 1) * mantissa * 10^exp10, the mantissa
// without leading or trailing zeros (empty for zero).
struct Exact {
  bool negative = false;
  std::string mantissa;
  long long exp10 = 0;
};

bool blank(QChar c) { return c == u' ' || c == u'\t'; }
bool digit(QChar c) { return c >= u'0' && c <= u'9'; }

// Leading blanks, sign, digits with at most one mark (a digit on at least
// one side, or on both for a plain number), an optional exponent, optional
// trailing blanks, nothing else.
std::optional<Exact> read(const QString& s, const QString& marks, bool trailing, bool bothSides = false) {
  int i = 0;
  const int n = int(s.size());
  while (i < n && blank(s[i])) ++i;
  Exact e;
  if (i < n && (s[i] == u'+' || s[i] == u'-')) e.negative = s[i++] == u'-';
  std::string all;
  long long fraction = 0;
  bool mark = false;
  for (; i < n; ++i) {
    if (digit(s[i])) {
      all += char(s[i].unicode());
      if (mark) ++fraction;
    } else if (!mark && marks.contains(s[i])) {
      mark = true;
    } else {
      break;
    }
  }
  if (all.empty()) return std::nullopt;
  if (bothSides && mark && (fraction == 0 || fraction == static_cast<long long>(all.size()))) return std::nullopt;
  long long exponent = 0;
  if (i < n && (s[i] == u'e' || s[i] == u'E')) {
    ++i;
    bool neg = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) neg = s[i++] == u'-';
    const int start = i;
    for (; i < n && digit(s[i]); ++i) exponent = std::min(exponent * 10 + (s[i].unicode() - u'0'), 1000000000000LL);
    if (i == start) return std::nullopt;
    if (neg) exponent = -exponent;
  }
  if (trailing)
    while (i < n && blank(s[i])) ++i;
  if (i != n) return std::nullopt;
  const auto first = all.find_first_not_of('0');
  e.mantissa = first == std::string::npos ? std::string() : all.substr(first);
  e.exp10 = exponent - fraction;
  while (!e.mantissa.empty() && e.mantissa.back() == '0') {
    e.mantissa.pop_back();
    ++e.exp10;
  }
  if (e.mantissa.empty()) e.exp10 = 0;
  return e;
}

u128 pow10(int k) {
  u128 v = 1;
  while (k-- > 0) v *= 10;
  return v;
}

// |value| * 10^decimals as a whole count, cut toward zero or rounded half to
// even. No value: at least 10^30 (far beyond any field).
std::optional<u128> units(const Exact& e, int decimals, bool halfEven) {
  if (e.mantissa.empty()) return u128(0);
  const long long k = e.exp10 + decimals;
  u128 m = 0;
  for (char c : e.mantissa) m = m * 10 + u128(c - '0');  // at most 36 digits here
  if (k >= 0) {
    if (static_cast<long long>(e.mantissa.size()) + k > 30) return std::nullopt;
    return m * pow10(int(k));
  }
  if (-k > 37) return u128(0);  // m < 10^36: far below one half unit
  const u128 div = pow10(int(-k));
  u128 q = m / div;
  const u128 r = m % div;
  if (halfEven && (2 * r > div || (2 * r == div && (q & 1)))) ++q;
  return q;
}

std::string str(std::optional<u128> v) {
  if (!v) return "huge";
  std::string s;
  u128 x = *v;
  do {
    s.insert(s.begin(), char('0' + int(x % 10)));
    x /= 10;
  } while (x);
  return s;
}

const char16_t kAlphabet[] = u"0123456789.,.,-+eE \t0123456789x9\u0410";

bool hasControl(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20) return true;
  return false;
}

void checkRate(const QString& text, QChar sep) {
  const RateCell cell = parseRateCell(text, sep);
  // A control character (a pasted line end, a tab) is refused, never read
  // as a rate left unset.
  if (hasControl(text)) {
    FUZZ_CHECK(cell.kind == RateCellKind::Invalid, show(text));
    return;
  }
  const auto e = read(text, QString(sep) + u'.', false);
  if (!e) {
    FUZZ_CHECK(cell.kind == RateCellKind::NotSet, show(text));
    return;
  }
  const auto count = units(*e, 2, true);
  const bool bad = !count || *count > 9999 || (e->negative && *count != 0);
  if (bad) {
    FUZZ_CHECK(cell.kind == RateCellKind::Invalid, show(text) + " gave " + std::to_string(int(cell.kind)));
  } else {
    FUZZ_CHECK(cell.kind == RateCellKind::Count && cell.count == *count,
               show(text) + " gave " + std::to_string(cell.count) + " expected " + str(count));
  }
}

void checkPrice(const QString& text, QChar sep, bool fractions) {
  const int decimals = fractions ? 2 : 0;
  const ArticleRow row{QStringLiteral("A"), QString(), QStringLiteral("1"), text, QStringLiteral("А")};
  if (hasControl(text)) {  // a data error, not the platform's number message
    const ArticlePayload w = articlePayload(1, row, fractions, sep);
    FUZZ_CHECK(!w.valid && w.platformError.isEmpty(), show(text));
    FUZZ_CHECK(checkCorrectionPrice(text, sep, fractions).kind == CorrectionPrice::DataError, show(text));
    return;
  }
  const qsizetype sepAt = text.indexOf(sep);
  const bool hasSep = sepAt >= 0;
  const auto e = hasSep ? read(text, QString(sep), true) : read(text, QStringLiteral("."), false, true);
  bool wellFormed = e.has_value();
  if (hasSep && text.size() - sepAt - 1 > 2) wellFormed = false;
  if ((e && e->negative && !e->mantissa.empty()) || text.contains(u'-')) wellFormed = false;
  if (hasSep && !fractions) wellFormed = false;
  // Every digit must count: a value finer than the register's unit is
  // refused, never cut short.
  if (e && !e->mantissa.empty() && e->exp10 + decimals < 0) wellFormed = false;
  const auto count = e ? units(*e, decimals, false) : std::optional<u128>(0);

  // The write to the register.
  const ArticlePayload w = articlePayload(1, row, fractions, sep);
  const bool notANumber = hasSep && !e;
  FUZZ_CHECK(w.platformError.isEmpty() != notANumber, show(text) + " " + show(w.platformError));
  if (notANumber)
    FUZZ_CHECK(w.platformError == QStringLiteral("'%1' is not a valid floating point value").arg(text),
               show(w.platformError));
  const bool fits = count && *count <= 0xFFFFFFFFu;
  FUZZ_CHECK(w.valid == (wellFormed && fits), show(text) + " valid " + std::to_string(w.valid));
  if (w.valid)
    FUZZ_CHECK(getAmount(QByteArrayView(w.payload), 40) == std::uint32_t(*count),
               show(text) + " sent " + std::to_string(getAmount(QByteArrayView(w.payload), 40)) +
                   " expected " + str(count));

  // The correction: the same reading, a limit of 999999999 counted units
  // compared exactly, and a stored text that reads back as the same value.
  const CorrectionPrice c = checkCorrectionPrice(text, sep, fractions);
  if (notANumber) {
    FUZZ_CHECK(c.kind == CorrectionPrice::NotANumber && c.message == w.platformError, show(text));
    return;
  }
  bool within = false;
  if (e && wellFormed) {
    const auto whole = units(*e, decimals, false);
    const bool fractionLeft = e->exp10 + decimals < 0;
    within = whole && (*whole < 999999999 || (*whole == 999999999 && !fractionLeft));
  }
  FUZZ_CHECK((c.kind == CorrectionPrice::Ok) == within, show(text) + " kind " + std::to_string(int(c.kind)));
  if (c.kind != CorrectionPrice::Ok) return;
  if (text.startsWith(sep)) {
    FUZZ_CHECK(c.stored == u'0' + text, show(c.stored));
    return;
  }
  const auto back = read(c.stored, QString(sep), false);
  FUZZ_CHECK(back.has_value() && !c.stored.contains(u'e') && !c.stored.contains(u'E'), show(c.stored));
  if (e->mantissa.size() <= 15)
    FUZZ_CHECK(back->mantissa == e->mantissa && back->exp10 == e->exp10 && !back->negative,
               show(text) + " stored " + show(c.stored));
  else
    FUZZ_CHECK(back->mantissa.size() <= 15, show(c.stored));
}

void checkInteger(const QString& text) {
  const auto got = parseInteger(text);
  int i = 0;
  const int n = int(text.size());
  while (i < n && blank(text[i])) ++i;
  bool neg = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) neg = text[i++] == u'-';
  const int start = i;
  long long v = 0;
  bool big = false;
  for (; i < n && digit(text[i]); ++i) {
    v = v * 10 + (text[i].unicode() - u'0');
    if (v > (1LL << 40)) big = true, v = 1LL << 40;
  }
  const bool digits = i > start;
  while (i < n && blank(text[i])) ++i;
  const bool whole = digits && i == n;
  if (neg) v = -v;
  const bool fits = whole && !big && v >= INT32_MIN && v <= INT32_MAX;
  FUZZ_CHECK(got.has_value() == fits, show(text));
  if (fits) FUZZ_CHECK(*got == v, show(text) + " gave " + std::to_string(*got));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ensureApplication();
  Input in(data, size);
  const std::uint8_t flags = in.byte();
  const QChar sep = flags & 1 ? QChar(u',') : QChar(u'.');
  const bool fractions = !(flags & 2);
  QString text;
  const int alphabet = int(std::size(kAlphabet)) - 1;
  while (!in.empty() && text.size() < 34) text += QChar(kAlphabet[in.byte() % alphabet]);
  checkRate(text, sep);
  checkPrice(text, sep, fractions);
  checkInteger(text);
  return 0;
}
