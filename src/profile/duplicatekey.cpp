/*
 * Scans the bytes of a JSON text once, left to right, with a stack of frames that mirrors the
 * objects and arrays open at that point. An object's frame gathers its keys as they are read, and
 * the first key already in that set ends the scan. The path is built only then, from the frames on
 * the stack.
 */
#include "profile/duplicatekey.h"

#include "profile/profiletext.h"

#include <QByteArray>
#include <QSet>

#include <algorithm>
#include <vector>

namespace orvo {

QString firstDuplicateKey(QByteArrayView json) {
  using profiletext::item;
  using profiletext::member;
  // One for each object or array the scan is inside, the outermost first.
  struct Frame {
    bool object = false;
    QSet<QString> keys;  // an object's keys so far
    QString key;         // an object's latest key
    qsizetype index = 0; // an array's item
  };
  std::vector<Frame> stack;
  // True where the next string is a key: after `{` and after a comma in an object. Reading the key
  // clears it, so the second "a" in {"a":"a"} counts as a value.
  bool expectKey = false;
  auto pathTo = [&stack](std::size_t depth) {
    QString path;
    // A frame tells where the next one sits inside it, so an object's path takes the frames
    // outside it. For {"a":[{"b":1,"b":2}]} those are key "a" and index 0, giving a[0], to which
    // the caller adds the key b.
    for (std::size_t i = 0; i < depth; ++i)
      path = stack[i].object ? member(path, stack[i].key) : item(path, stack[i].index);
    return path;
  };
  const qsizetype n = json.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char c = json[i];
    switch (c) {
      case '{':
        stack.push_back({true, {}, {}, 0});
        expectKey = true;
        break;
      case '[':
        stack.push_back({false, {}, {}, 0});
        expectKey = false;
        break;
      case '}':
      case ']':
        if (!stack.empty()) stack.pop_back();
        expectKey = false;
        break;
      case ',':
        if (!stack.empty()) {
          if (stack.back().object)
            expectKey = true;
          else
            ++stack.back().index;
        }
        break;
      case '"': {
        // The string as UTF-16: raw runs decoded, escapes as their code units.
        QString s;
        qsizetype runStart = ++i;
        while (i < n && json[i] != '"') {
          if (json[i] != '\\') {
            ++i;
            continue;
          }
          s += QString::fromUtf8(json.sliced(runStart, i - runStart));
          const char e = i + 1 < n ? json[i + 1] : '\0';
          if (e == 'u' && i + 5 < n) {
            // A surrogate pair written as two escapes adds two code units, the same two that the
            // raw character decodes to.
            s += QChar(char16_t(QByteArray(json.sliced(i + 2, 4).data(), 4).toUShort(nullptr, 16)));
            i += 6;
          } else {
            switch (e) {
              case 'b': s += u'\b'; break;
              case 'f': s += u'\f'; break;
              case 'n': s += u'\n'; break;
              case 'r': s += u'\r'; break;
              case 't': s += u'\t'; break;
              default: s += QChar::fromLatin1(e); break;
            }
            i = std::min(i + 2, n);  // a text cut after its backslash ends here
          }
          runStart = i;
        }
        s += QString::fromUtf8(json.sliced(runStart, i - runStart));
        if (expectKey && !stack.empty() && stack.back().object) {
          Frame& top = stack.back();
          if (top.keys.contains(s)) return member(pathTo(stack.size() - 1), s);
          top.keys.insert(s);
          top.key = s;
          expectKey = false;
        }
        break;
      }
      default:
        break;
    }
  }
  return {};
}

}  // namespace orvo
