#pragma once
#include "profile/profile.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace orvo {

// The register profile file: UTF-8 JSON, indented, its keys in a fixed
// order, every value as a person reads it (see the README's "Register
// profile file"). The header (format, version, model, serial numbers, the
// moment of the read, whether passwords are included) is followed by every
// area's key, each an object or null when the profile does not hold it.

// A file larger than this is refused unread; a full profile with its 3000
// articles is some 300 KB.
inline constexpr qint64 kMaxProfileBytes = 4 * 1024 * 1024;

// The file's bytes. Passwords are written only when passwordsIncluded is
// set; moments are written to the minute (readAt to the second).
QByteArray profileToJson(const RegisterProfile& profile);
// The same fields in the same order, one pair each: the key path as the
// file spells it, lists counted from 0 ("departments[3].price"), and the
// value as a person reads it (a text without its quotes, other values as
// the file writes them).
std::vector<std::pair<QString, QString>> profileFields(const RegisterProfile& profile);

// A complete profile, or the message that refuses the file; never a part.
struct ProfileRead {
  std::optional<RegisterProfile> profile;
  QString error;  // for the user; empty when read
  // The key at fault as the file spells it ("departments[3].price"), cut
  // to 80 characters; empty for a fault of the file as a whole.
  QString key;
  // The system's error number when the file could not be opened, else 0.
  int systemCode = 0;
  bool ok() const { return profile.has_value(); }
};

// Reads the file's bytes strictly. Refused: more than kMaxProfileBytes,
// text that is not UTF-8 (a leading byte-order mark is allowed), no JSON, a
// key given twice in one object, a key or area the format does not have, a
// missing key or area, a value of the wrong type, a newer format version,
// and any value the register cannot hold: a text too long for its field or
// with a character outside Windows-1251 or below 0x20, a number outside its
// field, a price finer than the profile's price unit, a logo row not of 96
// marks. Array elements are named by their index from 0.
//
// What a register can hold is what a read can bring back: names shorter
// than two characters, a missing statistical number, passwords shorter than
// four digits, a tax byte without a letter and an article department above
// 9 are held (a fresh register has them) and are refused by the area's
// write when a restore sends them, not here.
ProfileRead profileFromJson(QByteArrayView bytes);

// Saves the profile in place of path, atomically as the article file is: on
// any failure the old file stays as it was. A profile with passwords is
// created readable and writable by its owner alone (0600). Empty on
// success, else the system's message (and with systemCode its number).
QString saveProfile(const QString& path, const RegisterProfile& profile, int* systemCode = nullptr);

// Reads a profile file: a regular file of at most kMaxProfileBytes (no more
// is read), then profileFromJson. A file that cannot be read gives the
// system's message.
ProfileRead loadProfile(const QString& path);

}  // namespace orvo
