#include "link/servicemode.h"

#include "link/texttable.h"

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
        switcher.setControlEnabled(QString::fromLatin1(row.control), !fiscalized);
        break;
    }
  }
}

ServiceMode::ServiceMode(LinkEngine& engine, ControlSwitcher& switcher)
    : engine_(engine), switcher_(switcher) {
  engine_.setHandler(Code::EnterService, [this](const QByteArray& p) { onGranted(p); });
  engine_.setHandler(Code::LeaveService, [this](const QByteArray& p) { onLeft(p); });
  engine_.setHandler(Code::ServiceRefused, [this](const QByteArray& p) { onRefused(p); });
  engine_.setHandler(Code::NotZeroed, [this](const QByteArray& p) { onLimited(p); });
}

void ServiceMode::btnServiceModeClick() {
  engine_.resetRx();
  engine_.clearTx();
  if (!engine_.state().serviceModeActive) {
    const std::uint16_t model = engine_.state().modelId;
    const char id[2] = {char(model >> 8), char(model & 0xFF)};
    engine_.SendArmed(engine_.build(Code::EnterService, QByteArrayView(id, 2)), 3);
  } else {
    engine_.SendArmed(engine_.build(Code::LeaveService), 0);
  }
}

// Compared against the model chosen when the answer arrives.
bool ServiceMode::modelMatches(const QByteArray& payload) const {
  const std::uint16_t model = engine_.state().modelId;
  return payload.size() >= 2 && std::uint8_t(payload[0]) == (model >> 8) &&
         std::uint8_t(payload[1]) == (model & 0xFF);
}

void ServiceMode::onGranted(const QByteArray& payload) {
  engine_.beginResponse();
  engine_.view().setStatus(text::InServiceMode);
  if (modelMatches(payload)) {
    switcher_.setServiceModeCaption(text::LeaveServiceMode);
    engine_.state().serviceModeActive = true;
    applyStateColumn(switcher_, LinkEvent::Entered);
  } else {
    engine_.messenger().show(text::TitleError, text::WrongModel);
  }
  engine_.endResponse(false);
}

void ServiceMode::onLeft(const QByteArray&) {
  engine_.beginResponse();
  engine_.view().setStatus(text::NotInServiceMode);
  switcher_.setServiceModeCaption(text::EnterServiceMode);
  engine_.state().serviceModeActive = false;
  applyStateColumn(switcher_, LinkEvent::Left);
  engine_.endResponse(false);
}

void ServiceMode::onRefused(const QByteArray& payload) {
  engine_.beginResponse();
  engine_.messenger().show(text::TitleError, modelMatches(payload) ? text::TryAgain : text::WrongModel);
  engine_.endResponse(false);
}

void ServiceMode::onLimited(const QByteArray& payload) {
  engine_.beginResponse();
  if (modelMatches(payload)) {
    engine_.messenger().show(text::TitleAttention, text::NotZeroed);
    switcher_.setServiceModeCaption(text::LeaveServiceMode);
    engine_.state().serviceModeActive = true;
    applyStateColumn(switcher_, LinkEvent::Limited);
  } else {
    engine_.messenger().show(text::TitleError, text::WrongModel);
  }
  engine_.endResponse(false);
}

}  // namespace orvo
