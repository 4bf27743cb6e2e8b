#include "terminal.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>

namespace orvo::ctl {

ProgressBar::ProgressBar(std::FILE* out) : out_(out), shown_(::isatty(::fileno(out)) == 1) {}

void ProgressBar::update(int value, int total, const QString& label) {
  if (!shown_) return;
  const bool last = value >= total;
  value_ = value;
  total_ = total;
  label_ = label;
  if (drawn_ && !last && since_.isValid() && since_.elapsed() < 50) return;
  draw();
  since_.start();
}

void ProgressBar::draw() {
  constexpr int kWidth = 30;
  // Widened to 64 bits so the product cannot overflow: 7 of 20 gives 210 / 20 = 10 marks. A total
  // of 0 gives an empty bar.
  const int filled = total_ > 0 ? int(qint64(kWidth) * qBound(0, value_, total_) / total_) : 0;
  const QString bar = QString(filled, QLatin1Char('#')) + QString(kWidth - filled, QLatin1Char('.'));
  std::fprintf(out_, "\r\033[K[%s] %d/%d %s", qPrintable(bar), value_, total_, qPrintable(label_));
  std::fflush(out_);
  drawn_ = true;
}

void ProgressBar::finish() {
  if (!drawn_) return;
  draw();
  std::fputc('\n', out_);
  std::fflush(out_);
  drawn_ = false;
}

Question::Question()
    : in_(stdin), out_(stderr), terminal_(::isatty(STDIN_FILENO) == 1 && ::isatty(STDERR_FILENO) == 1) {}

bool Question::ask(const QString& text, int interruptFd) {
  if (!terminal_) return false;
  std::fprintf(out_, "%s %s ", qPrintable(text), qPrintable(tr("[y/N]")));
  std::fflush(out_);
  // The signal handler only wakes the event loop, and the loop does not
  // run while the answer is awaited: wait for either here.
  if (interruptFd >= 0) {
    pollfd fds[2] = {{::fileno(in_), POLLIN, 0}, {interruptFd, POLLIN, 0}};
    for (;;) {
      const int n = ::poll(fds, 2, -1);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return false;
      if (fds[1].revents != 0) {
        std::fputc('\n', out_);
        std::fflush(out_);
        return false;
      }
      if (fds[0].revents != 0) break;
    }
  }
  char line[64];
  if (!std::fgets(line, sizeof line, in_)) return false;
  const QString answer = QString::fromLocal8Bit(line).trimmed().toLower();
  if (answer.isEmpty()) return false;
  // Yes is "y", or the first letter of the prompt's yes in the language
  // spoken ("д" of [д/Н], "d" of [d/N]).
  const QString yes = tr("[y/N]").mid(1, 1).toLower();
  return answer.startsWith(QLatin1Char('y')) || (!yes.isEmpty() && answer.startsWith(yes));
}

}  // namespace orvo::ctl
