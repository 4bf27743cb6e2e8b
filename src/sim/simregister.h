#pragma once
#include "link/registerstate.h"
#include "params/articlerecord.h"
#include "params/taxrates.h"
#include "sim/simclock.h"
#include "sim/simdepartments.h"
#include "sim/simlogo.h"
#include "sim/simcashiers.h"
#include "sim/simcurrencies.h"
#include "sim/simrecords.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace orvo {

// The register's side of the protocol, as plain state. handle() takes one
// received command and returns the complete answer frames, in order.
struct SimRegister {
  std::uint16_t modelId = kModelOrdin;
  bool fiscalized = false;
  bool notZeroed = false;  // service mode is granted with limited functions (0xFD)
  bool refuse = false;     // service mode is refused (0xF5)
  int refusals = 0;        // the next this many enter commands are refused, later ones granted
  bool inServiceMode = false;

  QString registerSerial = QStringLiteral("AB123456");
  QString fmSerial = QStringLiteral("AB1234567890");
  QString taxNumber;  // empty: none stored yet
  QDateTime commissioned;  // a register moment (params/moment.h)

  std::array<std::uint16_t, kTaxGroups> rates{2000, 1000, 0, kRateNotSet, kRateNotSet,
                                              kRateNotSet, kRateNotSet, kRateNotSet, kRateNotSet};
  bool fractions = true;
  QDate rateChangeDate = QDate(2000, 1, 1);
  QTime rateChangeTime = QTime(0, 0);
  std::uint8_t rateChanges = kNoRateChangeYet;

  SimMerchant merchant;
  SimMessages messages;

  std::vector<StoredArticle> articles = std::vector<StoredArticle>(kArticleCount);
  SimDepartments departments;
  SimClock clock;

  SimLogo logo;
  SimCashiers cashiers;
  SimCurrencies currencies;

  QList<QByteArray> handle(std::uint8_t code, QByteArrayView payload);

 private:
  QByteArray modelFrame(std::uint8_t code) const;
  void fiscalize(QByteArrayView payload);
  void storeRates(QByteArrayView payload);
  QByteArray storeArticle(QByteArrayView payload);
};

}  // namespace orvo
