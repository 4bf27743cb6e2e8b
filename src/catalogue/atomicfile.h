#pragma once
#include <QByteArray>
#include <QString>

namespace orvo {

// Puts bytes into the file at path so that, whenever the program is
// stopped, even killed, the file is either its old self or the complete new
// bytes. The bytes are written and synced in an unnamed file of the same
// folder and then put in the file's place. Only a stop in the moment between
// naming that file and moving it into place can leave it behind, under the
// hidden name ".<file name>.orvo-save-<random>"; the next save of the same
// file removes such left-overs first. A file that existed keeps its
// permissions. Returns the platform's error text, empty on success; with
// systemCode, also the system's error number for it (0 when it has none).
//
// With OwnerOnly the new file is readable and writable by its owner alone
// (mode 0600 on Linux), whatever the old one allowed: the unnamed file is
// created with that mode, so no reader of the folder can open it at any
// moment of the save. For files holding passwords.
enum class FileAccess { Keep, OwnerOnly };
QString replaceFile(const QString& path, const QByteArray& bytes, FileAccess access = FileAccess::Keep,
                    int* systemCode = nullptr);

// The hidden names a killed save of this file may leave, as a name filter.
QString leftOverPattern(const QString& fileName);

}  // namespace orvo
