/*
 * Turns link events into enabled and disabled controls from a data table. applyStateColumn() picks
 * the event's column, walks the rows and passes each decision to the ControlSwitcher, which does
 * the switching. No state is held here, and a Keep cell leaves a control as earlier events set it,
 * so the result depends on the order of events.
 */
#include "link/servicemode.h"

namespace orvo {

namespace {
constexpr Switch K = Switch::Keep, I = Switch::On, O = Switch::Off,
                 F = Switch::OnIfNotFiscalized;
}

// Columns: at start, port opened, port closed, entered, limited, identity read, left.
const std::array<StateRow, 28> kStateTable = {{
    {"btnServiceMode", {O, I, O, K, K, K, K}},
    {"btnRead", {O, K, K, I, I, K, O}},
    {"btnWrite", {O, K, K, O, O, F, O}},
    {"btnCompanyRead", {O, K, K, I, O, K, O}},
    {"btnCompanyWrite", {O, K, K, O, O, K, O}},
    {"btnReadCliche", {O, K, K, I, O, K, O}},
    {"btnWriteCliche", {O, K, K, O, O, K, O}},
    {"btnTGRead", {O, K, K, I, O, K, O}},
    {"btnTGWrite", {O, K, K, O, O, K, O}},
    {"btnSTRead", {O, K, K, I, O, K, O}},
    {"btnSTWrite", {O, K, K, O, O, K, O}},
    {"btnARead", {O, K, K, O, O, I, O}},
    {"btnAWrite", {O, K, K, O, O, I, O}},
    {"btnORead", {O, K, K, I, I, K, O}},
    {"btnOWrite", {O, K, K, O, I, K, O}},
    {"btnVRead", {O, K, K, I, O, K, O}},
    {"btnVWrite", {O, K, K, O, O, K, O}},
    {"btnLogoRead", {O, K, K, I, O, K, O}},
    {"btnLogoWrite", {O, K, K, O, O, K, O}},
    {"btnReadDateTime", {O, K, K, I, I, K, O}},
    {"btnWriteDateTime", {O, K, K, O, I, K, O}},
    {"btnLogoOpen", {O, K, K, K, K, K, K}},
    {"gbStands", {O, K, K, K, K, I, O}},
    {"gbArticles", {I, K, K, K, K, I, I}},
    {"gbOperators", {O, K, K, K, K, I, O}},
    {"GB_Valuti", {O, K, K, K, K, I, O}},
    {"GBLogo", {O, K, K, K, K, I, O}},
    {"GBTimeDate", {O, K, K, K, K, I, O}},
}};

void applyStateColumn(ControlSwitcher& switcher, LinkEvent event, bool fiscalized) {
  const int c = int(event);
  for (const StateRow& row : kStateTable) {
    switch (row.column[c]) {
      case Switch::Keep: break;
      case Switch::On: switcher.setControlEnabled(QString::fromLatin1(row.control), true); break;
      case Switch::Off: switcher.setControlEnabled(QString::fromLatin1(row.control), false); break;
      case Switch::OnIfNotFiscalized:
        // On IdentityRead this enables btnWrite while the register is not fiscalized and disables
        // it once it is.
        switcher.setControlEnabled(QString::fromLatin1(row.control), !fiscalized);
        break;
    }
  }
}

}  // namespace orvo
