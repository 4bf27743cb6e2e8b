#include "exchange/articlesexchange.h"

#include "link/texttable.h"
#include "params/decimal.h"

#include <algorithm>

namespace orvo {

namespace {
constexpr int kArticleFrameBytes = kArticleRecordSize + 4;
int numberOf(const QByteArray& payload) {
  const auto hi = payload.size() > 0 ? std::uint8_t(payload[0]) : 0;
  const auto lo = payload.size() > 1 ? std::uint8_t(payload[1]) : 0;
  return hi * 256 + lo;
}
}  // namespace

ArticlesExchange::ArticlesExchange(LinkEngine& engine, QObject* parent)
    : Exchange(engine, parent) {
  handle(Code::ReadArticle, [this](const QByteArray& p) { onArticle(p); });
  handle(Code::WriteArticle, [this](const QByteArray& p) { onAcknowledge(p); });
}

ArticlesExchange::~ArticlesExchange() {
  engine_.removeHandler(Code::ReadArticle);
  engine_.removeHandler(Code::WriteArticle);
}

void ArticlesExchange::setRowSource(RowSource source) { rows_ = std::move(source); }

bool ArticlesExchange::sendReadRequest(int n) {
  const char number[2] = {char(n >> 8), char(n & 0xFF)};
  return engine_.SendArmed(engine_.build(Code::ReadArticle, QByteArrayView(number, 2)), 0);
}

void ArticlesExchange::read() {
  begin();
  op_ = Op::Read;
  engine_.resetRx();
  if (!engine_.state().serviceModeActive) {
    engine_.messenger().show(text::TitleError, text::NotInServiceMode);
    finish(Outcome::of(Outcome::NotInServiceMode));
    return;
  }
  engine_.view().setStatus(text::Reading);
  // Shown before the request goes out: its answer may hide it again.
  engine_.view().setCancelVisible(true);
  if (!sendReadRequest(1)) engine_.view().setCancelVisible(false);
}

void ArticlesExchange::onArticle(const QByteArray& payload) {
  engine_.stopRequest();
  ReceivedArticle article = decodeArticle(payload, engine_.state().fractionsSetting, decimalSeparator());
  int n = article.number;
  // Number 0 would land in the header row; like a number past the last
  // article it ends the read without storing or asking for more.
  if (n == 0) {
    finishStep(kArticleCount);
    emit articleAnswered();
    if (running(Op::Read)) finishDone();
    return;
  }
  if (n <= kArticleCount) {
    ArticleRow& row = rowsRead()[size_t(n - 1)];
    row = std::move(article.row);
    emit articleRead(n, row);
    emit counterChanged(n + 1);
    ++n;
    if (n > kArticleCount)
      emit readComplete();
    else
      sendReadRequest(n);
  }
  finishStep(n);
  emit articleAnswered();
  if (n > kArticleCount && running(Op::Read)) finishDone();
}

void ArticlesExchange::finishStep(int n) {
  LinkView& view = engine_.view();
  if (n > kArticleCount - 1) {
    emit counterSettled();
    view.setProgress(0);
    view.setCancelVisible(false);
  } else {
    view.setProgress(n / 192 + 1);
  }
  view.setStatus(text::InServiceMode);
  engine_.resetRx();
}

bool ArticlesExchange::buildArticleFrame(int n, Outcome* refusal) {
  const ArticleRow row = usePlain_ ? (n >= 1 && size_t(n) <= plainRows_.size() ? plainRows_[size_t(n - 1)]
                                                                           : ArticleRow{})
                         : rows_ ? rows_(n)
                                 : ArticleRow{};
  const ArticlePayload frame = articlePayload(n, row, engine_.state().fractionsSetting, decimalSeparator());
  if (frame.valid && frame.platformError.isEmpty()) {
    engine_.build(Code::WriteArticle, frame.payload);
    return true;
  }
  // A refused row never waits in the buffer for a resend.
  engine_.clearTx();
  const QString at = QStringLiteral("articles.%1.").arg(n);
  // A price that is no number at all stops with the platform's message.
  *refusal = frame.platformError.isEmpty()
                 ? Outcome::refused(at + frame.fault, text::DataErrorCancelled)
                 : Outcome::refused(at + QStringLiteral("price"), frame.platformError);
  return false;
}

void ArticlesExchange::refuseRow(const Outcome& refusal) {
  emit counterSettled();
  engine_.view().setProgress(0);
  engine_.view().setStatus(QString());
  // The data error is a warning; the platform's message about a price is an error.
  const bool dataError = refusal.reason == text::DataErrorCancelled;
  engine_.messenger().show(dataError ? text::TitleAttention : text::TitleError, refusal.reason);
}

void ArticlesExchange::write() {
  startWriteChain(false);
}

void ArticlesExchange::startWriteChain(bool plain) {
  op_ = Op::Write;
  usePlain_ = plain;
  if (!startWrite()) return;
  engine_.showWriting(1);
  Outcome refusal;
  if (!buildArticleFrame(1, &refusal)) {
    refuseRow(refusal);
    finish(refusal);
    return;
  }
  // The first article goes out without a time-out.
  if (!sendOnce(kArticleFrameBytes)) return;
  engine_.view().setCancelVisible(true);
  engine_.endWrite();
  awaitRequest();
}

void ArticlesExchange::write(std::vector<ArticleRow> rows) {
  plainRows_ = std::move(rows);
  startWriteChain(true);
}

void ArticlesExchange::onAcknowledge(const QByteArray& payload) {
  engine_.stopRequest();
  requestCame();
  const int n = numberOf(payload);
  emit counterChanged(n + 1);
  // Number 0 would send the header row; it ends the write like a number past
  // the last article.
  if (n == 0 || n > kArticleCount) {
    finishStep(std::max(n, kArticleCount));
    if (running(Op::Write)) finishDone();
    return;
  }
  Outcome refusal;
  const bool valid = buildArticleFrame(n, &refusal);
  if (!valid) {
    refuseRow(refusal);
  } else if (n != kArticleCount) {
    sendArmed(kArticleFrameBytes, 0);
  } else {
    // The last article goes out like the first: without a time-out.
    engine_.lightTransmit();
    if (sendOnce(kArticleFrameBytes) && running(Op::Write)) awaitRequest();
  }
  finishStep(n);
  if (!valid && running(Op::Write)) finish(refusal);
}

}  // namespace orvo
