// The answer decoders of the parameter areas: arbitrary payloads, each field
// checked against its byte layout, and what the area writes back checked
// against what it read. The areas live in areas/, one file each.

#include "areas/area.h"

#include "params/win1251.h"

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
  const auto back = toWin1251(fromWin1251(bytes));
  return back && *back == bytes;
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
