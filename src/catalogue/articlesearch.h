#pragma once
#include "catalogue/articletable.h"

#include <QString>

namespace orvo {

enum class SearchBy { Barcode, Name };

// The row (1-3000) an article search selects, 0 when none matches.
// By name: the search text without surrounding blanks and control
// characters must occur in the name, Latin a-z compared as capitals; the
// first such row. By bar code: the bar code equals the text exactly; the
// last such row. An empty text matches nothing.
int findArticle(const ArticleTable& table, const QString& text, SearchBy by);

// Latin a-z as capitals, every other character unchanged.
QString latinUpper(const QString& text);

}  // namespace orvo
