/*
 * Converts a name to Windows-1251 and measures it there; text under two UTF-16 units is refused
 * before converting, and each broken rule gives the same empty result.
 */
#include "params/registername.h"

#include "params/win1251.h"

#include <algorithm>
#include <cstdint>

namespace orvo {

std::optional<QByteArray> registerNameBytes(const QString& text, int maxBytes) {
  if (text.size() < 2) return std::nullopt;
  const auto bytes = toWin1251(text);
  if (!bytes || bytes->size() > maxBytes) return std::nullopt;
  if (std::any_of(bytes->begin(), bytes->end(), [](char c) { return std::uint8_t(c) < 0x20; }))
    return std::nullopt;
  return bytes;
}

}  // namespace orvo
