#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstdint>

namespace orvo {

// Parameter areas that the register keeps byte for byte as they were written.

// The register's merchant data, kept as the 95-byte record it was written
// with: 0x30 answers it, 0x35 replaces it.
struct SimMerchant {
  QByteArray record = defaultRecord();

  static QByteArray defaultRecord();
  QList<QByteArray> handle(std::uint8_t code, QByteArrayView payload);
};

// The register's four receipt message lines and flags, kept as the 80-byte
// record: 0x40 answers it, 0x45 replaces it.
struct SimMessages {
  QByteArray record = defaultRecord();

  static QByteArray defaultRecord();
  QList<QByteArray> handle(std::uint8_t code, QByteArrayView payload);
};

}  // namespace orvo
