#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstdint>

namespace orvo {

// The register's ten departments, kept as the 240-byte record it stores.
struct SimDepartments {
  SimDepartments();

  QByteArray record;  // names, prices and tax indexes as the register holds them

  // The answer frames to a 0xA0 or 0xA5 command (none for the write).
  QList<QByteArray> handle(std::uint8_t code, QByteArrayView payload);
};

}  // namespace orvo
