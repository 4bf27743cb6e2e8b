#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

namespace orvo {

// Text becomes Windows-1251 bytes only at the wire and the file boundary.
// A character that Windows-1251 cannot hold gives no result at all: the
// caller refuses the operation instead of sending a substitute byte.
std::optional<QByteArray> toWin1251(const QString& text);
QString fromWin1251(QByteArrayView bytes);

// True when every character of the text has a Windows-1251 byte.
bool fitsWin1251(const QString& text);


}  // namespace orvo
