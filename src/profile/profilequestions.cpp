#include "profile/profilequestions.h"

#include "link/texttable.h"
#include "params/decimal.h"
#include "params/taxletters.h"

#include <QStringList>

namespace orvo {

namespace {
namespace t = text::profile;

// A rate as the file holds it (a point, or empty for none) as the grid shows it.
QString shownRate(const QString& rate, QChar sep) {
  if (rate.isEmpty()) return rateText(kMaxRateCount + 1, sep);
  const auto number = parsePlainNumber(rate);
  const auto count = number && !number->negative ? number->magnitudeUnits(2, RoundMode::TowardZero) : std::nullopt;
  return count && *count <= kMaxRateCount ? rateText(std::uint16_t(*count), sep) : rate;
}

QString shownFlag(bool on) { return on ? text::field::Yes : text::field::No; }
}  // namespace

QString taxRateQuestion(const TaxRateInfo& reg, const TaxRateValues& file) {
  const QChar sep = decimalSeparator();
  QStringList lines;
  for (int k = 0; k < kTaxGroups; ++k) {
    const QString a = rateText(reg.counts[k], sep), b = shownRate(file.rates[k], sep);
    if (a != b) lines << t::RunTaxRateLine.arg(taxLetter(k), a, b);
  }
  if (reg.fractions != file.fractions)
    lines << t::RunTaxRateLine.arg(text::caption::Fractions, shownFlag(reg.fractions), shownFlag(file.fractions));
  return t::RunTaxQuestion.arg(remainingChangesMessage(reg.counter),
                               file.fractions ? t::RunWithFractions : t::RunWithoutFractions,
                               lines.join(u'\n'));
}

}  // namespace orvo
