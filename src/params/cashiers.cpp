/*
 * Checks, encodes and decodes the 32-byte entries that carry the cashier list, one entry at a
 * time. Byte 0 decides what an entry means: 0 selects the two special passwords, any other value a
 * cashier. A received payload goes through decodeCashierEntry and then storeCashierEntry, which
 * places it in the list. For sending, firstCashierFault applies the same rules as the two
 * encoders, so it can name the value they would refuse.
 */
#include "params/cashiers.h"

#include "params/encodings.h"

#include <algorithm>

namespace orvo {

namespace {
// The index is byte 0, the name field 1-19, and three packed passwords of four bytes follow at 20,
// 24 and 28, ending the record at 32.
constexpr int kNameAt = 1;
constexpr int kNameField = 19;
constexpr int kPasswordAt = 20;
constexpr int kAdminAt = 24;
constexpr int kServiceAt = 28;

// The name rule: at least two characters, then as any text field takes them
// (at most 18 Windows-1251 characters, none below 0x20).
bool putName(QByteArray& payload, const QString& name) {
  return name.size() >= kCashierNameMinChars && encodeTextField(payload, kNameAt, name, kNameField);
}

// Expects a password that validPassword has accepted; both encoders check before they call it.
void putPassword(QByteArray& payload, int offset, const QString& password) {
  payload.replace(offset, kPasswordBytes, PackDigits(password.toLatin1(), kPasswordBytes));
}

QString passwordAt(QByteArrayView payload, int offset) {
  // Copied byte by byte because byteAt gives zero past the end, so a short payload still yields
  // four bytes to unpack.
  QByteArray packed(kPasswordBytes, '\0');
  for (int i = 0; i < kPasswordBytes; ++i) packed[i] = char(byteAt(payload, offset + i));
  return UnpackDigits(packed);
}
}  // namespace

bool validPassword(const QString& text) {
  if (text.size() < kPasswordMinDigits || text.size() > kPasswordMaxDigits) return false;
  // Compared with the plain digits because QChar::isDigit would also accept digits of other
  // scripts.
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool validCashierName(const QString& text) {
  // Runs the encoder itself into a throwaway buffer, so this check and a real write follow one
  // rule.
  QByteArray scratch;
  return putName(scratch, text);
}

QString cashierFaultField(const CashierFault& f) {
  switch (f.field) {
    case CashierFault::AdminPassword: return QStringLiteral("cashiers.admin.password");
    case CashierFault::ServicePassword: return QStringLiteral("cashiers.service.password");
    case CashierFault::Password: return QStringLiteral("cashiers.%1.password").arg(f.entry);
    case CashierFault::Name: return QStringLiteral("cashiers.%1.name").arg(f.entry);
  }
  return QString();
}

// Password before name, as in encodeCashierEntry: if both are bad for cashier 5, the fault is
// cashiers.5.password.
std::optional<CashierFault> firstCashierFault(const CashierList& list) {
  if (!validPassword(list.adminPassword)) return CashierFault{0, CashierFault::AdminPassword};
  if (!validPassword(list.servicePassword)) return CashierFault{0, CashierFault::ServicePassword};
  for (int k = 1; k <= kCashierCount; ++k) {
    const Cashier& c = list.cashiers[size_t(k - 1)];
    if (!validPassword(c.password)) return CashierFault{k, CashierFault::Password};
    if (!validCashierName(c.name)) return CashierFault{k, CashierFault::Name};
  }
  return std::nullopt;
}

CashierEntry decodeCashierEntry(QByteArrayView payload) {
  CashierEntry out;
  // An index above 16 is still decoded as a cashier here; storeCashierEntry is what drops it.
  out.index = byteAt(payload, 0);
  if (out.index == 0) {
    out.adminPassword = passwordAt(payload, kAdminAt);
    out.servicePassword = passwordAt(payload, kServiceAt);
  } else {
    QByteArray name(kCashierNameBytes, '\0');
    for (int i = 0; i < kCashierNameBytes; ++i) name[i] = char(byteAt(payload, kNameAt + i));
    out.name = getTextField(name, kCashierNameBytes);
    out.password = passwordAt(payload, kPasswordAt);
  }
  return out;
}

std::optional<QByteArray> encodeAdminEntry(const QString& adminPassword,
                                           const QString& servicePassword) {
  if (!validPassword(adminPassword) || !validPassword(servicePassword)) return std::nullopt;
  // Byte 0 stays zero, which marks the entry as the one with the special passwords.
  QByteArray p(kCashierRecordSize, '\0');
  putPassword(p, kAdminAt, adminPassword);
  putPassword(p, kServiceAt, servicePassword);
  return p;
}

std::optional<QByteArray> encodeCashierEntry(int k, const QString& name, const QString& password) {
  // A k of 0 has to be stopped here, since the payload would then be read as the administrator
  // entry.
  if (k < 1 || k > kCashierCount) return std::nullopt;
  if (!validPassword(password)) return std::nullopt;
  QByteArray p(kCashierRecordSize, '\0');
  p[0] = char(k);
  if (!putName(p, name)) return std::nullopt;
  putPassword(p, kPasswordAt, password);
  return p;
}

void storeCashierEntry(CashierList& list, const CashierEntry& entry) {
  if (entry.index == 0) {
    list.adminPassword = entry.adminPassword;
    list.servicePassword = entry.servicePassword;
  } else if (entry.index <= kCashierCount) {
    // Cashier k sits at k - 1. The bound above matters because an index of 17 would reach past the
    // end of the array.
    list.cashiers[size_t(entry.index - 1)] = {entry.name, entry.password};
  }
}

int acknowledgedIndex(QByteArrayView payload) { return byteAt(payload, 0); }

}  // namespace orvo
