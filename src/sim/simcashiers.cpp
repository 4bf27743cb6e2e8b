/*
 * Keeps the cashier entries as fixed-size records and answers reads and writes of them; the first
 * byte of a request picks the entry, and a stored entry is acknowledged with the index wanted
 * next, which leads the sender through the list.
 */
#include "sim/simcashiers.h"

#include "link/frame.h"
#include "params/encodings.h"

namespace orvo {

namespace {
// Cuts or zero-fills to the size, so that a short write still leaves a full record to read back.
QByteArray padded(QByteArrayView payload, int size) {
  QByteArray p = payload.first(std::min<qsizetype>(payload.size(), size)).toByteArray();
  if (p.size() < size) p.append(size - p.size(), '\0');
  return p;
}
}  // namespace

SimCashiers::SimCashiers() {
  // A register as delivered: numbered cashiers, each with a four-digit code.
  entries[0] = *encodeAdminEntry(QStringLiteral("20030101"), QStringLiteral("90909090"));
  for (int k = 1; k <= kCashierCount; ++k)
    entries[size_t(k)] = *encodeCashierEntry(k, QStringLiteral("Касир %1").arg(k),
                                             QString::number(1000 + k));
}

QByteArray SimCashiers::readAnswer(QByteArrayView request) const {
  const int k = byteAt(request, 0);
  if (k > kCashierCount) {
    QByteArray none(kCashierRecordSize, '\0');
    none[0] = char(kCashierCount + 1);
    return frameBytes(byteOf(Code::ReadCashier), none);
  }
  return frameBytes(byteOf(Code::ReadCashier), entries[size_t(k)]);
}

QList<QByteArray> SimCashiers::store(QByteArrayView payload) {
  const int k = byteAt(payload, 0);
  if (k > kCashierCount) return {};
  entries[size_t(k)] = padded(payload, kCashierRecordSize);
  // Entry 3 asks for 4; entry 16 asks for nothing unless askPastLast is set (17) or askFor names
  // an index.
  const int next = askFor ? *askFor : k + 1;
  if (!askFor && !askPastLast && k == kCashierCount) return {};
  const char index = char(next);
  return {frameBytes(byteOf(Code::WriteCashier), QByteArrayView(&index, 1))};
}

}  // namespace orvo
