#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <optional>

namespace orvo {

// Entry 0 carries the administrator and service passwords; entries 1 to 16
// carry one cashier each.
inline constexpr int kCashierCount = 16;
inline constexpr int kCashierRecordSize = 32;  // 0x90 answer and 0x95 command payload
inline constexpr int kCashierNameBytes = 18;
inline constexpr int kPasswordBytes = 4;       // 8 packed digit positions
inline constexpr int kPasswordMinDigits = 4;
inline constexpr int kPasswordMaxDigits = 2 * kPasswordBytes;
inline constexpr int kCashierNameMinChars = 2;

// 4 to 8 characters, each a decimal digit "0"-"9".
bool validPassword(const QString& text);
// At least two characters, at most 18 Windows-1251 bytes, none below 0x20.
bool validCashierName(const QString& text);

// What one received entry shows. For entry 0 only the administrator and
// service passwords are taken; for 1-16 only the name and the password.
struct CashierEntry {
  int index = 0;  // payload byte 0
  QString name;
  QString password;
  QString adminPassword;
  QString servicePassword;
};

// The whole list as plain values: what a write sends and a read brings.
struct Cashier {
  QString name;
  QString password;
  friend bool operator==(const Cashier&, const Cashier&) = default;
};
struct CashierList {
  QString adminPassword;
  QString servicePassword;
  std::array<Cashier, kCashierCount> cashiers;  // cashier k at k - 1
  friend bool operator==(const CashierList&, const CashierList&) = default;
};

// The first value of a whole list that its write would refuse, in the
// order the write checks them: the administrator's and the service
// password (entry 0), then cashiers 1 to 16, each by its password and then
// its name. None when every entry can be sent.
struct CashierFault {
  enum Field { AdminPassword, ServicePassword, Password, Name };
  int entry = 0;
  Field field = AdminPassword;
  friend bool operator==(const CashierFault&, const CashierFault&) = default;
};
std::optional<CashierFault> firstCashierFault(const CashierList& list);
// The value at fault as the area's plain values name it, such as
// "cashiers.admin.password" or "cashiers.5.name".
QString cashierFaultField(const CashierFault& fault);

// Takes a received entry into the list: entry 0 its two passwords, 1 to 16
// the cashier's name and password; an index past 16 changes nothing.
void storeCashierEntry(CashierList& list, const CashierEntry& entry);

// Decodes a 0x90 answer payload; bytes the register did not send read as zero.
CashierEntry decodeCashierEntry(QByteArrayView payload);

// The 32-byte 0x95 payload of entry 0; no value when either password breaks
// the password rule.
std::optional<QByteArray> encodeAdminEntry(const QString& adminPassword,
                                           const QString& servicePassword);
// The 32-byte 0x95 payload of cashier k (1-16); no value when k is outside
// 1-16, the name breaks the name rule or the password the password rule.
std::optional<QByteArray> encodeCashierEntry(int k, const QString& name, const QString& password);

// Index the register asks for next in a 0x95 acknowledgement (its first
// payload byte, 0 when the payload is empty).
int acknowledgedIndex(QByteArrayView payload);

}  // namespace orvo
