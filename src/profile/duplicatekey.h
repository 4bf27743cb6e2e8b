#pragma once
#include <QByteArrayView>
#include <QString>

namespace orvo {

// The first key given twice in one object of a UTF-8 JSON text, in the
// order of the text, as its key path as the profile file spells it
// ("departments[3].price", lists counted from 0); empty when no object has
// a key twice. QJsonDocument keeps one of two equal keys without a word,
// so this is the check for them. Keys are compared as the strings they
// stand for, their escapes read: "name" and "na\u006De" are one key. Equal
// keys in different objects are no fault.
//
// Meant for text that has parsed as JSON, where only strings need care; on
// other text the answer means nothing, but the scan stays inside the bytes.
// A key path is empty only at the top, so an empty key given twice there is
// not told from none.
QString firstDuplicateKey(QByteArrayView json);

}  // namespace orvo
