#include "exchange/cashiersexchange.h"

#include "link/texttable.h"

namespace orvo {

CashiersExchange::CashiersExchange(LinkEngine& engine, QObject* parent) : Exchange(engine, parent) {
  handle(Code::ReadCashier, [this](const QByteArray& p) { onEntry(p); });
  handle(Code::WriteCashier, [this](const QByteArray& p) { onAcknowledge(p); });
}

// The handlers capture this, so they must leave the engine before the object goes; the engine
// therefore has to outlive the exchange.
CashiersExchange::~CashiersExchange() {
  engine_.removeHandler(Code::ReadCashier);
  engine_.removeHandler(Code::WriteCashier);
}

// A late acknowledgement during a read, or an unasked entry during a write, passes the wrong op
// here and leaves the running operation alone.
void CashiersExchange::end(Op op, const Outcome& outcome) {
  if (busy() && op_ == op) finish(outcome);
}

bool CashiersExchange::requestEntry(int k) {
  const char index = char(k);
  return engine_.SendArmed(engine_.build(Code::ReadCashier, QByteArrayView(&index, 1)), 0);
}

void CashiersExchange::read() {
  start(Op::Read);
  const char first = 0;
  startRead(Code::ReadCashier, QByteArrayView(&first, 1));
}

void CashiersExchange::onEntry(const QByteArray& payload) {
  engine_.beginResponse();
  const CashierEntry entry = decodeCashierEntry(payload);
  storeCashierEntry(lastRead_, entry);
  if (entry.index <= kCashierCount) emit entryRead(entry);
  // The chain ends after entry 16, or on an index past it.
  const bool last = entry.index >= kCashierCount;
  // Entry 15 requests 16, while 16 or above requests nothing. This happens without a read running
  // too, so an unasked entry 3 makes the exchange request 4 and onwards.
  if (!last) requestEntry(entry.index + 1);
  engine_.endResponse();
  emit writeOffered();
  if (last && busy() && op_ == Op::Read) {
    emit listRead(lastRead_);
    finishDone();
  }
}

void CashiersExchange::write(const CashierList& list, PastLast pastLast) {
  start(Op::Write);
  if (!startWrite()) return;
  toWrite_ = list;
  pastLast_ = pastLast;
  engine_.showWriting(1);
  const auto entry = encodeAdminEntry(list.adminPassword, list.servicePassword);
  if (!entry) {
    engine_.clearTx();  // a refused entry never waits in the buffer for a resend
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
    engine_.endWrite();
    const CashierFault fault{0, validPassword(list.adminPassword) ? CashierFault::ServicePassword
                                                                  : CashierFault::AdminPassword};
    end(Op::Write, Outcome::refused(cashierFaultField(fault), text::DataErrorCancelled));
    return;
  }
  if (!sendOnce(engine_.build(Code::WriteCashier, *entry))) return;
  engine_.endWrite();
  if (op_ == Op::Write) awaitRequest();
}

void CashiersExchange::onAcknowledge(const QByteArray& payload) {
  const int k = acknowledgedIndex(payload);
  if (k > kCashierCount && pastLast_ == PastLast::Quiet) {
    // Taken and dropped: whatever runs on the link now is left alone.
    engine_.resetRx();
    end(Op::Write, Outcome::done());
    return;
  }
  // The register has asked: the wait for its request is over, however long
  // a dialog shown below stays open.
  requestCame();
  engine_.stopRequest();
  engine_.view().setStatus(text::Writing);
  engine_.view().setProgress(1);
  engine_.clearTx();
  // Only cashiers 1 to 16 are sent on request: entry 0 went out first, and
  // an index past 16 names no entry. Either ends the chain with nothing sent.
  std::optional<QByteArray> entry;
  QString field = QStringLiteral("cashiers.%1").arg(k);
  if (k >= 1 && k <= kCashierCount) {
    const Cashier& cashier = toWrite_.cashiers[size_t(k - 1)];
    entry = encodeCashierEntry(k, cashier.name, cashier.password);
    field = cashierFaultField({k, validPassword(cashier.password) ? CashierFault::Name : CashierFault::Password});
    if (k == kCashierCount) emit writeOffered();
  }
  if (!entry) {
    engine_.messenger().show(text::TitleError, text::DataErrorCancelled);
  } else if (!sendOnce(engine_.build(Code::WriteCashier, *entry))) {
    engine_.resetRx();
    return;
  }
  engine_.endWrite();
  engine_.resetRx();
  if (!entry)
    end(Op::Write, Outcome::refused(field, text::DataErrorCancelled));
  else if (k == kCashierCount)
    end(Op::Write, Outcome::done());
  else if (op_ == Op::Write)
    awaitRequest();
}

}  // namespace orvo
