/*
 * Looks articles up by walking the table's text cells from row 1 upward; row 0 holds the captions,
 * so its number is free to mean no match.
 */
#include "catalogue/articlesearch.h"

namespace orvo {

QString latinUpper(const QString& text) {
  QString out = text;
  for (QChar& c : out)
    if (c >= u'a' && c <= u'z') c = QChar(char16_t(c.unicode() - 0x20));
  return out;
}

namespace {

// Blanks and control characters: everything up to and including the space.
bool isTrimmed(QChar c) { return c.unicode() <= 0x20; }

}  // namespace

int findArticle(const ArticleTable& table, const QString& text, SearchBy by) {
  if (text.isEmpty()) return 0;
  if (by == SearchBy::Barcode) {
    int found = 0;
    // No early exit: with the same code in rows 5 and 9, found ends as 9.
    for (int r = 1; r <= kArticleCount; ++r)
      if (table.cell(ColBarcode, r) == text) found = r;
    return found;
  }
  qsizetype from = 0, to = text.size();
  while (from < to && isTrimmed(text[from])) ++from;
  while (to > from && isTrimmed(text[to - 1])) --to;
  const QString key = latinUpper(text.mid(from, to - from));
  // Blanks alone leave an empty key, which contains() would find in row 1.
  if (key.isEmpty()) return 0;
  for (int r = 1; r <= kArticleCount; ++r)
    if (latinUpper(table.cell(ColName, r)).contains(key)) return r;
  return 0;
}

}  // namespace orvo
