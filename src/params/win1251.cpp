/*
 * Converts between UTF-16 text and Windows-1251 bytes through two tables built on first use.
 * table() maps a byte to its character; reverse() is made from it and serves the encoder. Encoding
 * refuses the whole text at the first character it cannot write, whereas decoding lets control
 * bytes through as characters.
 */
#include "params/win1251.h"

#include <QStringDecoder>
#include <QHash>
#include <array>

namespace orvo {

namespace {
// The 256 characters of Windows-1251, decoded once.
const std::array<QChar, 256>& table() {
  static const std::array<QChar, 256> t = [] {
    std::array<QChar, 256> out{};
    QByteArray all(256, '\0');
    for (int i = 0; i < 256; ++i) all[i] = char(i);
    QStringDecoder dec("windows-1251");
    const QString s = dec(all);
    for (int i = 0; i < 256 && i < s.size(); ++i) out[i] = s.at(i);
    return out;
  }();
  return t;
}
// Each character that has a Windows-1251 byte, with that byte; built once
// from the decoding table, so encoding needs no codec per call.
const QHash<char16_t, char>& reverse() {
  static const QHash<char16_t, char> r = [] {
    QHash<char16_t, char> out;
    for (int i = 0; i < 256; ++i) {
      const QChar c = table()[i];
      // Bytes that decode to the replacement character are left out; if two bytes share a
      // character, the lower one is kept.
      if (c != QChar::ReplacementCharacter && !out.contains(c.unicode())) out.insert(c.unicode(), char(i));
    }
    return out;
  }();
  return r;
}

}  // namespace

bool hasControlCharacter(QStringView text) {
  for (QChar c : text)
    if (isControlCharacter(c)) return true;
  return false;
}

QString withoutControlCharacters(const QString& text) {
  if (!hasControlCharacter(text)) return text;
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!isControlCharacter(c)) out.append(c);
  return out;
}

std::optional<QByteArray> toWin1251(const QString& text) {
  // One byte per UTF-16 unit, so the size is known up front; a surrogate pair is refused because
  // neither half is in the table.
  QByteArray out(text.size(), Qt::Uninitialized);
  const auto& r = reverse();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text.at(i).unicode();
    if (u < 0x20) return std::nullopt;
    if (u < 0x80) {
      out[i] = char(u);
      continue;
    }
    const auto it = r.constFind(u);
    if (it == r.constEnd()) return std::nullopt;
    out[i] = it.value();
  }
  return out;
}

QString fromWin1251(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  // Without the cast, bytes from 0x80 up would give a negative index where char is signed.
  for (char c : bytes) out.append(table()[static_cast<unsigned char>(c)]);
  return out;
}

bool fitsWin1251(const QString& text) { return toWin1251(text).has_value(); }

}  // namespace orvo
