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
    const QString want = fuzz::csvField(line, n, sep);
    FUZZ_CHECK(got == want, "field " + std::to_string(n) + " of " + show(line) + ": " + show(got) +
                                " vs " + show(want));
  }
  return 0;
}
