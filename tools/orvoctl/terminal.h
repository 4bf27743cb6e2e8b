#pragma once
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <cstdio>

namespace orvo::ctl {

// A progress bar on standard error, drawn only when standard error is a
// terminal; into a pipe or a file nothing is written. Redrawn at most every
// 50 ms, since a chain moves thousands of times a second.
class ProgressBar {
 public:
  explicit ProgressBar(std::FILE* out = stderr);
  ProgressBar(std::FILE* out, bool shown) : out_(out), shown_(shown) {}
  ~ProgressBar() { finish(); }

  bool shown() const { return shown_; }
  void update(int value, int total, const QString& label = {});
  // Ends the bar's line (once something was drawn).
  void finish();

 private:
  void draw();

  std::FILE* out_;
  bool shown_;
  bool drawn_ = false;
  int value_ = 0, total_ = 0;
  QString label_;
  QElapsedTimer since_;
};

// A yes/no question on the terminal: asked on standard error, answered on
// standard input. Without a terminal on both there is nobody to ask, and
// the answer is no.
class Question {
  Q_DECLARE_TR_FUNCTIONS(Orvoctl)
 public:
  Question();
  Question(std::FILE* in, std::FILE* out, bool terminal) : in_(in), out_(out), terminal_(terminal) {}

  bool canAsk() const { return terminal_; }
  // True only for an answer that starts with y or д (Serbian "да"). A
  // byte to read on interruptFd (a Ctrl-C) ends the wait with no.
  bool ask(const QString& text, int interruptFd = -1);

 private:
  std::FILE* in_;
  std::FILE* out_;
  bool terminal_;
};

}  // namespace orvo::ctl
