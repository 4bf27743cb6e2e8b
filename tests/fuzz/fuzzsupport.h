#pragma once
// Shared pieces of the fuzz targets: a check that stops the run with a
// message, a reader that takes values from the fuzzer's bytes, and the Qt
// application the link engine's timers and the widgets need.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace orvo::fuzz {

// Stops the run: the fuzzer saves the input that got here as a crash.
[[noreturn]] inline void fail(const char* file, int line, const std::string& what) {
  std::fprintf(stderr, "\n%s:%d: oracle failed: %s\n", file, line, what.c_str());
  std::fflush(stderr);
  std::abort();
}

inline std::string show(const QString& s) { return '"' + s.toStdString() + '"'; }
inline std::string show(const QByteArray& b) { return b.toHex(' ').toStdString(); }

// Takes values from the front of the input; past its end every value is 0.
class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool empty() const { return pos_ >= size_; }
  std::size_t left() const { return size_ - pos_; }
  std::uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
  // Up to n bytes.
  QByteArray bytes(std::size_t n) {
    const std::size_t k = n < left() ? n : left();
    QByteArray out(reinterpret_cast<const char*>(data_ + pos_), qsizetype(k));
    pos_ += k;
    return out;
  }
  QByteArray rest() { return bytes(left()); }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Windows-1251 written out for the oracles, so that none of them checks a
// text with the decoder it is checking. Bytes below 0x80 are ASCII; 0x98,
// which the code page leaves unassigned, stands for U+0098.
extern const char16_t kWin1251High[128];
QString decode1251(QByteArrayView bytes);
// The bytes of a text, or nothing when a character is below 0x20 (no field
// may carry a control character) or has no Windows-1251 byte.
std::optional<QByteArray> encode1251(const QString& text);

// Field n (from 1) of an article-file line by a plain reading of the rules:
// a double quote flips the quote state wherever it stands, a separator
// outside quotes ends a field, a field wrapped in quotes loses them (a lone
// quote becomes empty), and in what is left of two characters or more each
// doubled quote becomes one.
QString csvField(const QString& line, int n, QChar sep);

// Creates the one QApplication (offscreen) on first use.
void ensureApplication();

}  // namespace orvo::fuzz

#define FUZZ_CHECK(cond, what)                                              \
  do {                                                                      \
    if (!(cond)) ::orvo::fuzz::fail(__FILE__, __LINE__, std::string(#cond) + ": " + (what)); \
  } while (0)
