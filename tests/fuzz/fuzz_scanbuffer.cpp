// The bar-code scan buffer under arbitrary chunks: it never holds more than
// its 20 bytes, a code never holds a line end or another control byte, a
// code only comes when the buffer ends in CR LF and is what came before that
// mark, and after any noise a lone CR LF followed by a clean scan reads it.

#include "fuzzsupport.h"

#include "catalogue/scanbuffer.h"

using namespace orvo;
using orvo::fuzz::Input;
using orvo::fuzz::show;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  ScanBuffer buffer;
  QByteArray since;  // every byte fed since the last code was taken
  while (!in.empty()) {
    const int n = in.byte() % 32;
    QByteArray chunk = in.bytes(std::size_t(n));
    // Make line ends common.
    for (char& c : chunk)
      if ((std::uint8_t(c) & 0xF0) == 0xF0) c = (c & 1) ? '\n' : '\r';
    since += chunk;
    const auto code = buffer.feed(chunk);
    FUZZ_CHECK(buffer.fill() >= 0 && buffer.fill() <= ScanBuffer::kSize, std::to_string(buffer.fill()));
    if (!code) continue;
    FUZZ_CHECK(since.endsWith("\r\n"), show(since));
    // No line end, nor any other control byte: either would corrupt the
    // bar-code field or the article file it is saved in.
    for (char c : *code) FUZZ_CHECK(std::uint8_t(c) >= 0x20, show(*code));
    FUZZ_CHECK(code->size() <= ScanBuffer::kSize - 2, show(*code));
    FUZZ_CHECK(since.endsWith(*code + "\r\n"), show(*code) + " from " + show(since));
    FUZZ_CHECK(buffer.fill() == 0, std::to_string(buffer.fill()));
    since.clear();
  }
  // Whatever came before, a lone end mark and then a clean scan read it.
  buffer.feed("\r\n");
  const auto code = buffer.feed("4006381333931\r\n");
  FUZZ_CHECK(code && *code == "4006381333931", code ? show(*code) : std::string("no code"));
  return 0;
}
