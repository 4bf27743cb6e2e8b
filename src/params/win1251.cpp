#include "params/win1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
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
}  // namespace

std::optional<QByteArray> toWin1251(const QString& text) {
  QStringEncoder enc("windows-1251");
  QByteArray out = enc(text);
  if (enc.hasError() || out.size() != text.size()) return std::nullopt;
  return out;
}

QString fromWin1251(QByteArrayView bytes) {
  QString out;
  out.reserve(bytes.size());
  for (char c : bytes) out.append(table()[static_cast<unsigned char>(c)]);
  return out;
}

bool fitsWin1251(const QString& text) { return toWin1251(text).has_value(); }

QChar win1251Char(unsigned char byte) { return table()[byte]; }

}  // namespace orvo
