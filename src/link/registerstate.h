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
  // The register clock may not be set to this moment or earlier: a register
  // moment (a wall-clock reading carried in UTC, see params/moment.h).
  QDateTime clockLowerBound;
};

// Where the register's service session stands, as its answers left it.
struct ServiceSession {
  enum Phase : std::uint8_t {
    Outside,  // not entered since start
    Entered,  // granted
    Limited,  // granted with limited functions: the register is not zeroed
    Left,     // the register confirmed leaving
  };
  Phase phase = Outside;
  // An identity answer came since service mode was last left: the groups
  // of the other areas are open.
  bool identityRead = false;
  // As the last identity answer said.
  bool fiscalized = false;
  // The model the register named in its last answer to an enter command;
  // 0 before any.
  std::uint16_t registerModel = 0;

  bool active() const { return phase == Entered || phase == Limited; }
  friend bool operator==(const ServiceSession&, const ServiceSession&) = default;
};

}  // namespace orvo
