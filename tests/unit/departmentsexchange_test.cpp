// The department chains on plain values, without a window: the exchange
// against the simulated register on the in-memory line.

#include "exchange/departmentsexchange.h"
#include "exchangecase.h"

using namespace orvo;
using namespace orvo::testing;

namespace {

// Ten rows the register takes: names, prices and letters varied.
DepartmentRows rowsToWrite() {
  DepartmentRows rows;
  // Names run from D1 to D10, so the shortest has two characters, because a one-letter name is
  // refused. The tax index d % 9 runs from 0 to 8 and returns to 0 for the tenth row.
  for (int d = 0; d < kDepartments; ++d)
    rows[d] = {QStringLiteral("D%1").arg(d + 1), QStringLiteral("%1.5").arg(d * 3), d % 9};
  rows[0].name = QString::fromUtf8("ХЛЕБ");
  // This is 4294967295 hundredths, the most an unsigned 32-bit count can hold, so the write case
  // also covers the upper limit of a price.
  rows[9].price = "42949672.95";
  return rows;
}

// A fresh simulated register, with department 0 changed by hand to ABC,
// the count 1234 (D2 04 00 00) and the fourth letter.
void storeDepartmentZero(ExchangeRig& rig) {
  // The 16 zeros fill the name up to its 19 bytes. They wipe the rest of the longer default name
  // and keep the record's length, so the offsets used below stay right.
  rig.reg.departments.record.replace(0, 19, QByteArray("ABC") + QByteArray(16, '\0'));
  // Ten names of 19 bytes end at 190, where the prices start, four bytes each with the low byte
  // first. The ten prices end at 230, where the tax bytes start, one for each department.
  rig.reg.departments.record.replace(190, 4, QByteArray::fromHex("d2040000"));
  rig.reg.departments.record[230] = 3;
}
// The price of row 0 is a parameter because the same stored count, 1234, reads as 12.34 or as 1234
// depending on the register's fractions setting. The other rows keep a new register's names, which
// are numbered from 0.
DepartmentRows storedRows(const char* priceZero) {
  DepartmentRows rows;
  for (int d = 0; d < kDepartments; ++d) rows[d] = {QString::fromUtf8("ОДЕЉЕЊЕ %1").arg(d), "0", 0};
  rows[0] = {"ABC", priceZero, 3};
  return rows;
}

// Field names in refusals count rows from 1, so r[2] is reported as departments.3 and r[9] as
// departments.10. The refused writes expect no frame on the line.
TEST(DepartmentsExchange, ChainsAndOutcomes) {
  using Rows = DepartmentRows;
  const QString ok = text::InServiceMode;
  const QString dataError = text::DataErrorCancelled;
  const QStringList readDone = {"read@16", "enable@0", "done@0"};
  const QList<ExchangeCase<Rows>> cases = {
      {"read shows the register's rows", "r", onRig(storeDepartmentZero), {},
       readDone, "", "", {0xA0}, {}, {16, 0}, ok, storedRows("12.34")},
      {"read in whole units when the register counts them", "r",
       onRig([](ExchangeRig& rig) { storeDepartmentZero(rig); rig.state.fractionsSetting = false; }), {},
       readDone, "", "", {0xA0}, {}, {16, 0}, ok, storedRows("1234")},
      {"write, then the read gives back what was written", "wr", {}, {},
       {"done@0", "read@16", "enable@0", "done@0"}, "", "", {0xA5, 0xA0}, {}, {1, 0, 16, 0}, ok, rowsToWrite()},
      {"a one-letter name is refused", "w", [](ExchangeRig&, Rows& r) { r[2].name = "X"; }, {},
       {"refused@0"}, "departments.3.name", dataError, {}, {dataError}, {1, 0}, ok, {}},
      {"three decimals are refused", "w", [](ExchangeRig&, Rows& r) { r[4].price = "12.345"; }, {},
       {"refused@0"}, "departments.5.price", dataError, {}, {dataError}, {1, 0}, ok, {}},
      {"a tax list with nothing selected is refused", "w", [](ExchangeRig&, Rows& r) { r[9].taxIndex = -1; }, {},
       {"refused@0"}, "departments.10.tax", dataError, {}, {dataError}, {1, 0}, ok, {}},
      {"a price with the separator that is no number stops with the platform's message", "w",
       [](ExchangeRig&, Rows& r) {
         // With the German locale the comma is the decimal separator, so "1,2x" fails because of
         // the x and not because of its separator. That leads to the message quoting the text
         // instead of the general data error.
         QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
         r[3].price = "1,2x";
         r[0].name = "";  // a data error of an earlier row does not hide it
       },
       {}, {"refused@0"}, "departments.4.price", "'1,2x'", {}, {"'1,2x'"}, {1, 0}, ok, {}},
      {"read outside service mode", "r", onRig(outOfServiceMode), {}, {"not in service mode@0"}, "", "", {},
       {text::NotInServiceMode}, {}, "", {}},
      {"write outside service mode shows nothing", "w", onRig(outOfServiceMode), {}, {"not in service mode@0"},
       "", "", {}, {}, {}, "", {}},
      {"read never answered", "r", onRig(silentRegister), fourTimeOuts, {"no answer@0"}, "", "",
       {0xA0, 0xA0, 0xA0, 0xA0}, {text::NoResponse}, {}, text::Reading, {}},
      {"cable pulled while the read waits", "r", onRig(silentRegister), pulledCable, {"line lost@0"}, "",
       kCableOut, {0xA0}, {}, {0}, QString(), {}},
      {"read on a closed port", "r", onRig(closedPort), {}, {"line lost@0"}, "", kPortClosed, {},
       {kPortClosed}, {}, text::Reading, {}},
      {"write on a closed port", "w", onRig(closedPort), {}, {"line lost@1"}, "", kPortClosed, {},
       {kPortClosed}, {1}, text::Writing, {}},
  };
  // rowsToWrite() is called anew for each case, so an edit made by one setup stays within that
  // case.
  for (const auto& c : cases) runCase(c, rowsToWrite(), &DepartmentsExchange::rowsRead);
}

}  // namespace
