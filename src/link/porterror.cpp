/*
 * Words a PortError for the user: the kind picks the text and the error number fills its %1, so
 * WriteFailed with code 5 gives "WriteFile function failed (win error code: 5)".
 */
#include "link/porterror.h"

#include "link/text.h"

namespace orvo {

namespace {
// The port component's own texts, in the words it was given.
constexpr Text kOpenFailed = ORVO_TEXT("port", "Ne mogu da otvorim com port (win error code: %1)");
constexpr Text kSettingsFailed = ORVO_TEXT("port", "SetCommState function failed (win error code: %1)");
constexpr Text kWriteFailed = ORVO_TEXT("port", "WriteFile function failed (win error code: %1)");
constexpr Text kLineClosed = ORVO_TEXT("port", "The device was removed or the line was closed");
}  // namespace

QString portErrorText(const PortError& e) {
  switch (e.kind) {
    case PortError::None: return {};
    case PortError::OpenFailed: return kOpenFailed.arg(e.code);
    case PortError::SettingsFailed: return kSettingsFailed.arg(e.code);
    case PortError::WriteFailed: return kWriteFailed.arg(e.code);
    // Code 0 means the line ended with no system error, so there is no system message to ask for
    // and the fixed text is used.
    case PortError::LineEnded: return e.code != 0 ? qt_error_string(e.code) : kLineClosed.toString();
  }
  return {};
}

}  // namespace orvo
