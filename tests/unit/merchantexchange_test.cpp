// The merchant data chains on plain values against the simulated register,
// without a window.

#include "exchange/merchantexchange.h"
#include "exchangecase.h"

using namespace orvo;
using namespace orvo::testing;

namespace {

// The payload of a write that fills in the statistical number alone: 95 bytes are five fields of
// 19, and the fifth starts at 4 * 19 = 76. Four bytes replace four, so the length stays 95.
QByteArray statNoOnly() {
  QByteArray p(95, '\0');
  p.replace(76, 4, "1234");
  return p;
}

TEST(MerchantExchange, Chains) {
  const MerchantData shop{QString::fromUtf8("ТРГОВАЦ"), "PREMISES", "ADDRESS 5", "011/22", "777"};
  const MerchantData demo = decodeMerchant(SimMerchant::defaultRecord());
  const QString done = "done", refused = "refused";
  const std::vector<ChainCase<MerchantData>> cases = {
      {"read shows the register's record",
       Fault::None, {}, {Op::Read}, {Outcome::done()},
       {"write:1", "read", done}, {0x30}, {}, demo, {16, 0}, text::InServiceMode},
      {"write, then the read gives back what was written",
       Fault::None, shop, {Op::Write, Op::Read}, {Outcome::done(), Outcome::done()},
       {done, "write:1", "read", done}, {0x35, 0x30}, encodeMerchant(shop).payload, shop, {16, 0, 16, 0},
       text::InServiceMode},
      {"only the statistical number: four fields of zeros",
       Fault::None, {"", "", "", "", "1234"}, {Op::Write}, {Outcome::done()},
       {done}, {0x35}, statNoOnly(), {}, {16, 0}, text::InServiceMode},
      {"an empty statistical number refuses the write",
       Fault::None, {"NAME", "P", "A", "T", ""}, {Op::Write},
       {Outcome::refused("merchant.statno", text::DataError)},
       {"msg:" + text::DataError, refused}, {}, {}, {}, {16, 0}, text::InServiceMode},
      {"a text with a line end refuses the write, named by its field",
       Fault::None, {"NAME", "P", "A\nB", "T", ""}, {Op::Write},
       {Outcome::refused("merchant.address", text::DataError)},
       {"msg:" + text::DataError, refused}, {}, {}, {}, {16, 0}, text::InServiceMode},
      {"read outside service mode",
       Fault::NotInServiceMode, {}, {Op::Read}, {Outcome::of(Outcome::NotInServiceMode)},
       {"msg:" + text::NotInServiceMode, "not in service mode"}, {}, {}, {}, {}, QString()},
      {"write outside service mode: nothing shown",
       Fault::NotInServiceMode, shop, {Op::Write}, {Outcome::of(Outcome::NotInServiceMode)},
       {"not in service mode"}, {}, {}, {}, {}, QString()},
      {"no answer: three resends, then given up",
       Fault::NoAnswer, {}, {Op::Read}, {Outcome::of(Outcome::NoAnswer)},
       {"msg:" + text::NoResponse, "no answer"}, {0x30, 0x30, 0x30, 0x30}, {}, {}, {}, text::Reading},
      {"the cable is pulled while the read waits: given up at once, the progress and status cleared",
       Fault::CableCut, {}, {Op::Read}, {Outcome::of(Outcome::LineLost, kCableOut)},
       {"line lost"}, {0x30}, {}, {}, {0}, QString()},
      {"a closed port refuses the write",
       Fault::PortClosed, shop, {Op::Write}, {Outcome::of(Outcome::LineLost, kPortClosed)},
       {"msg:" + kPortClosed, "line lost"}, {}, {}, {}, {16}, text::Writing},
  };

  const auto listen = [](ExchangeRig&, MerchantExchange& ex, QStringList& events) {
    QObject::connect(&ex, &MerchantExchange::merchantRead, [&events] { events << "read"; });
  };
  for (const auto& c : cases) runChain<MerchantExchange>(c, {.listen = listen});
}

}  // namespace
