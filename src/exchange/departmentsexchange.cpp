#include "exchange/departmentsexchange.h"

#include "link/texttable.h"
#include "params/decimal.h"

namespace orvo {

DepartmentsExchange::DepartmentsExchange(LinkEngine& engine, QObject* parent) : Exchange(engine, parent) {
  handle(Code::ReadDepartments, [this](const QByteArray& p) { onDepartments(p); });
}

DepartmentsExchange::~DepartmentsExchange() { engine_.removeHandler(Code::ReadDepartments); }

void DepartmentsExchange::read() {
  reading_ = true;
  startRead(Code::ReadDepartments);
}

void DepartmentsExchange::onDepartments(const QByteArray& payload) {
  engine_.beginResponse();
  last_ = decodeDepartments(payload, engine_.state().fractionsSetting, decimalSeparator());
  emit rowsRead(*last_);
  engine_.endResponse();
  emit writeEnabled();
  // An answer that comes while a write's dialog is open is taken, but it
  // does not end the write.
  if (reading_) finishDone();
}

void DepartmentsExchange::write(const DepartmentRows& rows) {
  reading_ = false;
  if (!startWrite()) return;
  engine_.showWriting(1);
  const bool fractions = engine_.state().fractionsSetting;
  const QChar sep = decimalSeparator();
  const DepartmentPayload frame = encodeDepartments(rows, fractions, sep);
  if (!frame.valid || !frame.platformError.isEmpty()) {
    // A price that is no number ends the write with the platform's message,
    // any other fault with the data-error dialog. A refused frame never
    // waits in the buffer for a resend.
    const QString reason = frame.platformError.isEmpty() ? text::DataErrorCancelled : frame.platformError;
    engine_.clearTx();
    engine_.messenger().show(text::TitleError, reason);
    engine_.endWrite();
    finish(Outcome::refused(departmentFault(rows, fractions, sep), reason));
    return;
  }
  // The port refused the bytes: its message has been shown and the engine
  // has ended the operation as line lost.
  if (!engine_.SendOnce(engine_.build(Code::WriteDepartments, frame.payload))) return;
  engine_.endWrite();
  finishDone();
}

}  // namespace orvo
