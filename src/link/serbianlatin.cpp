/*
 * Turns Serbian Cyrillic into Latin one UTF-16 unit at a time: toSerbianLatin looks each up in
 * latinOf and copies through what the table lacks, such as digits, spaces and Latin letters. Љ, Њ
 * and Џ become two letters, and for these capitals the result depends on the word around them,
 * which inCapitalWord examines in the input text.
 */
#include "link/serbianlatin.h"

namespace orvo {
namespace {

// The Latin of one Serbian Cyrillic letter, its capital written as a title
// (Lj); nullptr for any other character.
const char16_t* latinOf(char16_t c) {
  switch (c) {
    case u'А': return u"A";   case u'а': return u"a";
    case u'Б': return u"B";   case u'б': return u"b";
    case u'В': return u"V";   case u'в': return u"v";
    case u'Г': return u"G";   case u'г': return u"g";
    case u'Д': return u"D";   case u'д': return u"d";
    case u'Ђ': return u"Đ";   case u'ђ': return u"đ";
    case u'Е': return u"E";   case u'е': return u"e";
    case u'Ѐ': return u"È";   case u'ѐ': return u"è";
    case u'Ж': return u"Ž";   case u'ж': return u"ž";
    case u'З': return u"Z";   case u'з': return u"z";
    case u'И': return u"I";   case u'и': return u"i";
    case u'Ѝ': return u"Ì";   case u'ѝ': return u"ì";
    case u'Ј': return u"J";   case u'ј': return u"j";
    case u'К': return u"K";   case u'к': return u"k";
    case u'Л': return u"L";   case u'л': return u"l";
    case u'Љ': return u"Lj";  case u'љ': return u"lj";
    case u'М': return u"M";   case u'м': return u"m";
    case u'Н': return u"N";   case u'н': return u"n";
    case u'Њ': return u"Nj";  case u'њ': return u"nj";
    case u'О': return u"O";   case u'о': return u"o";
    case u'П': return u"P";   case u'п': return u"p";
    case u'Р': return u"R";   case u'р': return u"r";
    case u'С': return u"S";   case u'с': return u"s";
    case u'Т': return u"T";   case u'т': return u"t";
    case u'Ћ': return u"Ć";   case u'ћ': return u"ć";
    case u'У': return u"U";   case u'у': return u"u";
    case u'Ф': return u"F";   case u'ф': return u"f";
    case u'Х': return u"H";   case u'х': return u"h";
    case u'Ц': return u"C";   case u'ц': return u"c";
    case u'Ч': return u"Č";   case u'ч': return u"č";
    case u'Џ': return u"Dž";  case u'џ': return u"dž";
    case u'Ш': return u"Š";   case u'ш': return u"š";
    default: return nullptr;
  }
}

// A combining mark does not end a word, so an accented letter stays joined to those after it;
// digits, spaces and hyphens do end it.
bool inWord(QChar c) { return c.isLetter() || c.isMark(); }

// A word of capitals: two letters or more around `at`, none of them small.
bool inCapitalWord(QStringView text, qsizetype at) {
  qsizetype begin = at, end = at + 1;
  while (begin > 0 && inWord(text[begin - 1])) --begin;
  while (end < text.size() && inWord(text[end])) ++end;
  int letters = 0;
  for (qsizetype i = begin; i < end; ++i) {
    if (text[i].isLower()) return false;
    // Marks are not counted, so a lone capital with an accent is still one letter and no word of
    // capitals.
    if (text[i].isLetter()) ++letters;
  }
  return letters > 1;
}

}  // namespace

QString toSerbianLatin(QStringView cyrillic) {
  QString out;
  // Leaves room for one extra character in eight, as two-letter results lengthen the text; beyond
  // that the string grows by itself.
  out.reserve(cyrillic.size() + cyrillic.size() / 8);
  for (qsizetype i = 0; i < cyrillic.size(); ++i) {
    const char16_t c = cyrillic[i].unicode();
    const char16_t* latin = latinOf(c);
    if (!latin) {
      out += cyrillic[i];
      continue;
    }
    const QString letter = QString::fromUtf16(latin);
    // ЉУБАВ gives LJUBAV, while Љубав and a lone Љ keep the title form Lj. The size test comes
    // first, so the word is scanned only for a two-letter result.
    out += letter.size() == 2 && QChar(c).isUpper() && inCapitalWord(cyrillic, i) ? letter.toUpper() : letter;
  }
  return out;
}

}  // namespace orvo
