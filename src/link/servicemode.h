#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace orvo {

// The enable table: which control each event of the link switches on or
// off, kept as data by control name and applied by the window.

// Events that switch controls on or off.
enum class LinkEvent { AtStart, PortOpened, PortClosed, Entered, Limited, IdentityRead, Left };
inline constexpr int kLinkEventCount = 7;

// What an event does to one control.
enum class Switch : std::uint8_t { Keep, On, Off, OnIfNotFiscalized };

struct StateRow {
  const char* control;  // objectName
  std::array<Switch, kLinkEventCount> column;
};

// Which control each event enables, one row per control.
extern const std::array<StateRow, 28> kStateTable;

// Where the enable states and the service-mode caption land.
class ControlSwitcher {
 public:
  virtual ~ControlSwitcher() = default;
  virtual void setControlEnabled(const QString& objectName, bool enabled) = 0;
  virtual void setServiceModeCaption(const QString& caption) = 0;
};

// Applies one column of the table. `fiscalized` decides OnIfNotFiscalized.
void applyStateColumn(ControlSwitcher& switcher, LinkEvent event, bool fiscalized = false);

}  // namespace orvo
