#pragma once
#include <QMetaType>
#include <QString>

namespace orvo {

// How a port failed, as a code: what went wrong, the system's error number
// and the device. A front end words it where it shows it; the window's words
// are portErrorText's.
struct PortError {
  enum Kind {
    None,            // no error
    OpenFailed,      // the device would not open (missing, held, no rights)
    SettingsFailed,  // it opened, but refused the line's speed, format or handshake
    WriteFailed,     // the bytes did not go out (a closed port, a line that did not take them)
    LineEnded,       // the line ended under the open port, which has closed itself
  };
  Kind kind = None;
  // The system's error number (errno); LineEnded: 0 when the line ended
  // with no system error (an in-memory line whose far end went away).
  int code = 0;
  // The device the error is about, as the system names it; may be empty.
  QString device;

  bool ok() const { return kind == None; }
  friend bool operator==(const PortError&, const PortError&) = default;
};

// The window's text for a port error, as the port component gives it: a
// fixed text followed by " (win error code: N)", or for a line that ended
// the system's message for its error.
QString portErrorText(const PortError& error);

}  // namespace orvo

Q_DECLARE_METATYPE(orvo::PortError)
