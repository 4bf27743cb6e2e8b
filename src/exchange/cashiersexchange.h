#pragma once
#include "exchange/exchange.h"
#include "params/cashiers.h"

namespace orvo {

// The cashier list on the register. The read asks for entries 0 to 16 one
// by one with armed 0x90 requests, each as the previous one arrives. The
// write sends entry 0 at once and every further entry when the register's
// 0x95 acknowledgement asks for it; each entry is checked at its turn, so an
// invalid cashier ends the chain there with the entries before it sent.
// Passwords are never logged.
class CashiersExchange : public Exchange {
  Q_OBJECT
 public:
  explicit CashiersExchange(LinkEngine& engine, QObject* parent = nullptr);
  ~CashiersExchange() override;

  void read();
  // What a request for an entry past 16 meets: the window's data-error
  // dialog, or nothing (a profile run, which reads the list back to learn
  // what the register took).
  enum class PastLast { DataError, Quiet };
  // The list is kept: the register's acknowledgements are answered from it,
  // also those that come after the chain.
  void write(const CashierList& list, PastLast pastLast = PastLast::DataError);

  // Every entry received so far, whether or not a read asked for it.
  const CashierList& lastRead() const { return lastRead_; }

 signals:
  // One received entry, as it arrives.
  void entryRead(const orvo::CashierEntry& entry);
  // The read chain is over: the whole list.
  void listRead(const orvo::CashierList& list);
  // The register's entries are known (an entry came, or the last entry is
  // being written): the write may be offered.
  void writeOffered();

 private:
  enum class Op { None, Read, Write };
  void start(Op op) { op_ = op; }
  void end(Op op, const Outcome& outcome);
  void onEntry(const QByteArray& payload);
  void onAcknowledge(const QByteArray& payload);
  bool requestEntry(int k);

  CashierList toWrite_;
  PastLast pastLast_ = PastLast::DataError;
  CashierList lastRead_;
  Op op_ = Op::None;
};

}  // namespace orvo
