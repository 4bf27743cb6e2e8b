#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace orvo {

// Characters below 0x20 (CR, LF, TAB and the other control codes) have
// Windows-1251 bytes, but a line end splits a line of the article file and
// any of them corrupts a register field, so no text may carry one out.
inline bool isControlCharacter(QChar c) { return c.unicode() < 0x20; }
bool hasControlCharacter(QStringView text);
// The text without its control characters.
QString withoutControlCharacters(const QString& text);

// Text becomes Windows-1251 bytes only at the wire and the file boundary.
// A character that Windows-1251 cannot hold, or a control character, gives
// no result at all: the caller refuses the operation (a data error) instead
// of sending a substitute byte or a broken field.
std::optional<QByteArray> toWin1251(const QString& text);
QString fromWin1251(QByteArrayView bytes);

// True when toWin1251 takes the text.
bool fitsWin1251(const QString& text);


}  // namespace orvo
