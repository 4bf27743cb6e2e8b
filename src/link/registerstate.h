#pragma once
#include <QDateTime>
#include <cstdint>

namespace orvo {

inline constexpr std::uint16_t kModelTarvel = 0x0321;
inline constexpr std::uint16_t kModelOrdin = 0x0211;

// Settings of the connected register that several areas read.
struct RegisterState {
  bool serviceModeActive = false;
  std::uint16_t modelId = kModelOrdin;
  // Register's decimals setting: prices in hundredths when on, whole units when off.
  bool fractionsSetting = true;
  // The register clock may not be set to this moment or earlier.
  QDateTime clockLowerBound;
};

}  // namespace orvo
