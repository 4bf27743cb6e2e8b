#pragma once
#include "params/currencies.h"

#include <QByteArray>
#include <QByteArrayView>

namespace orvo {

// The register's three currencies, kept as their 69-byte record.
struct SimCurrencies {
  QByteArray record = encodeCurrencyRecord({QByteArray("EUR"), QByteArray("USD"), QByteArray("CHF")},
                                           {11720, 10050, 12515});
  // 0xB5: takes the record; bytes not sent read as zero.
  void store(QByteArrayView payload);
};

}  // namespace orvo
