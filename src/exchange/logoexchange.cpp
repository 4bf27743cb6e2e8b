#include "exchange/logoexchange.h"

#include "link/texttable.h"

#include <algorithm>

namespace orvo {

namespace {
constexpr int kLogoFrame = 4 + kLogoRecordSize;  // 198

// Progress of a chain after block b: 5, 10, 15 of 16.
int blockProgress(int b) { return std::min(16, 5 * (b + 1)); }
}  // namespace

LogoExchange::LogoExchange(LinkEngine& engine, QObject* parent) : Exchange(engine, parent) {
  handle(Code::ReadLogo, [this](const QByteArray& p) { onBlock(p); });
  handle(Code::WriteLogo, [this](const QByteArray& p) { onRequest(p); });
  handle(Code::LogoPrintOff, [this](const QByteArray&) { onPrintSwitch(false); });
  handle(Code::LogoPrintOn, [this](const QByteArray&) { onPrintSwitch(true); });
}

LogoExchange::~LogoExchange() {
  for (Code c : {Code::ReadLogo, Code::WriteLogo, Code::LogoPrintOff, Code::LogoPrintOn})
    engine_.removeHandler(c);
}

void LogoExchange::end(Op op) {
  if (busy() && op_ == op) finishDone();
}

void LogoExchange::requestBlock(int b) {
  const char block = char(b);
  engine_.SendArmed(engine_.build(Code::ReadLogo, QByteArrayView(&block, 1)), 0);
}

void LogoExchange::read() {
  op_ = Op::Read;
  const char block0 = 0;
  startRead(Code::ReadLogo, QByteArrayView(&block0, 1));
}

void LogoExchange::onBlock(const QByteArray& payload) {
  engine_.stopRequest();
  const LogoBlock block = decodeLogoRecord(payload);
  lastRead_.bitmap.setBlock(block.block, block.rows);  // a block past the last stores nothing
  lastRead_.print = block.print;
  engine_.view().setProgress(blockProgress(block.block));
  emit writeOffered();
  emit blockRead(block);
  engine_.resetRx();
  if (block.block >= kLogoBlocks - 1) {
    engine_.view().setProgress(0);
    engine_.view().setStatus(text::InServiceMode);
    if (busy() && op_ == Op::Read) emit logoRead(lastRead_);
    end(Op::Read);
    return;
  }
  engine_.view().setStatus(text::Reading);
  requestBlock(block.block + 1);
}

bool LogoExchange::sendBlock(int b) {
  const LogoData values = toWrite_ ? *toWrite_ : standing_();
  engine_.build(Code::WriteLogo, encodeLogoRecord(b, values.bitmap, values.print));
  return sendOnce(kLogoFrame);
}

void LogoExchange::write(const LogoBitmap& bitmap, bool print) {
  op_ = Op::Write;
  if (!startWrite()) return;
  toWrite_ = LogoData{bitmap, print};
  engine_.view().setStatus(text::Writing);
  if (!sendBlock(0)) return;
  engine_.view().setProgress(1);
  awaitRequest();
}

// The register names the block it wants next, 1 after block 0 and 2 after
// block 1; the write is complete once block 2 has gone out.
void LogoExchange::onRequest(const QByteArray& payload) {
  engine_.stopRequest();
  if (!engine_.state().serviceModeActive) {
    // Dropped whole, so that it cannot spoil the next answer.
    engine_.resetRx();
    return;
  }
  const int b = requestedLogoBlock(payload);
  engine_.resetRx();
  LinkView& view = engine_.view();
  if (b >= kLogoBlocks) {
    // No such block: nothing is sent, and the chain ends as a complete one.
    view.setProgress(0);
    view.setStatus(text::InServiceMode);
    end(Op::Write);
    return;
  }
  // Before any write, and with no logo standing in the front end, there is
  // nothing to answer with: the request is dropped.
  if (!toWrite_ && !standing_) return;
  view.setStatus(text::Writing);
  if (!sendBlock(b)) return;
  if (b < kLogoBlocks - 1) {
    view.setProgress(blockProgress(b));
    if (op_ == Op::Write) awaitRequest();
  } else {
    view.setProgress(0);
    view.setStatus(text::InServiceMode);
    end(Op::Write);
  }
}

void LogoExchange::onPrintSwitch(bool on) {
  engine_.beginResponse();
  emit printSwitched(on);
  engine_.endResponse(false);
}

}  // namespace orvo
