#pragma once
#include "params/taxrates.h"
#include "profile/profile.h"

#include <QString>

namespace orvo {

// The restore's question before the tax rates are written: the rates that
// differ, each with its letter, the register's rate and the file's as the
// rate grid shows them, then how many changes remain and the decimals
// setting that goes with the rates.
QString taxRateQuestion(const TaxRateInfo& registerRates, const TaxRateValues& fileRates);

}  // namespace orvo
