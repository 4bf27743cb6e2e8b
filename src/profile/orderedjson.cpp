/*
 * Builds a tree of JSON values and turns it into text or into a flat list of its scalars. The
 * static makers give the nodes, add and append fill objects and arrays and return the node itself
 * so that calls chain, and toText and leaves each walk the tree from the top by recursion. A
 * scalar carries both its written and its plain form from the start, so neither walk converts one
 * into the other.
 */
#include "profile/orderedjson.h"

#include "profile/profiletext.h"

namespace orvo {

namespace {

QString quoted(const QString& s) {
  QString out;
  out.reserve(s.size() + 2);
  out += u'"';
  for (QChar c : s) {
    switch (c.unicode()) {
      case u'"': out += QLatin1String("\\\""); break;
      case u'\\': out += QLatin1String("\\\\"); break;
      case u'\b': out += QLatin1String("\\b"); break;
      case u'\f': out += QLatin1String("\\f"); break;
      case u'\n': out += QLatin1String("\\n"); break;
      case u'\r': out += QLatin1String("\\r"); break;
      case u'\t': out += QLatin1String("\\t"); break;
      default:
        if (c.unicode() < 0x20 || c.isSurrogate())
          out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
          out += c;
    }
  }
  out += u'"';
  return out;
}

}  // namespace

OrderedJson OrderedJson::object(bool oneLine) {
  OrderedJson j;
  j.kind_ = Kind::Object;
  j.oneLine_ = oneLine;
  return j;
}

OrderedJson OrderedJson::array(bool oneLine) {
  OrderedJson j;
  j.kind_ = Kind::Array;
  j.oneLine_ = oneLine;
  return j;
}

OrderedJson OrderedJson::scalar(QString json, QString plain) {
  // The kind stays at its default, Scalar.
  OrderedJson j;
  j.json_ = std::move(json);
  j.plain_ = std::move(plain);
  return j;
}

OrderedJson OrderedJson::text(const QString& s) { return scalar(quoted(s), s); }

OrderedJson OrderedJson::boolean(bool b) {
  const QString word = b ? QStringLiteral("true") : QStringLiteral("false");
  return scalar(word, word);
}

OrderedJson OrderedJson::integer(qint64 n) {
  const QString number = QString::number(n);
  return scalar(number, number);
}

OrderedJson OrderedJson::null() {
  const QString word = QStringLiteral("null");
  return scalar(word, word);
}

OrderedJson& OrderedJson::add(const QString& key, OrderedJson value) {
  // Both vectors grow together, so keys_[i] names items_[i]. write and collect rely on that for an
  // object, which is why append, adding no key, is for arrays.
  keys_.push_back(key);
  items_.push_back(std::move(value));
  return *this;
}

OrderedJson& OrderedJson::append(OrderedJson value) {
  items_.push_back(std::move(value));
  return *this;
}

QString OrderedJson::toText() const {
  QString out;
  write(out, 0);
  return out;
}

void OrderedJson::write(QString& out, int indent) const {
  if (kind_ == Kind::Scalar) {
    out += json_;
    return;
  }
  const bool isObject = kind_ == Kind::Object;
  const qsizetype count = qsizetype(items_.size());
  out += isObject ? u'{' : u'[';
  if (count == 0) {
    out += isObject ? u'}' : u']';
    return;
  }
  // indent belongs to the line the opening bracket stands on: members go two spaces further and
  // the closing bracket comes back to it. At the top, members get two spaces and the last bracket
  // none.
  const QString inner(indent + 2, u' ');
  for (qsizetype i = 0; i < count; ++i) {
    if (oneLine_)
      out += i == 0 ? QString() : QStringLiteral(", ");
    else
      out += (i == 0 ? QStringLiteral("\n") : QStringLiteral(",\n")) + inner;
    if (isObject) out += quoted(keys_[i]) + QStringLiteral(": ");
    items_[i].write(out, indent + 2);
  }
  if (!oneLine_) out += u'\n' + QString(indent, u' ');
  out += isObject ? u'}' : u']';
}

std::vector<std::pair<QString, QString>> OrderedJson::leaves() const {
  std::vector<std::pair<QString, QString>> out;
  collect(QString(), out);
  return out;
}

void OrderedJson::collect(const QString& path, std::vector<std::pair<QString, QString>>& out) const {
  switch (kind_) {
    case Kind::Scalar: out.emplace_back(path, plain_); break;
    case Kind::Object:
      for (std::size_t k = 0; k < items_.size(); ++k) items_[k].collect(profiletext::member(path, keys_[k]), out);
      break;
    case Kind::Array:
      for (std::size_t k = 0; k < items_.size(); ++k) items_[k].collect(profiletext::item(path, qsizetype(k)), out);
      break;
  }
}

}  // namespace orvo
