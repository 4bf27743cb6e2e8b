// The answer decoders of the parameter areas: arbitrary payloads, each field
// checked against its byte layout, and what the area writes back checked
// against what it read, byte for byte. Texts are read with the oracles' own
// Windows-1251. The areas live in areas/, one file each.

#include "areas/area.h"


namespace orvo::fuzz {

QByteArray zeroEnded(QByteArrayView p, int from, int count) {
  QByteArray out;
  for (int i = from; i < from + count; ++i) {
    const std::uint8_t b = at(p, i);
    if (b == 0) break;
    out.append(char(b));
  }
  return out;
}

bool textRoundTrips(const QByteArray& bytes) {
  const auto back = encode1251(decode1251(bytes));
  return back && *back == bytes;
}

std::uint32_t count32(QByteArrayView p, int from) {
  return std::uint32_t(at(p, from)) | std::uint32_t(at(p, from + 1)) << 8 |
         std::uint32_t(at(p, from + 2)) << 16 | std::uint32_t(at(p, from + 3)) << 24;
}

QByteArray le32(std::uint32_t v) {
  QByteArray out;
  for (int i = 0; i < 4; ++i) out.append(char(v >> (8 * i)));
  return out;
}

QByteArray packedDigits(const QString& digits, int size) {
  QByteArray out(size, char(0xFF));
  for (int i = 0; i < digits.size() && i < 2 * size; ++i) {
    const int d = digits[i].unicode() & 0x0F;
    std::uint8_t& b = reinterpret_cast<std::uint8_t&>(out[i / 2]);
    b = i % 2 ? (b & 0xF0) | d : (d << 4) | (b & 0x0F);
  }
  return out;
}

}  // namespace orvo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  orvo::fuzz::ensureApplication();
  if (size == 0) return 0;
  const auto& checks = orvo::fuzz::areaChecks();
  const auto it = checks.find(data[0]);
  if (it == checks.end()) return 0;
  it->second(QByteArrayView(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1)));
  return 0;
}
