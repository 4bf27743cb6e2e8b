#pragma once
#include "link/outcome.h"
#include "link/porterror.h"

#include <QString>

namespace orvo {
struct AreaResult;
struct ProfileRunResult;
}  // namespace orvo

namespace orvo::ctl {

// This program's words for what the core hands up as codes. The window's
// own texts come translated already; what the window words otherwise (a
// port's Windows texts) is worded here from its code.

// The system's message for an errno in the program's language.
QString systemError(int code);
// A file's error: its system error number in this program's words, or,
// without one, the message given.
QString fileErrorWords(int code, const QString& message);
// A port error: why a port did not open, a write that failed, a line that
// ended. `device` names the port when the error does not.
QString portErrorWords(const PortError& error, const QString& device = {});
// Why an exchange ended: a port's error in these words, anything else as
// the window says it.
QString outcomeWords(const Outcome& outcome);
// Why a restore left an area as it did.
QString areaReason(const AreaResult& area);
// Why a profile run did not go through.
QString runReason(const ProfileRunResult& result);

}  // namespace orvo::ctl
