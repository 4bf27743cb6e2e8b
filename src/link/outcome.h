#pragma once
#include "link/porterror.h"

#include <QMetaType>
#include <QString>

namespace orvo {

// How one read or write of the register ended. A front end decides by this,
// never by the text of a dialog the window showed on the way.
struct Outcome {
  enum Kind {
    Done,              // every frame went out and every answer was taken
    Refused,           // a value failed its check; nothing more was sent
    NoAnswer,          // the register did not answer an armed request
    LineLost,          // the port refused the bytes or the line ended
    Cancelled,         // the user cancelled, or another operation took the link
    NotInServiceMode,  // refused before anything was sent
  };
  Kind kind = Done;
  // Refused: the value at fault, named as in the area's plain values, such
  // as "cashiers.5.password" or "articles.17.price".
  QString field;
  // Refused: why, in the window's words; LineLost: the port's message.
  QString reason;
  // LineLost through the port: its error as a code, which reason words as
  // the window does. A front end with words of its own words this.
  PortError port;

  bool ok() const { return kind == Done; }
  static Outcome done() { return {}; }
  static Outcome refused(const QString& field, const QString& reason) {
    return {Refused, field, reason, {}};
  }
  static Outcome of(Kind kind, const QString& reason = {}) { return {kind, {}, reason, {}}; }
  // The line lost because the port failed: the window's text for it as the
  // reason, the error itself beside it.
  static Outcome lineLost(const PortError& error) { return {LineLost, {}, portErrorText(error), error}; }
  // The port's error is what the reason says, as a code: two outcomes are
  // equal when they end alike and say the same.
  friend bool operator==(const Outcome& a, const Outcome& b) {
    return a.kind == b.kind && a.field == b.field && a.reason == b.reason;
  }
};

// Short English name of an outcome's kind, for logs and test messages.
const char* outcomeName(Outcome::Kind kind);

}  // namespace orvo

Q_DECLARE_METATYPE(orvo::Outcome)
