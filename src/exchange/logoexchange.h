#pragma once
#include "exchange/exchange.h"
#include "params/logo.h"

#include <functional>
#include <optional>

namespace orvo {

// The merchant's 96 by 48 logo and its print setting. The read asks for
// blocks 0 to 2 with armed 0x50 requests, each as the previous one arrives.
// The write sends block 0 once and then whatever block the register's 0x55
// answer names, each once with no time-out. The register's 0xC0 and 0xC5
// frames switch printing off and on whenever they come.
class LogoExchange : public Exchange {
  Q_OBJECT
 public:
  // What a block the register asks for is built from before any write has
  // been started: the front end's logo as it stands at that moment.
  using Standing = std::function<LogoData()>;

  explicit LogoExchange(LinkEngine& engine, QObject* parent = nullptr);
  ~LogoExchange() override;

  void setStanding(Standing standing) { standing_ = std::move(standing); }

  void read();
  // The values are kept: the register's requests for blocks are answered
  // from them, also those that come after the chain.
  void write(const LogoBitmap& bitmap, bool print);

  // Every block received so far and the print flag of the last one.
  const LogoData& lastRead() const { return lastRead_; }

 signals:
  // One received block with its print flag, as it arrives (a block past
  // the last too: it names rows outside the logo).
  void blockRead(const orvo::LogoBlock& block);
  // The read chain is over: the whole logo.
  void logoRead(const orvo::LogoData& logo);
  // A block came: the write may be offered.
  void writeOffered();
  // The register's own 0xC0 (off) or 0xC5 (on) frame.
  void printSwitched(bool on);

 private:
  enum class Op { None, Read, Write };
  void end(Op op);
  void onBlock(const QByteArray& payload);
  void onRequest(const QByteArray& payload);
  void onPrintSwitch(bool on);
  bool sendBlock(int b);
  void requestBlock(int b);

  std::optional<LogoData> toWrite_;
  Standing standing_;
  LogoData lastRead_;
  Op op_ = Op::None;
};

}  // namespace orvo
