/*
 * Keeps a written currency record at exactly kCurrencyRecordSize bytes, cutting longer input and
 * zero-filling shorter input.
 */
#include "sim/simcurrencies.h"

#include <algorithm>

namespace orvo {

void SimCurrencies::store(QByteArrayView payload) {
  record = payload.first(std::min<qsizetype>(payload.size(), kCurrencyRecordSize)).toByteArray();
  if (record.size() < kCurrencyRecordSize) record.append(kCurrencyRecordSize - record.size(), '\0');
}

}  // namespace orvo
