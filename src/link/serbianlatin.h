#pragma once
#include <QString>
#include <QStringView>

namespace orvo {

// Serbian Cyrillic written in Serbian Latin, letter by letter: Љ Lj, Њ Nj,
// Џ Dž, Ђ Đ, Ћ Ć, Ч Č, Ш Š, Ж Ž, Ј J and so on. A capital Љ, Њ or Џ in a word
// of capitals becomes two capitals (ЉУБАВ LJUBAV, Љубав Ljubav). Everything
// else is kept as it is: Latin letters (the Latin "j" inside Cyrillic words
// included), digits, %1, punctuation, blanks, line ends, mark-up and the "&"
// before a shortcut letter. Cyrillic letters that Serbian has not (Я, Ї, ...)
// are kept too, so a check for Cyrillic in the result finds them.
QString toSerbianLatin(QStringView cyrillic);

}  // namespace orvo
