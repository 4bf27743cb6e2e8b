#include "ui/articletransfer.h"

#include "catalogue/articletable.h"
#include "link/linkengine.h"
#include "link/servicemode.h"
#include "link/texttable.h"
#include "params/decimal.h"
#include "params/articlerecord.h"

#include <QLabel>

namespace orvo {

namespace {
constexpr int kLastArticle = 3000;
int numberOf(const QByteArray& payload) {
  const auto hi = payload.size() > 0 ? std::uint8_t(payload[0]) : 0;
  const auto lo = payload.size() > 1 ? std::uint8_t(payload[1]) : 0;
  return hi * 256 + lo;
}
}  // namespace

ArticleTransfer::ArticleTransfer(LinkEngine& engine, ArticleTable& table, ControlSwitcher& switcher,
                                 QLabel* lblBrojac, std::function<void()> readComplete,
                                 QObject* parent)
    : QObject(parent),
      engine_(engine),
      table_(table),
      switcher_(switcher),
      lblBrojac_(lblBrojac),
      readComplete_(std::move(readComplete)) {
  counterTimer_.setSingleShot(true);
  counterTimer_.setInterval(40);
  connect(&counterTimer_, &QTimer::timeout, this, &ArticleTransfer::flushCounter);
  engine_.setHandler(Code::ReadArticle, [this](const QByteArray& p) { onArticle(p); });
  engine_.setHandler(Code::WriteArticle, [this](const QByteArray& p) { onAcknowledge(p); });
}

bool ArticleTransfer::sendReadRequest(int n) {
  const char number[2] = {char(n >> 8), char(n & 0xFF)};
  return engine_.SendArmed(engine_.build(Code::ReadArticle, QByteArrayView(number, 2)), 0);
}

void ArticleTransfer::btnAReadClick() {
  engine_.resetRx();
  if (!engine_.state().serviceModeActive) {
    engine_.messenger().show(text::TitleError, text::NotInServiceMode);
    return;
  }
  engine_.view().setStatus(text::Reading);
  engine_.view().setCancelVisible(true);
  if (!sendReadRequest(1)) engine_.view().setCancelVisible(false);
}

void ArticleTransfer::onArticle(const QByteArray& payload) {
  engine_.stopRequest();
  const ReceivedArticle article = decodeArticle(payload, engine_.state().fractionsSetting,
                                                decimalSeparator());
  int n = article.number;
  // Number 0 would land in the header row; like a number past the last
  // article it ends the read without storing or asking for more.
  if (n == 0) {
    finishStep(kLastArticle);
    switcher_.setControlEnabled(QStringLiteral("btnAWrite"), true);
    return;
  }
  if (n <= kLastArticle) {
    table_.setCell(ColName, n, article.row.name);
    table_.setCell(ColDepartment, n, article.row.department);
    table_.setCell(ColPrice, n, article.row.price);
    table_.setCell(ColTax, n, article.row.taxLetter);
    table_.setCell(ColBarcode, n, article.row.barcode);
    showCounter(n + 1);
    ++n;
    if (n > kLastArticle) {
      if (readComplete_) readComplete_();
    } else {
      sendReadRequest(n);
    }
  }
  finishStep(n);
  switcher_.setControlEnabled(QStringLiteral("btnAWrite"), true);
}

void ArticleTransfer::showCounter(int value) {
  counter_ = value;
  if (counterTimer_.isActive()) return;
  lblBrojac_->setText(QString::number(value));
  counterTimer_.start();
}

void ArticleTransfer::flushCounter() {
  counterTimer_.stop();
  lblBrojac_->setText(QString::number(counter_));
}

void ArticleTransfer::finishStep(int n) {
  LinkView& view = engine_.view();
  if (n > kLastArticle - 1) {
    // A counter value still waiting for its paint is shown now; without one
    // (an answer past the last article before any chain) it stays as it is.
    if (counterTimer_.isActive()) flushCounter();
    view.setProgress(0);
    view.setCancelVisible(false);
  } else {
    view.setProgress(n / 192 + 1);
  }
  view.setStatus(text::InServiceMode);
  engine_.resetRx();
}

bool ArticleTransfer::BuildArticleFrame(int n, QString* platformError) {
  const ArticleRow row{table_.cell(ColName, n), table_.cell(ColBarcode, n),
                       table_.cell(ColDepartment, n), table_.cell(ColPrice, n),
                       table_.cell(ColTax, n)};
  const ArticlePayload frame = articlePayload(n, row, engine_.state().fractionsSetting,
                                              decimalSeparator());
  if (platformError) *platformError = frame.platformError;
  if (!frame.valid || !frame.platformError.isEmpty()) {
    // A refused row never waits in the buffer for a resend.
    engine_.clearTx();
    return false;
  }
  engine_.build(Code::WriteArticle, frame.payload);
  return true;
}

void ArticleTransfer::refuseRow(const QString& platformError) {
  if (counterTimer_.isActive()) flushCounter();
  engine_.view().setProgress(0);
  engine_.view().setStatus(QString());
  if (!platformError.isEmpty())
    engine_.messenger().show(text::TitleError, platformError);
  else
    engine_.messenger().show(text::TitleAttention, text::DataErrorCancelled);
}

void ArticleTransfer::btnAWriteClick() {
  if (!engine_.beginWrite(1)) return;
  QString platformError;
  if (!BuildArticleFrame(1, &platformError)) {
    refuseRow(platformError);
    return;
  }
  if (!engine_.SendOnce(56)) return;
  engine_.view().setCancelVisible(true);
  engine_.endWrite();
}

void ArticleTransfer::onAcknowledge(const QByteArray& payload) {
  engine_.stopRequest();
  const int n = numberOf(payload);
  showCounter(n + 1);
  // Number 0 would send the header row; it ends the write like a number past
  // the last article.
  if (n == 0 || n > kLastArticle) {
    finishStep(std::max(n, kLastArticle));
    return;
  }
  QString platformError;
  if (!BuildArticleFrame(n, &platformError)) {
    refuseRow(platformError);
  } else if (n != kLastArticle) {
    engine_.SendArmed(56, 0);
  } else {
    // The last article goes out like the first: without a time-out.
    engine_.lightTransmit();
    engine_.SendOnce(56);
  }
  finishStep(n);
}

}  // namespace orvo
