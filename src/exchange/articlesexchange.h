#pragma once
#include "exchange/exchange.h"
#include "params/articlerecord.h"

#include <functional>
#include <vector>

namespace orvo {

// Moves the whole article list between the register and plain rows, one
// article per exchange, each answer telling which article comes next.
//
// Read: 3000 armed requests; every answer is reported as a row (the window
// stores it in its table) and kept in lastRead(). Write: article 1 goes out
// once, articles 2 to 2999 armed, article 3000 once with the transmit lamp
// lit; each row is checked when the register asks for it. An answer numbered
// 0 or past 3000 ends either chain.
//
// Outcomes: read Done after article 3000, or when the register answers with
// number 0 or a number past 3000 (the rows after the last one stored keep
// what they held); write Done when the register's acknowledgement ends the
// chain; Refused "articles.<n>.<column>" with the dialog's text when row n
// fails its check (the first column that fails; a price that is no number
// names the price, with the platform's message); Cancelled by the cancel
// button; NoAnswer, LineLost and NotInServiceMode as the link reports them.
// An unanswered unarmed frame (article 1 or 3000) ends the write as NoAnswer
// once the register has not asked within the link's time-out; the window
// shows nothing then, as it never did.
class ArticlesExchange : public Exchange {
  Q_OBJECT
 public:
  // Row n (1 to 3000) of the list to write.
  using RowSource = std::function<ArticleRow(int n)>;

  explicit ArticlesExchange(LinkEngine& engine, QObject* parent = nullptr);
  ~ArticlesExchange() override;

  void read();
  // Writes from the row source. Each row is taken from it when the register
  // asks for that row, so a row changed while the write runs goes out as
  // changed, and an acknowledgement that comes late or unasked is answered
  // with the row as it is then.
  void write();
  // Writes these rows: rows[n - 1] is article n (a row the vector does not
  // hold is refused). Only this write takes them; the row source stays for
  // the next write().
  void write(std::vector<ArticleRow> rows);
  void setRowSource(RowSource source);

  // Article n as last read is lastRead()[n - 1]: an empty row until a read
  // reaches it, and a read that stops early leaves the rows after it as an
  // earlier read gave them (as the window's table keeps them).
  const std::vector<ArticleRow>& lastRead() const { return rowsRead(); }

 signals:
  // Article `number` has come (1 to 3000); the window stores it in row
  // `number`. The row is only valid during the call.
  void articleRead(int number, const orvo::ArticleRow& row);
  // The value the window's article counter is to show.
  void counterChanged(int value);
  // A chain has stopped: a counter value still waiting to be shown is to be
  // shown now.
  void counterSettled();
  // Article 3000 has been stored.
  void readComplete();
  // An article answer has been handled; the window's write is available.
  void articleAnswered();

 private:
  enum class Op { None, Read, Write };
  void onArticle(const QByteArray& payload);
  void onAcknowledge(const QByteArray& payload);
  bool sendReadRequest(int n);
  // Fills TxBuffer with the 0x85 frame of row n; on a refused row sets the
  // outcome and leaves TxBuffer clear.
  bool buildArticleFrame(int n, Outcome* refusal);
  void refuseRow(const Outcome& refusal);
  void finishStep(int n);
  bool running(Op op) const { return busy() && op_ == op; }
  void startWriteChain(bool plain);

  RowSource rows_;
  std::vector<ArticleRow> plainRows_;
  bool usePlain_ = false;  // the running write takes plainRows_
  // The 3000 rows (360 KB) are made when first asked for, not with the window.
  std::vector<ArticleRow>& rowsRead() const {
    if (lastRead_.empty()) lastRead_.resize(size_t(kArticleCount));
    return lastRead_;
  }
  mutable std::vector<ArticleRow> lastRead_;
  Op op_ = Op::None;
};

}  // namespace orvo
