// The bar-code scan buffer under arbitrary chunks and whole scans: it never
// holds more than its 20 bytes, and whenever what has arrived ends in CR LF
// it is empty again. What came since the last such point decides the
// result: a code of up to 18 bytes without a control byte comes out exactly
// once and whole (an empty one for a lone CR LF); one holding a control
// byte (two codes in one event, a lost LF) gives nothing; a longer one
// gives nothing, or at most a clean code that ends it. No code ever comes
// at any other moment.

#include "fuzzsupport.h"

#include "catalogue/scanbuffer.h"

#include <vector>

using namespace orvo;
using orvo::fuzz::Input;
using orvo::fuzz::show;

namespace {

constexpr int kLongestCode = 18;  // 20 bytes with the end mark

bool clean(const QByteArray& code) {
  for (char c : code)
    if (std::uint8_t(c) < 0x20) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Input in(data, size);
  ScanBuffer buffer;
  QByteArray since;  // every byte fed since the buffer was last known empty
  while (!in.empty()) {
    const std::uint8_t op = in.byte();
    std::vector<QByteArray> chunks;
    if (op & 0x80) {
      // A scan: 0 to 21 digits and the end mark, in one event or split in two.
      QByteArray scan;
      for (int n = (op & 0x7F) % 22; n > 0; --n) scan += char('0' + in.byte() % 10);
      scan += "\r\n";
      const int cut = in.byte();
      if (cut > 0 && cut < scan.size()) {
        chunks = {scan.left(cut), scan.mid(cut)};
      } else {
        chunks = {scan};
      }
    } else {
      QByteArray chunk = in.bytes(std::size_t(op % 32));
      // Make line ends common.
      for (char& c : chunk)
        if ((std::uint8_t(c) & 0xF0) == 0xF0) c = (c & 1) ? '\n' : '\r';
      chunks = {chunk};
    }
    for (const QByteArray& chunk : chunks) {
      since += chunk;
      const auto code = buffer.feed(chunk);
      FUZZ_CHECK(buffer.fill() >= 0 && buffer.fill() <= ScanBuffer::kSize, std::to_string(buffer.fill()));
      if (!since.endsWith("\r\n")) {
        FUZZ_CHECK(!code, "a code " + show(*code) + " before an end mark, from " + show(since));
        continue;
      }
      // An end mark at the end of an event: the buffer starts afresh.
      FUZZ_CHECK(buffer.fill() == 0 && !buffer.discarding(),
                 std::to_string(buffer.fill()) + " bytes left after " + show(since));
      const QByteArray sent = since.left(since.size() - 2);
      since.clear();
      if (sent.size() <= kLongestCode) {
        if (clean(sent)) {
          FUZZ_CHECK(code && *code == sent, (code ? show(*code) : std::string("no code")) + " for " + show(sent));
        } else {
          FUZZ_CHECK(!code, show(*code) + " taken from " + show(sent));
        }
        continue;
      }
      if (!code) continue;
      // Past the buffer's room only a clean code that ends what came can be
      // taken, never a line end or another control byte.
      FUZZ_CHECK(clean(*code) && code->size() <= kLongestCode, show(*code));
      FUZZ_CHECK(sent.endsWith(*code), show(*code) + " from " + show(sent));
    }
  }
  // Whatever came before, a lone end mark and then a clean scan read it.
  buffer.feed("\r\n");
  const auto code = buffer.feed("4006381333931\r\n");
  FUZZ_CHECK(code && *code == "4006381333931", code ? show(*code) : std::string("no code"));
  return 0;
}
