#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <optional>

namespace orvo {

// Collects the bytes of one scanned bar code and its CR LF end mark.
//
// The end mark is looked for once per receive event, at the very end of
// what has arrived so far; bytes of a code ending otherwise stay and go in
// front of the next code.
//
// The buffer holds 20 bytes, so a code has at most 18 characters. A byte
// arriving when it is full (a longer code, a missed end mark, noise) empties
// it, and everything up to and including the next CR LF is dropped as well:
// no code is taken from a damaged read, so a technician never gets the tail
// of a long code as if it were a code, and the next scan is read normally.
// Likewise a code holding any byte below 0x20 before its final CR LF (two
// codes in one event, or a code whose LF was lost followed by the next one)
// takes nothing and empties the buffer: its bytes would corrupt the field.
class ScanBuffer {
 public:
  static constexpr int kSize = 20;

  // Appends the bytes of one receive event. Returns the code when the
  // buffer now ends in CR LF (an empty code for a lone CR LF).
  std::optional<QByteArray> feed(QByteArrayView bytes);
  void clear();

  int fill() const { return fill_; }
  QByteArray contents() const { return QByteArray(reinterpret_cast<const char*>(bytes_.data()), fill_); }
  bool discarding() const { return discarding_; }

 private:
  std::array<unsigned char, kSize> bytes_{};
  int fill_ = 0;
  bool discarding_ = false;
  unsigned char lastDropped_ = 0;
};

}  // namespace orvo
