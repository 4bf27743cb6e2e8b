#include "link/serbianlatin.h"

#include <gtest/gtest.h>

using namespace orvo;

// The whole alphabet, both cases, in the order of the Serbian Cyrillic
// alphabet: each letter has its one Latin letter or pair.
TEST(SerbianLatin, EveryLetterOfTheAlphabet) {
  EXPECT_EQ(toSerbianLatin(u"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ"), u"ABVGDĐEŽZIJKLLJMNNJOPRSTĆUFHCČDŽŠ");
  EXPECT_EQ(toSerbianLatin(u"абвгдђежзијклљмнњопрстћуфхцчџш"), u"abvgdđežzijklljmnnjoprstćufhcčdžš");
}

TEST(SerbianLatin, TextsAsTheWindowHasThem) {
  struct Case {
    const char16_t* cyrillic;
    const char16_t* latin;
  };
  for (const Case& c : std::initializer_list<Case>{
           // Љ, Њ and Џ: two capitals in a word of capitals, a capital and a
           // small letter at the start of a word or alone.
           {u"ЉУБАВ", u"LJUBAV"},
           {u"Љубав", u"Ljubav"},
           {u"ЏЕП и Џеп", u"DŽEP i Džep"},
           {u"КЊИГА КЊ", u"KNJIGA KNJ"},
           {u"Љ", u"Lj"},
           {u"Љ.", u"Lj."},
           {u"ЊЕГОШ-Његош", u"NJEGOŠ-Njegoš"},
           {u"ОДЕЉЕЊА", u"ODELJENJA"},
           {u"Одељења", u"Odeljenja"},
           // A word of capitals holding the Latin J counts as capitals.
           {u"ЉJ", u"LJJ"},
           // The Latin "j" inside Cyrillic words stays.
           {u"Каса jе у сервисном режиму...", u"Kasa je u servisnom režimu..."},
           {u"Унос параметара у касу. Молимо, сачекаjте...", u"Unos parametara u kasu. Molimo, sačekajte..."},
           // Blanks at either end, arguments, quotes, shortcuts and mark-up.
           {u"Пажња!!! ", u"Pažnja!!! "},
           {u" Поруке : ", u" Poruke : "},
           {u"Порт %1 jе заузет: држи га други програм.", u"Port %1 je zauzet: drži ga drugi program."},
           {u"Параметризација касе \"Тарвел\"/\"Ордин\" - вер.3.3 - Нордис 2003",
            u"Parametrizacija kase \"Tarvel\"/\"Ordin\" - ver.3.3 - Nordis 2003"},
           {u"&Сачувај", u"&Sačuvaj"},
           {u"Прикажи с&кривене фајлове", u"Prikaži s&krivene fajlove"},
           {u"<b>Ћао</b>&nbsp;%L1", u"<b>Ćao</b>&nbsp;%L1"},
           {u"Први ред\nДруги ред\r\n\t", u"Prvi red\nDrugi red\r\n\t"},
           {u"ПИБ: 123, ✓ уписано", u"PIB: 123, ✓ upisano"},
           // Latin already, or no letter at all.
           {u"DEMO COM1 Articles File (*.CSV)", u"DEMO COM1 Articles File (*.CSV)"},
           {u"", u""},
           {u"   ", u"   "},
           // The accented vowels some texts carry.
           {u"сѐ и ѝ, Ѐ Ѝ", u"sè i ì, È Ì"},
           // Letters Serbian has not stay Cyrillic, for a check to find.
           {u"Я Ї ы", u"Я Ї ы"},
       }) {
    EXPECT_EQ(toSerbianLatin(c.cyrillic), QString::fromUtf16(c.latin)) << QString::fromUtf16(c.cyrillic).toStdString();
  }
}
