#pragma once
#include <QFile>
#include <QString>

namespace orvo {

// Opens path for reading, and only as a regular file: a folder, a device or
// a pipe is told apart before anything opens it (opening a serial device
// would change its lines), and the open never waits, should a pipe take
// the file's place meanwhile. On Failed, error holds the system's message
// and code its error number (0 when the system gave none).
enum class RegularFileOpen { Opened, NotRegular, Failed };
RegularFileOpen openRegularFile(const QString& path, QFile& in, QString& error, int& code);

}  // namespace orvo
