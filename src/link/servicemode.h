#pragma once
#include "link/linkengine.h"

#include <QString>
#include <array>
#include <cstdint>

namespace orvo {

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

// Takes the register into service mode and out of it, with the model check.
class ServiceMode {
 public:
  ServiceMode(LinkEngine& engine, ControlSwitcher& switcher);

  void btnServiceModeClick();

 private:
  bool modelMatches(const QByteArray& payload) const;
  void onGranted(const QByteArray& payload);
  void onLeft(const QByteArray& payload);
  void onRefused(const QByteArray& payload);
  void onLimited(const QByteArray& payload);

  LinkEngine& engine_;
  ControlSwitcher& switcher_;
};

}  // namespace orvo
