#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <array>

namespace orvo {

inline constexpr int kDepartments = 10;
inline constexpr int kDepartmentRecordSize = 240;  // 0xA0 answer and 0xA5 payload
inline constexpr int kDepartmentNameChars = 18;
inline constexpr int kDepartmentNameMinChars = 2;

// One department as the window shows it.
struct DepartmentRow {
  QString name;
  QString price;      // as typed or shown, with the locale's separator
  int taxIndex = 0;   // 0-8 into the tax letters; -1: nothing selected
  friend bool operator==(const DepartmentRow&, const DepartmentRow&) = default;
};
using DepartmentRows = std::array<DepartmentRow, kDepartments>;

// Decodes a 0xA0 answer; bytes the register did not send read as zero.
// fractions: prices count hundredths; sep: the display decimal separator.
// A tax byte of 9 or more has no letter and gives -1.
DepartmentRows decodeDepartments(QByteArrayView payload, bool fractions, QChar sep);

struct DepartmentPayload {
  QByteArray payload;      // 240 bytes, built even when a row is refused
  bool valid = false;      // false: data error, send nothing
  // Set when a price holds the separator but is no locale number: the
  // platform's message quoting that price. The write stops with it.
  QString platformError;
};

// Checks and encodes the ten rows for the 0xA5 command; every row is
// checked even after one has failed. A row is refused for a name of fewer
// than two or more than 18 characters, a character without a Windows-1251
// byte or below 0x20, a price that is no number, has more than two
// characters after the separator, carries a minus sign or whose count does
// not fit in 32 bits, and a tax list with nothing selected. Unlike an
// article price, a separator while prices count whole units is taken and
// the value cut to whole units.
DepartmentPayload encodeDepartments(const DepartmentRows& rows, bool fractions, QChar sep);

// The value encodeDepartments refuses, named "departments.<n>.name",
// ".price" or ".tax" with n counted from 1 (department n-1); empty when it
// refuses none. A price that is no locale number comes first, as it stops
// the write; otherwise the first fault in the order the rows are checked:
// every name, then every price, then every tax list.
QString departmentFault(const DepartmentRows& rows, bool fractions, QChar sep);

}  // namespace orvo
