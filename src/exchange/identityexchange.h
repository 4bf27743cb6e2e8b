#pragma once
#include "exchange/exchange.h"
#include "params/identity.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <functional>

namespace orvo {

class ServiceModeExchange;

// What a fiscalization writes: the two serial numbers as the identity read
// showed them, the commissioning moment (minutes are sent) and the tax
// number with its prefix.
struct Fiscalization {
  QString registerSerial;
  QString fmSerial;
  QDate date;
  QTime time;
  QString taxNumber;
};

// The register's identity, read with 0x20, and its fiscalization, written
// once with 0x25.
//
// read ends Done when the answer has been shown. fiscalize asks first (an
// answer of no ends Cancelled, nothing sent), then checks the values: a
// value the register cannot take ends Refused, with the data-error dialog
// shown and nothing sent, naming "identity.taxnumber" (fewer than 5
// characters or no "ПИБ" prefix, or a text that does not fit),
// "identity.registerserial" or "identity.fmserial". Sent, it is Done: the
// register answers nothing, and the clock may from then on not be set to
// the commissioning moment or earlier.
class IdentityExchange : public Exchange {
  Q_OBJECT
 public:
  IdentityExchange(LinkEngine& engine, ServiceModeExchange& serviceMode, QObject* parent = nullptr);

  void read();
  void fiscalize(const Fiscalization& values);
  // As above, with the values taken once the question has been answered
  // yes, as the window takes them from its fields.
  void fiscalize(const std::function<Fiscalization()>& gather);

  // The last identity answer; empty before any.
  const IdentityInfo& lastRead() const { return last_; }

 signals:
  // An identity answer, to be shown: between the progress bar going full
  // and going empty.
  void identityRead(const orvo::IdentityInfo& info);
  // The fiscalization went out: the window locks its fields.
  void fiscalizationSent();

 private:
  void onIdentity(const QByteArray& payload);

  ServiceModeExchange& serviceMode_;
  IdentityInfo last_;
};

}  // namespace orvo
