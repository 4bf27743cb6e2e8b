#pragma once
#include "params/cashiers.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <array>
#include <cstdint>
#include <optional>

namespace orvo {

// The register's cashier list: entry 0 holds the administrator and service
// passwords, entries 1 to 16 one cashier each, kept as their 32-byte records.
struct SimCashiers {
  SimCashiers();

  std::array<QByteArray, kCashierCount + 1> entries;
  // When set, every acknowledgement asks for this index instead of the next
  // entry (a register that misbehaves, for tests).
  std::optional<int> askFor;
  // When set, the acknowledgement of entry 16 asks for entry 17, as some
  // registers do.
  bool askPastLast = false;

  // 0x90: the entry asked for; an index past 16 is answered with index 17
  // and nothing else.
  QByteArray readAnswer(QByteArrayView request) const;
  // 0x95: stores the entry and asks for the next one; nothing is asked
  // after entry 16 (unless askPastLast), and an entry past 16 is neither
  // stored nor answered.
  QList<QByteArray> store(QByteArrayView payload);

  CashierEntry entry(int k) const { return decodeCashierEntry(entries[size_t(k)]); }
};

}  // namespace orvo
