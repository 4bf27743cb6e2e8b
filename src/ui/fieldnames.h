#pragma once
#include <QString>

namespace orvo {

struct CashierList;

// A caption as a name: without its leading and trailing blanks and its
// closing colon ("Назив трговца :" -> "Назив трговца").
QString bareCaption(const QString& caption);

// The window's name of a profile field, from the key the file spells it
// with: "merchant.name" -> "Назив трговца", "departments[4].price" ->
// "Одељење 4, цена", "cashiers.list[2].name" -> "Касир 3, назив". A key the
// window has no name for stays as it is.
QString windowFieldName(const QString& key);

// A value of that field as the window shows it, from the file's form:
// prices in the register's unit (fractions: hundredths) and rates with the
// locale's decimal separator, flags as yes or no, moments as the pickers
// show them. Any other value stays as it is.
QString windowFieldValue(const QString& key, const QString& fileValue, bool fractions);

// Whether the key names a password, and the password a cashier list holds
// under it (empty for a key it has none under).
bool isPasswordKey(const QString& key);
QString passwordAt(const CashierList& list, const QString& key);

}  // namespace orvo
