#pragma once
#include <QDateTime>
#include <QString>

namespace orvo::hint {

// What a field must hold, for the tool tip of a field a write refused. Each
// rule's numbers come from the record codec that checks it.

// A text of minChars to maxChars characters (minChars 0: at most maxChars).
// When value holds a character the register does not take (a control
// character, or one without a Windows-1251 byte), the hint says so too.
QString text(int minChars, int maxChars, const QString& value);
QString password();
QString taxNumber(const QString& value);
QString taxRate();
// Prices of departments: with fractions two decimals, without them the
// value is cut to whole units.
QString departmentPrice(bool fractions);
// Prices of articles written to the register: decimals only with fractions.
QString articlePrice(bool fractions);
// The price of the article editor's correction.
QString correctionPrice(bool fractions);
QString currencyRate();
QString articleDepartment();
QString articleTaxLetter();
QString taxGroupChoice();
// The register's clock: later than its lower bound, within the years the
// register can carry.
QString clockAfter(const QDateTime& bound);
QString clockYears();

}  // namespace orvo::hint
