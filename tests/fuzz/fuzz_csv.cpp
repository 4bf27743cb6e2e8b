// The article-file field extractor against a plain reading of its rules:
// quotes flip the quote state wherever they stand, a separator outside
// quotes ends a field, a field wrapped in quotes loses them, and doubled
// quotes inside become one.

#include "fuzzsupport.h"

#include "catalogue/articlefile.h"

using namespace orvo;
using orvo::fuzz::Input;
using orvo::fuzz::show;

namespace {

const char16_t kAlphabet[] = u"\";,\"a;,1 \"\u0416\"";

QString byTheRules(const QString& line, int n, QChar sep) {
  if (n < 1) return {};
  // All fields, in one pass.
  QStringList fields{QString()};
  bool quoted = false;
  for (QChar c : line) {
    if (c == u'"') quoted = !quoted;
    if (c == sep && !quoted)
      fields.append(QString());
    else
      fields.last().append(c);
  }
  QString r = n <= fields.size() ? fields[n - 1] : QString();
  if (r.size() >= 2 && r.startsWith(u'"') && r.endsWith(u'"'))
    r = r.mid(1, r.size() - 2);
  else if (r == QStringLiteral("\""))
    r.clear();
  if (r.size() >= 2) {
    QString out;
    for (int i = 0; i < r.size(); ++i) {
      out.append(r[i]);
      if (r[i] == u'"' && i + 1 < r.size() && r[i + 1] == u'"') ++i;
    }
    r = out;
  }
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::ensureApplication();
  Input in(data, size);
  const QChar sep = in.byte() & 1 ? QChar(u';') : QChar(u',');
  QString line;
  const int alphabet = int(std::size(kAlphabet)) - 1;
  while (!in.empty() && line.size() < 200) line += QChar(kAlphabet[in.byte() % alphabet]);
  for (int n = -1; n <= 9; ++n) {
    const QString got = ExtractCsvField(line, n, sep);
    const QString want = byTheRules(line, n, sep);
    FUZZ_CHECK(got == want, "field " + std::to_string(n) + " of " + show(line) + ": " + show(got) +
                                " vs " + show(want));
  }
  return 0;
}
