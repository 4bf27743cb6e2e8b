// Tax-rate answer (0x70): nine rates, decimals flag, change date, counter and
// time; and the 0x75 payload written back from what was shown.

#include "area.h"

#include "params/taxrates.h"

#include <QDateTime>

namespace orvo::fuzz {
namespace {

// The shown rate, from the count in plain integer steps.
QString shownRate(unsigned count, QChar sep) {
  if (count >= 10000) return QStringLiteral("**,**");
  QString s = QString::number(count / 100);
  unsigned cents = count % 100;
  if (cents) {
    s += sep;
    s += QChar(u'0' + cents / 10);
    if (cents % 10) s += QChar(u'0' + cents % 10);
  }
  return s;
}

void checkTaxRates(QByteArrayView p) {
  for (QChar sep : {QChar(u'.'), QChar(u',')}) {
    const TaxRateInfo info = decodeTaxRates(p, sep);
    std::array<QString, kTaxGroups> cells;
    for (int k = 0; k < kTaxGroups; ++k) {
      const unsigned count = at(p, 2 * k) + 256u * at(p, 2 * k + 1);
      FUZZ_CHECK(info.counts[k] == count, std::to_string(k));
      FUZZ_CHECK(info.rateTexts[k] == shownRate(count, sep), show(info.rateTexts[k]));
      cells[k] = info.rateTexts[k];
    }
    FUZZ_CHECK(info.fractions == (at(p, 18) == 0xCC), "fractions");
    FUZZ_CHECK(info.counter == at(p, 22), "counter");
    // The moment of the last change: both date and time valid, or neither
    // is taken.
    const bool changed = at(p, 22) != 0xFF;
    const bool valid = changed && QDate::isValid(2000 + at(p, 21), at(p, 20), at(p, 19)) &&
                       QTime::isValid(at(p, 32), at(p, 33), 0);
    FUZZ_CHECK(info.changedAt.has_value() == valid, "moment validity");
    if (valid)
      FUZZ_CHECK(*info.changedAt == QDateTime(QDate(2000 + at(p, 21), at(p, 20), at(p, 19)), QTime(at(p, 32), at(p, 33)),
                                              Qt::UTC),
                 info.changedAt->toString().toStdString());

    const int left = at(p, 22) == 0xFF ? 30 : 30 - int(at(p, 22));
    FUZZ_CHECK(remainingChangesMessage(info.counter) ==
                   QStringLiteral("Можете да промените пореске стопе jош ") + QString::number(left) +
                       QStringLiteral(" пута!!!"),
               show(remainingChangesMessage(info.counter)));
    FUZZ_CHECK(rateWriteAllowed(info.counter) == (at(p, 22) != 30), "write allowed");

    // A write right after the read sends the same rates (not set as FF FF),
    // the same flag and the same date and time.
    const QDate date = valid ? info.changedAt->date() : QDate(2024, 6, 7);
    const QTime time = valid ? info.changedAt->time() : QTime(14, 30);
    const TaxRatePayload out = encodeTaxRates(cells, sep, info.fractions, date, time);
    FUZZ_CHECK(out.valid, "a read rate was refused on writing back");
    const QByteArray& w = out.payload;
    FUZZ_CHECK(w.size() == 43, std::to_string(w.size()));
    for (int k = 0; k < kTaxGroups; ++k) {
      const unsigned count = info.counts[k] >= 10000 ? 0xFFFF : info.counts[k];
      FUZZ_CHECK(std::uint8_t(w[2 * k]) == (count & 0xFF) && std::uint8_t(w[2 * k + 1]) == (count >> 8),
                 "rate " + std::to_string(k) + ": " + show(w));
    }
    FUZZ_CHECK(std::uint8_t(w[18]) == (info.fractions ? 0xCC : 0x33), show(w));
    // The date and time go as plain bytes: those read, or the ones given.
    FUZZ_CHECK(std::uint8_t(w[19]) == (valid ? at(p, 19) : 7) && std::uint8_t(w[20]) == (valid ? at(p, 20) : 6) &&
                   std::uint8_t(w[21]) == (valid ? at(p, 21) : 24), show(w));
    FUZZ_CHECK(std::uint8_t(w[31]) == (valid ? at(p, 32) : 14) && std::uint8_t(w[32]) == (valid ? at(p, 33) : 30),
               show(w));
    for (int i = 22; i <= 30; ++i) FUZZ_CHECK(std::uint8_t(w[i]) == 0x33, show(w));
    FUZZ_CHECK(w.mid(33) == QByteArray::fromHex("09c0c3c480c5c6c84aca"), show(w));
  }
}

}  // namespace
ORVO_FUZZ_AREA(0x70, checkTaxRates);
}  // namespace orvo::fuzz
