#pragma once
#include <utility>

namespace orvo {

// Whether the window shows what the exchanges read. A backup or a compare
// reads into its file and its table only: while one runs, the panels keep
// their fields, the article table and their enable states as they were.
// Every other read, a restore's included, is shown as it comes.
class ShownReads {
 public:
  bool shown() const { return held_ == 0; }
  void hold() { ++held_; }
  void release() {
    if (held_ > 0) --held_;
  }

 private:
  int held_ = 0;
};

// A slot that runs only while reads are shown; with no gate it always runs.
template <class F>
auto whenShown(const ShownReads* gate, F f) {
  return [gate, f = std::move(f)](auto&&... args) {
    if (!gate || gate->shown()) f(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace orvo
