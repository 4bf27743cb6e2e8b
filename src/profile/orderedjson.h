#pragma once
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace orvo {

// A JSON value whose object members keep the order they were added in
// (QJsonObject sorts its keys), for files a person reads and compares with
// diff. Objects and arrays are written indented by two spaces a level, one
// member a line; one made with oneLine keeps all it holds on one line, its
// members apart by ", " (one article, department or cashier a line).
class OrderedJson {
 public:
  static OrderedJson object(bool oneLine = false);
  static OrderedJson array(bool oneLine = false);
  // A string. Written with `"` and `\` escaped, the control characters
  // below 0x20 and every UTF-16 surrogate as escapes (\n, \t, ... where JSON
  // has a short one, else \u and four lowercase hex digits); all else as it is.
  static OrderedJson text(const QString& s);
  static OrderedJson boolean(bool b);
  static OrderedJson integer(qint64 n);
  static OrderedJson null();

  // An object's next member; a key given twice is written twice.
  OrderedJson& add(const QString& key, OrderedJson value);
  // An array's next item.
  OrderedJson& append(OrderedJson value);

  // The value's text, without a line end after it.
  QString toText() const;

  // Every scalar at the end of the tree in the order written, with its key
  // path as the profile file spells it ("departments[3].price", lists
  // counted from 0) and its value as a person reads it: a text without its
  // quotes or escapes, other values as written. An empty object or array
  // has none.
  std::vector<std::pair<QString, QString>> leaves() const;

 private:
  enum class Kind { Scalar, Object, Array };
  static OrderedJson scalar(QString json, QString plain);
  void write(QString& out, int indent) const;
  void collect(const QString& path, std::vector<std::pair<QString, QString>>& out) const;

  Kind kind_ = Kind::Scalar;
  bool oneLine_ = false;
  QString json_;               // a scalar's text as written
  QString plain_;              // a scalar as a person reads it
  std::vector<QString> keys_;  // an object's, one for each of its items
  std::vector<OrderedJson> items_;
};

}  // namespace orvo
