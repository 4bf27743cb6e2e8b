#include "sim/simdepartments.h"

#include "link/frame.h"
#include "params/departments.h"
#include "params/encodings.h"
#include "params/win1251.h"

namespace orvo {

SimDepartments::SimDepartments() : record(kDepartmentRecordSize, '\0') {
  // A fresh register names its departments by number, at price 0 in group А.
  for (int d = 0; d < kDepartments; ++d)
    (void)putTextField(record, 19 * d, *toWin1251(QStringLiteral("ОДЕЉЕЊЕ %1").arg(d)), 19);
}

QList<QByteArray> SimDepartments::handle(std::uint8_t code, QByteArrayView payload) {
  if (code == byteOf(Code::ReadDepartments)) return {frameBytes(byteOf(Code::ReadDepartments), record)};
  // The register takes a whole record only.
  if (code == byteOf(Code::WriteDepartments) && payload.size() == kDepartmentRecordSize) record = payload.toByteArray();
  return {};
}

}  // namespace orvo
