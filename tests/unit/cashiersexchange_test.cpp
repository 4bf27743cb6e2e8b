// The cashier chains without a window: the exchange on the in-memory line
// against the simulated register. Passwords never appear in a failure
// message: lists are compared by the names of the fields that differ.

#include "exchange/cashiersexchange.h"
#include "link/frame.h"
#include "numberedchain.h"

#include <vector>

using namespace orvo;
using namespace orvo::testing;

namespace {

// The fields in which two lists differ, by name only.
QStringList differences(const CashierList& a, const CashierList& b) {
  // Returns an empty list when both are equal. Only field names are collected, so a caller can
  // print the result without showing a password.
  QStringList out;
  if (a.adminPassword != b.adminPassword) out << "cashiers.admin.password";
  if (a.servicePassword != b.servicePassword) out << "cashiers.service.password";
  for (int k = 1; k <= kCashierCount; ++k) {
    const Cashier& x = a.cashiers[size_t(k - 1)];
    const Cashier& y = b.cashiers[size_t(k - 1)];
    if (x.name != y.name) out << QStringLiteral("cashiers.%1.name").arg(k);
    if (x.password != y.password) out << QStringLiteral("cashiers.%1.password").arg(k);
  }
  return out;
}

// Reads entry 0 as well, since the administrator's and service passwords are there: 17 entries
// fill one list.
CashierList registerList(const SimCashiers& c) {
  CashierList out;
  for (int k = 0; k <= kCashierCount; ++k) storeCashierEntry(out, c.entry(k));
  return out;
}

// Every value obeys the write rules, so a case fails only through its own change. The cashiers'
// names and passwords differ from one another, such as 20001 for cashier 1 and 20016 for cashier
// 16, so an entry stored in the wrong place shows up.
CashierList filled() {
  CashierList list;
  list.adminPassword = "1111";
  list.servicePassword = "22222222";
  for (int k = 1; k <= kCashierCount; ++k)
    list.cashiers[size_t(k - 1)] = {QStringLiteral("Касир бр. %1").arg(k), QString::number(20000 + k)};
  list.cashiers[4] = {QStringLiteral("Пера"), "87654321"};
  return list;
}

// Both ends are included, and the result is empty when to is below from; a read that kept nothing
// relies on this with range(0, -1).
QList<int> range(int from, int to) {
  QList<int> out;
  for (int k = from; k <= to; ++k) out << k;
  return out;
}

std::string join(const QStringList& fields) { return fields.join(", ").toStdString(); }

// One exchange and all that must follow from it. The cases fill the fields by position, so a new
// field belongs at the end with a default value.
struct Case {
  const char* name;
  Op op;
  // Before the operation: the list to write, the register and the line.
  std::function<void(ExchangeRig&, CashierList&)> setup;
  // Right after the operation started.
  std::function<void(ExchangeRig&)> drive;
  std::optional<Outcome::Kind> outcome;  // none: no operation ends
  QString field;                         // of a refusal
  // A resent frame counts again: the unanswered read expects entry 0 four times, once sent and
  // three times repeated.
  QList<int> entries;                    // the index of each frame the register got
  QString message;                       // the one dialog shown, empty for none
  // Read: entries 0 to kept - 1 came back. Write: the register stored them.
  int kept = 0;
  bool waitRunsOut = false;  // the register's silence outlasts the request wait
  CashiersExchange::PastLast pastLast = CashiersExchange::PastLast::DataError;
};

TEST(CashiersExchange, Chains) {
  const QString dataError = text::DataErrorCancelled;
  // A write checks each entry only at its turn. A bad name for cashier 5 is found after entries 0
  // to 4 have gone out, and those stay in the register. A bad password in entry 0 stops the write
  // before any frame.
  const std::vector<Case> cases = {
      {"read: seventeen entries", Op::Read, none, none, Outcome::Done, {}, range(0, 16), {}, 17},
      {"write: seventeen entries, read back equal", Op::Write, none, none, Outcome::Done, {}, range(0, 16), {}, 17},
      {"write: administrator password of three digits", Op::Write,
       [](ExchangeRig&, CashierList& l) { l.adminPassword = "123"; }, none, Outcome::Refused,
       "cashiers.admin.password", {}, dataError},
      {"write: service password with a letter", Op::Write,
       [](ExchangeRig&, CashierList& l) { l.servicePassword = "2222222x"; }, none, Outcome::Refused,
       "cashiers.service.password", {}, dataError},
      {"write: cashier 5 of one character ends the chain at its turn", Op::Write,
       [](ExchangeRig&, CashierList& l) { l.cashiers[4].name = "P"; }, none, Outcome::Refused,
       "cashiers.5.name", range(0, 4), dataError, 5},
      {"write: cashier 16 with a letter in the password", Op::Write,
       [](ExchangeRig&, CashierList& l) { l.cashiers[15].password = "abcd"; }, none, Outcome::Refused,
       "cashiers.16.password", range(0, 15), dataError, 16},
      {"write: the register asks for entry 17", Op::Write,
       [](ExchangeRig& rig, CashierList&) { rig.reg.cashiers.askFor = 17; }, none, Outcome::Refused,
       "cashiers.17", {0}, dataError, 1},
      {"a profile run's write: the register asks for entry 17 after entry 16, nothing shown", Op::Write,
       [](ExchangeRig& rig, CashierList&) { rig.reg.cashiers.askPastLast = true; }, none, Outcome::Done, {},
       range(0, 16), {}, 17, false, CashiersExchange::PastLast::Quiet},
      {"a profile run's write: the register asks for entry 17 at once, nothing shown or sent", Op::Write,
       [](ExchangeRig& rig, CashierList&) { rig.reg.cashiers.askFor = 17; }, none, Outcome::Done, {}, {0}, {}, 1,
       false, CashiersExchange::PastLast::Quiet},
      {"write: the register asks for entry 0 again", Op::Write,
       [](ExchangeRig& rig, CashierList&) { rig.reg.cashiers.askFor = 0; }, none, Outcome::Refused,
       "cashiers.0", {0}, dataError, 1},
      {"read outside service mode", Op::Read, onRig(outOfServiceMode), none, Outcome::NotInServiceMode, {}, {},
       text::NotInServiceMode},
      {"write outside service mode says nothing", Op::Write, onRig(outOfServiceMode), none,
       Outcome::NotInServiceMode, {}, {}, {}},
      {"read unanswered: resent three times, then given up", Op::Read, silent, timeOuts, Outcome::NoAnswer, {},
       {0, 0, 0, 0}, text::NoResponse},
      {"write unacknowledged: ends without an answer once the wait runs out, nothing shown", Op::Write, silent,
       timeOuts, Outcome::NoAnswer, {}, {0}, {}, 1, true},
      {"read: line closed at the request for entry 3", Op::Read, closeAfter(4), none, Outcome::LineLost, {},
       range(0, 3), {}, 3},
      {"write: line closed at entry 5", Op::Write, closeAfter(6), none, Outcome::LineLost, {}, range(0, 5), {}, 5},
      {"read: cable pulled before the answer", Op::Read, none, pulledCable, Outcome::LineLost, {}, {0}, {}},
      {"write on a closed port", Op::Write, onRig(closedPort), none, Outcome::LineLost, {}, {}, kPortClosed},
      {"read cancelled: the answer is discarded", Op::Read, none, [](ExchangeRig& rig) { rig.engine.btnOtkazClick(); },
       Outcome::Cancelled, {}, {0}, {}},
      {"acknowledgement with no write ever started: nothing to send", Op::None, none,
       [](ExchangeRig& rig) {
         // The far end sends an acknowledgement asking for entry 5 although no operation runs. The
         // exchange has no list to send from, so no frame may follow, only the data error.
         const char asked = 5;
         rig.far.write(frameBytes(0x95, QByteArrayView(&asked, 1)));
       },
       std::nullopt, {}, {}, dataError},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new chain for each case, so settings such as askFor or a closed port do not reach the next
    // one.
    NumberedChain<CashiersExchange> chain(0x90, 0x95);
    ExchangeRig& rig = chain.rig;
    CashiersExchange& ex = chain.ex;
    QList<int> shown;
    QList<CashierList> reported;
    // Connected before the run, because the signals come while it is under way.
    QObject::connect(&ex, &CashiersExchange::entryRead, [&](const CashierEntry& e) { shown << e.index; });
    QObject::connect(&ex, &CashiersExchange::listRead, [&](const CashierList& l) { reported << l; });
    CashierList list = filled();
    // Called without a test, so every case needs a callable setup; an empty std::function would
    // throw here.
    c.setup(rig, list);
    // Taken after the setup, which may change the register, and before the run, so it shows what a
    // write found there.
    const CashierList before = registerList(rig.reg.cashiers);
    chain.run(c.op, [&] { ex.write(list, c.pastLast); }, c.drive);
    // The end of the wait is triggered by hand, after the line's own timeouts, and it is what ends
    // an unacknowledged write.
    if (c.waitRunsOut) ex.requestWaitTimeout();

    chain.expectEnd(c.op, c.outcome, c.entries, c.message);
    // In the case where no operation ends there is no outcome to look into.
    if (chain.outcome) {
      EXPECT_EQ(chain.outcome->field, c.field);
      if (chain.outcome->kind == Outcome::Refused) {
        EXPECT_EQ(chain.outcome->reason, dataError);
      }
    }
    const bool done = c.outcome == Outcome::Done;
    const bool refused = c.outcome == Outcome::Refused;
    if (done || refused) {
      EXPECT_EQ(rig.view.progress, 0);
    }
    if (refused) {
      // After a refusal nothing may be left in the transmit buffer, which could otherwise still
      // hold passwords. A failing ASSERT leaves the whole test, so the remaining cases do not run.
      for (std::uint8_t b : rig.engine.snapshot().TxBuffer) ASSERT_EQ(b, 0);
    }

    if (c.op == Op::Read) {
      // Each entry is reported as it arrives, in order; the whole list at the end.
      EXPECT_EQ(shown, range(0, c.kept - 1));
      // Holds only the entries that were kept; the others stay at their defaults. A read cut off
      // at the request for entry 3 must therefore leave entries 0 to 2 in lastRead.
      CashierList expected;
      for (int k = 0; k < c.kept; ++k) storeCashierEntry(expected, rig.reg.cashiers.entry(k));
      EXPECT_TRUE(differences(ex.lastRead(), expected).isEmpty()) << join(differences(ex.lastRead(), expected));
      // A read that broke off must not report a list, even though single entries were already
      // reported. The ASSERT also guards reported[0] below.
      ASSERT_EQ(reported.size(), done ? 1 : 0);
      if (done) {
        EXPECT_TRUE(differences(reported[0], expected).isEmpty());
      }
    }
    if (c.op == Op::Write) {
      // The register holds the entries that reached it, the others as before.
      CashierList expected = before;
      // Stored entries can differ from frames received: when the line closes at entry 5, frames 0
      // to 5 were counted but only entries 0 to 4 are stored. A silent register still stores entry
      // 0.
      for (int k = 0; k < c.kept; ++k) {
        if (k == 0) {
          expected.adminPassword = list.adminPassword;
          expected.servicePassword = list.servicePassword;
        } else {
          expected.cashiers[size_t(k - 1)] = list.cashiers[size_t(k - 1)];
        }
      }
      const CashierList stored = registerList(rig.reg.cashiers);
      EXPECT_TRUE(differences(stored, expected).isEmpty()) << join(differences(stored, expected));
    }
    // A whole list written reads back equal (one ended quietly short of it
    // is told by the register's entries above).
    if (done && c.op == Op::Write && c.kept == kCashierCount + 1) {
      // Reads through the same exchange, so lastRead is then what the register returned and can be
      // compared with the list that was written.
      chain.readBack();
      EXPECT_TRUE(differences(ex.lastRead(), list).isEmpty()) << join(differences(ex.lastRead(), list));
    }
  }
}

}  // namespace
