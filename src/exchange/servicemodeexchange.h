#pragma once
#include "exchange/exchange.h"
#include "link/registerstate.h"
#include "link/servicemode.h"

#include <QByteArray>

namespace orvo {

// Takes the register into service mode and out of it, with the model check,
// and keeps where the service session stands. The window switches its
// controls and the button's caption on `changed`.
//
// enter ends Done when the register grants service mode (fully or with
// limited functions) to the chosen model; Refused with field "model" when it
// names another model, or with field "service" when it refuses the right one
// (try again); NoAnswer after the one time-out the enter command waits.
// leave ends Done when the register confirms leaving.
class ServiceModeExchange : public Exchange {
  Q_OBJECT
 public:
  explicit ServiceModeExchange(LinkEngine& engine, QObject* parent = nullptr);

  // The service-mode button: enter outside service mode, leave inside.
  void toggle();
  void enter();
  void leave();

  const ServiceSession& session() const { return session_; }

  // An identity answer came in: the groups of the other areas open. Called
  // by the identity exchange at the end of its answer.
  void identityTaken(bool fiscalized);

 signals:
  // A register answer changed the session: the window applies the event's
  // column of the enable table (and the caption of the service-mode button)
  // here, at the point of the answer where the change happens.
  void changed(orvo::LinkEvent event, const orvo::ServiceSession& session);

 private:
  enum class Op { None, Enter, Leave };

  void start(Op op);
  bool modelMatches(const QByteArray& payload) const;
  void noteModel(const QByteArray& payload);
  void onGranted(const QByteArray& payload);
  void onLeft(const QByteArray& payload);
  void onRefused(const QByteArray& payload);
  void onLimited(const QByteArray& payload);
  // Service mode granted, fully or with limited functions.
  void grant(ServiceSession::Phase phase, LinkEvent event);
  Outcome grantedOutcome() const;

  ServiceSession session_;
  Op op_ = Op::None;
};

}  // namespace orvo
