#pragma once
#include <QChar>
#include <QString>
#include <array>

namespace orvo {

// The nine tax-group letters in index order: А Г Д Ђ Е Ж И J К.
// The eighth is the Latin capital J, not the Cyrillic Ј.
inline constexpr std::array<char16_t, 9> TaxGroupLetters = {
    u'\u0410', u'\u0413', u'\u0414', u'\u0402', u'\u0415',
    u'\u0416', u'\u0418', u'J',      u'\u041A'};

// Their Windows-1251 bytes, in the same order.
inline constexpr std::array<unsigned char, 9> TaxGroupBytes = {
    0xC0, 0xC3, 0xC4, 0x80, 0xC5, 0xC6, 0xC8, 0x4A, 0xCA};

inline QString taxLetter(int index) { return QString(QChar(TaxGroupLetters.at(index))); }

}  // namespace orvo
