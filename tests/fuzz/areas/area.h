#pragma once
// One parameter area's answer decoder under the decoder fuzz target. The
// first input byte is the response code; the rest is the payload. Adding an
// area is one file in this folder:
//
//   static void checkMerchant(QByteArrayView payload) { ... FUZZ_CHECK ... }
//   ORVO_FUZZ_AREA(0x30, checkMerchant);
//
// and a seed (the code byte, then a payload) in corpus/decoders/.

#include "fuzzsupport.h"

#include <QByteArrayView>
#include <cstdint>
#include <map>

namespace orvo::fuzz {

using AreaCheck = void (*)(QByteArrayView payload);

inline std::map<std::uint8_t, AreaCheck>& areaChecks() {
  static std::map<std::uint8_t, AreaCheck> checks;
  return checks;
}

struct AreaRegistration {
  AreaRegistration(std::uint8_t code, AreaCheck check) { areaChecks()[code] = check; }
};

// A payload byte, zero past the end: what the register did not send reads as zero.
inline std::uint8_t at(QByteArrayView p, qsizetype i) {
  return i >= 0 && i < p.size() ? std::uint8_t(p[i]) : 0;
}

// The bytes from..from+count, stopping before the first zero.
QByteArray zeroEnded(QByteArrayView p, int from, int count);
// Whether these bytes come back unchanged as text: no control byte.
bool textRoundTrips(const QByteArray& bytes);
// A little-endian 32-bit count at from, and one as its four bytes.
std::uint32_t count32(QByteArrayView p, int from);
QByteArray le32(std::uint32_t v);
// Digits two per byte, left-aligned, high half first, the rest 0xF.
QByteArray packedDigits(const QString& digits, int size);

}  // namespace orvo::fuzz

#define ORVO_FUZZ_AREA(code, fn) \
  static const ::orvo::fuzz::AreaRegistration fuzzArea_##fn{(code), (fn)}
