#include "link/porterror.h"

namespace orvo {

namespace {
QString withCode(const char* text, int code) {
  return QStringLiteral("%1 (win error code: %2)").arg(QLatin1String(text)).arg(code);
}
}  // namespace

QString portErrorText(const PortError& e) {
  switch (e.kind) {
    case PortError::None: return {};
    case PortError::OpenFailed: return withCode("Ne mogu da otvorim com port", e.code);
    case PortError::SettingsFailed: return withCode("SetCommState function failed", e.code);
    case PortError::WriteFailed: return withCode("WriteFile function failed", e.code);
    case PortError::LineEnded:
      return e.code != 0 ? qt_error_string(e.code) : QStringLiteral("The device was removed or the line was closed");
  }
  return {};
}

}  // namespace orvo
